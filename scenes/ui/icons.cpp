/*
 * Builds icons and the rows and counters that pair one with a text. Everything ends in icon(),
 * which makes a white box that ignores touches and hands it a texture. counter() and iconRow()
 * split their width with the same two helpers, iconPlace for the square at the left and textPlace
 * for what remains, so picture and text stay aligned at one height.
 */
#include "scenes/ui/icons.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui/kit_textures.h"
#include "scenes/ui/on_first_show.h"
#include "scenes/ui/surfaces.h"

namespace scenes::ui {

namespace {

// The icon at the left of a row `size` high, and the place left for the text after it.
Place iconPlace(engine::Vector2 size, float inset) {
  // The square loses the inset above and below: a 320 × 96 counter with inset 8 gets a side of 80,
  // centred 48 from the left edge.
  const float side = size.y - 2 * inset;
  return {{0, 0.5f}, {side, side}, {inset + side * 0.5f, 0}};
}
Place textPlace(engine::Vector2 size, float inset) {
  // Starts half a gap after the icon and stops a whole gap before the right end. For 320 × 96 with
  // inset 8: start 100, width 196, centre 198.
  const float start = size.y - inset + kGap * 0.5f, width = size.x - start - kGap;
  return {{0, 0.5f}, {width, size.y - 2 * inset}, {start + width * 0.5f, 0}};
}

engine::Text& counter(const std::string& name, engine::Transform& parent, const Place& place,
                      assets::textures::Icon kind) {
  // Darker than a card, so it reads on a card and on the background alike.
  engine::Image& back =
      pill(name, parent, place, engine::Color{kBackgroundTop.r, kBackgroundTop.g, kBackgroundTop.b, 0.85f});
  const float inset = 8;
  icon("Icono", back.transform(), iconPlace(place.size, inset), iconTexture(kind));
  return text("Valor", back.transform(), textPlace(place.size, inset), "0", kNumberStyle);
}

}  // namespace

engine::Image& icon(const std::string& name, engine::Transform& parent, const Place& place,
                    engine::TexturePtr picture) {
  engine::Image& image = box(name, parent, place, engine::Color::white());
  image.sprite.texture = std::move(picture);
  // Touches pass to whatever the icon lies on, such as a button.
  image.raycastTarget = false;
  return image;
}

engine::Image& lazyIcon(const std::string& name, engine::Transform& parent, const Place& place,
                        std::function<engine::TexturePtr()> picture) {
  engine::Image& image = icon(name, parent, place, nullptr);
  // The call may run long after this returns, so it holds a Ref and tests it rather than keeping a
  // bare reference to the image.
  engine::Ref<engine::Image> shown(&image);
  onFirstShow(image.gameObject(), [shown, picture = std::move(picture)] {
    if (shown && !shown->sprite.texture) shown->sprite.texture = picture();
  });
  return image;
}

engine::Text& iconRow(const std::string& name, engine::Transform& parent, const Place& place,
                      engine::TexturePtr picture, const std::string& value, const TextStyle& style) {
  engine::RectTransform& row = element(name, parent, place);
  icon("Icono", row.transform(), iconPlace(place.size, 0), std::move(picture));
  // The style is changed on a copy: kBodyStyle is centred, and the text must start beside the
  // icon.
  TextStyle left = style;
  left.alignment = engine::TextAlignment::MiddleLeft;
  return text("Texto", row.transform(), textPlace(place.size, 0), value, left);
}

engine::Text& coinCounter(const std::string& name, engine::Transform& parent, const Place& place) {
  return counter(name, parent, place, assets::textures::Icon::Coin);
}

engine::Text& energyCounter(const std::string& name, engine::Transform& parent, const Place& place) {
  return counter(name, parent, place, assets::textures::Icon::Energy);
}

}  // namespace scenes::ui
