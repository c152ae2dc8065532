/*
 * Dresses plain boxes and panels as the surfaces content sits on. Each builder gets its image from
 * panel() or box(), gives it a sprite or texture where it needs one, and returns it for further
 * changes.
 */
#include "scenes/ui/surfaces.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "scenes/ui/kit_textures.h"

namespace scenes::ui {

engine::Image& background(engine::Transform& canvas, const std::string& name) {
  engine::Image& image = panel(name, canvas, engine::Color::white());
  image.sprite.texture = backgroundTexture();
  return image;
}

engine::Image& card(const std::string& name, engine::Transform& parent, const Place& place) {
  engine::Image& image = box(name, parent, place, kCard);
  image.sprite = cardSprite();
  image.type = engine::Image::Type::Sliced;
  image.shadow = {shadowSprite(), kShadow, {0, -kShadowDrop}, kShadowSpread, 1};
  return image;
}

// The border scale is worked out once from place.size.y: with a sprite border of 20, a height of
// 80 gives 2. Resizing the pill later leaves it as it was.
engine::Image& pill(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color) {
  engine::Image& image = box(name, parent, place, color);
  image.sprite = pillSprite();
  image.type = engine::Image::Type::Sliced;
  // Ends as round as the pill is high.
  image.borderScale = place.size.y * 0.5f / image.sprite.border.left;
  return image;
}

// The card is a child of the backdrop, so hiding the backdrop hides both.
Modal modal(const std::string& name, engine::Transform& parent, const std::string& cardName, engine::Vector2 cardSize) {
  engine::Image& backdrop = panel(name, parent, kBackdrop);
  return {backdrop, card(cardName, backdrop.transform(), {{0.5f, 0.5f}, cardSize, {0, 0}})};
}

}  // namespace scenes::ui
