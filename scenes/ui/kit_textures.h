#pragma once
// The kit's textures, painted once per world and kept in its texture library under
// "Interfaz/…" (the icons under "Iconos/…", where the game's textures register them).
#include "assets/textures/icon_textures.h"
#include "engine/ui/image.h"

namespace scenes::ui {

// Rounded rectangles to draw sliced, white (the image's colour tints them) with a rim.
engine::Sprite cardSprite();    // radius 24, rim #102442 under the card colour
engine::Sprite buttonSprite();  // radius 18, a darker rim and a lip along the bottom
engine::Sprite pillSprite();    // round ends: set the image's borderScale for its height (see pill)
// The soft shadow of a card, to draw grown by kShadowSpread.
engine::Sprite shadowSprite();
inline constexpr float kShadowSpread = 16;
engine::TexturePtr backgroundTexture();
engine::TexturePtr iconTexture(assets::textures::Icon icon);

}  // namespace scenes::ui
