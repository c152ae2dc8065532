#pragma once
// The resource templates of the two persistent managers, "Game manager" and "Audio manager".
#include <vector>

#include "core/kit_list.h"

namespace engine {
class World;
}

namespace scenes {

void addManagerTemplates(engine::World& world, const std::vector<KitDesign>& kits);

}  // namespace scenes
