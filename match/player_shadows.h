#pragma once
// The two flat shadow objects a teammate or a defender may carry: removed when visual effects
// are off, and otherwise kept crossed on the ground whatever way the player faces.
#include "engine/scene/object.h"

namespace engine {
class Transform;
}

// True when the shadows stay; otherwise they are removed.
bool keepShadows(const engine::Ref<engine::Transform>& shadow1, const engine::Ref<engine::Transform>& shadow2);
void alignShadows(const engine::Ref<engine::Transform>& shadow1, const engine::Ref<engine::Transform>& shadow2);
