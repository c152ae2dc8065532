/*
 * Builds interface pieces from a parent and a place and keeps no state of its own. scrollList
 * hands back the content to fill, and listRow gives places anchored to the top centre, so rows
 * laid with it hang from that content's top edge. shopPicture puts off loading its texture, while
 * priceTag builds its parts at once.
 */
#include "scenes/main_menu/shop_look.h"

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace scenes::look {

engine::RectTransform& scrollList(const std::string& name, engine::Transform& parent, const ui::Place& place,
                                  float contentHeight) {
  engine::RectTransform& view = ui::element(name, parent, place);
  auto& scroll = view.gameObject().addComponent<engine::ScrollRect>();
  // Clear, yet hit: a drag between the rows still scrolls.
  engine::Image& viewport = ui::panel("Viewport", view.transform(), engine::Color::clear());
  viewport.gameObject().addComponent<engine::RectMask>();
  engine::RectTransform& content =
      ui::element("Content", viewport.transform(), {{0.5f, 1}, {0, contentHeight}, {0, 0}});
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setAnchoredPosition({0, 0});
  scroll.content = &content;
  scroll.viewport = viewport.rectTransform();
  return content;
}

// The closure keeps its own copy of `path`, because it runs after this call has returned, when the
// caller's string may be gone.
engine::Image& shopPicture(const std::string& name, engine::Transform& parent, const ui::Place& place,
                           const std::string& path) {
  // Painted when its section first opens: the shop holds dozens, the locker the same again.
  return ui::lazyIcon(name, parent, place,
                      [path] { return engine::world().system<engine::TextureLibrary>().load(path); });
}

void priceTag(engine::Transform& button, const ui::Place& place) {
  engine::Image& tag = ui::pill("Image (1)", button, place,
                                engine::Color{ui::kBackgroundTop.r, ui::kBackgroundTop.g, ui::kBackgroundTop.b, 0.85f});
  // The tag lies over the button, so it must let touches through to it.
  tag.raycastTarget = false;
  const float side = place.size.y - 16;
  icon("Moneda", tag.transform(), {{0, 0.5f}, {side, side}, {8 + side / 2, 0}}, assets::textures::Icon::Coin);
  // The 32 is 8 before the coin, 8 between coin and price, and 16 after: a 300 × 80 tag gets a
  // coin of 64 and leaves 204 for the price.
  const float width = place.size.x - side - 32;
  ui::text("Text (2)", tag.transform(), {{1, 0.5f}, {width, side}, {-16 - width / 2, 0}}, "0",
           {kButton, kGold, engine::TextAlignment::MiddleCenter, true});
}

// `i` counts from 0 and the place is the row's centre: with rows 200 high, row 0 lies kGap + 100
// below the top and each next one 200 + kGap lower. For a gap under the last of n rows as well,
// the content must be n * (height + kGap) + kGap high.
ui::Place listRow(int i, float width, float height) {
  return {{0.5f, 1}, {width, height}, {0, -kGap - height / 2 - i * (height + kGap)}};
}

}  // namespace scenes::look
