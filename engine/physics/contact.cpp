/*
 * Looks up tag and name through gameObject, which must be set before either call.
 */
#include "engine/physics/contact.h"

#include "engine/scene/game_object.h"

namespace engine {

const std::string& Contact::tag() const { return gameObject->tag(); }

const std::string& RaycastHit::name() const { return gameObject->name(); }

}  // namespace engine
