/*
 * Builds the surfaces that content sits on, each from a panel or box given a sprite, a colour and
 * touch behaviour. The builders stack: modalCard() recolours a card(), and modal() and
 * growingModal() put a modalCard() over a dimmed backdrop. Callers get references to the objects
 * made and add their content under them.
 */
#include "scenes/ui/surfaces.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
  // Drawn kShadowDrop lower than the card and grown by kShadowSpread, the blur width the shadow
  // texture was painted with.
  image.shadow = {shadowSprite(), kShadow, {0, -kShadowDrop}, kShadowSpread, 1};
  return image;
}

engine::Image& pill(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color) {
  engine::Image& image = box(name, parent, place, color);
  // The sprite comes before borderScale, which divides by this sprite's border.
  image.sprite = pillSprite();
  image.type = engine::Image::Type::Sliced;
  // Ends as round as the pill is high.
  image.borderScale = place.size.y * 0.5f / image.sprite.border.left;
  return image;
}

engine::Image& modalCard(const std::string& name, engine::Transform& parent, const Place& place) {
  engine::Image& image = card(name, parent, place);
  // kModalCard has kCard's red, green and blue and differs in alpha, so the rim's ratio in the
  // sprite still gives the right shade.
  image.color = kModalCard;
  return image;
}

Modal modal(const std::string& name, engine::Transform& parent, const std::string& cardName, engine::Vector2 cardSize) {
  engine::Image& backdrop = panel(name, parent, kBackdrop);
  // The card is a child of the backdrop, so hiding the backdrop hides both.
  return {backdrop, modalCard(cardName, backdrop.transform(), {{0.5f, 0.5f}, cardSize, {0, 0}})};
}

engine::RectTransform& growingModal(const std::string& name, engine::Transform& parent, engine::Vector2 cardSize) {
  // Four times the reference canvas each way: the screen is covered from a quarter of the
  // pop-up's size on.
  constexpr engine::Vector2 kBackdropSize{4 * 1080, 4 * 1920};
  engine::RectTransform& frame = element(name, parent, {{0.5f, 0.5f}, cardSize, {0, 0}});
  box("Fondo", frame.transform(), {{0.5f, 0.5f}, kBackdropSize, {0, 0}}, kBackdrop).raycastTarget = false;
  engine::Image& face = modalCard("Marco", frame.transform(), {{0.5f, 0.5f}, cardSize, {0, 0}});
  // From here the card takes its size from the frame, so resizing the frame resizes the card.
  face.rectTransform()->stretchToParent();
  return frame;
}

engine::Image& shadeWithHole(const std::string& name, engine::Transform& parent, engine::Color shade,
                             engine::Vector2 holeCentre, engine::Vector2 holeSize) {
  engine::Image& touches = panel(name, parent, engine::Color::clear());
  // Far past any screen's edge, whatever its shape.
  constexpr float kFar = 8000;
  // A hole centred at (100, 200) and sized 300 × 100 has top 250, bottom 150, left -50 and right
  // 250. The upper piece is then centred at y 4250, which puts its lower edge exactly at 250.
  const float top = holeCentre.y + holeSize.y / 2, bottom = holeCentre.y - holeSize.y / 2;
  const float left = holeCentre.x - holeSize.x / 2, right = holeCentre.x + holeSize.x / 2;
  // The upper and lower pieces span the full width and the side ones are just as high as the hole.
  // None overlap, as a translucent shade would look darker where two met.
  const Place pieces[] = {{{0.5f, 0.5f}, {2 * kFar, kFar}, {0, top + kFar / 2}},
                          {{0.5f, 0.5f}, {2 * kFar, kFar}, {0, bottom - kFar / 2}},
                          {{0.5f, 0.5f}, {kFar, holeSize.y}, {left - kFar / 2, holeCentre.y}},
                          {{0.5f, 0.5f}, {kFar, holeSize.y}, {right + kFar / 2, holeCentre.y}}};
  for (const Place& piece : pieces) box("Sombra", touches.transform(), piece, shade).raycastTarget = false;
  return touches;
}

}  // namespace scenes::ui
