#include "scenes/build_list.h"

#include "engine/scene/world.h"

namespace scenes {

void registerAll(engine::World& world) {
  // The first scene is empty until the game's own scenes are placed here.
  world.scenes().add("Empty", [](engine::Scene&) {});
}

}  // namespace scenes
