/*
 * Enabling a light adds it to the world's RenderSystem, and disabling removes it if that system
 * exists.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void Light::onEnable() { world().system<RenderSystem>().add(*this); }

void Light::onDisable() {
  if (auto* rs = world().findSystem<RenderSystem>()) rs->remove(*this);
}

}  // namespace engine
