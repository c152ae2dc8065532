#pragma once
// The kits' shirt textures and menu icons, drawn from their designs: a plain shirt,
// vertical stripes, a diagonal band or two halves in the kit's two colours.
#include <vector>

#include "core/kit_list.h"
#include "engine/render/texture.h"

namespace engine {
class TextureLibrary;
}

inline constexpr int kKitShirtSize = 64;
inline constexpr int kKitIconSize = 32;

engine::TexturePtr MakeKitShirt(const KitDesign& design);
// A shield in the kit's pattern with a dark rim; transparent outside the shield.
engine::TexturePtr MakeKitIcon(const KitDesign& design);
// Every kit's shirt and icon, made when first loaded under their asset names.
void RegisterKitTextures(engine::TextureLibrary& library, const std::vector<KitDesign>& kits);
