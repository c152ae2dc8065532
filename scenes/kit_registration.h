#pragma once
// The club kits' shirt textures and icons, made from each kit's design in the kit list and
// registered under the asset names the clubs' rows refer to.
#include <string_view>
#include <vector>

#include "core/kit_list.h"
#include "assets/textures/kit_textures.h"

namespace engine {
class TextureLibrary;
}

namespace scenes {

// "Liso", "Rayas", "Franja" or "Mitades"; anything else is plain, with a log line.
assets::textures::KitPattern kitPatternNamed(std::string_view patron);
void registerKitTextures(engine::TextureLibrary& library, const std::vector<KitDesign>& kits);

}  // namespace scenes
