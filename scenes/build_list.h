#pragma once
// The game's build list and resource templates.
namespace engine {
class World;
}

namespace scenes {

// Fills the world's build list (scene 0 opens first) and its resource templates.
void registerAll(engine::World& world);

}  // namespace scenes
