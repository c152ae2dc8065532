#pragma once
// A club's kit shown as its icon: the icon of the kit named as the club's kit, from the game
// manager's kits in list order (of two kits of one name the later wins); with none of that
// name the image keeps its picture.
#include <string>

namespace engine {
class Image;
}

void ShowKitIcon(engine::Image* image, const std::string& kitName);
