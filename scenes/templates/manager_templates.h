#pragma once
// The resource templates of the two persistent managers, "Game manager" and "Audio manager".
namespace engine {
class World;
}

namespace scenes {

void addManagerTemplates(engine::World& world);

}  // namespace scenes
