/*
 * Wraps the UI kit's pieces for the menu's builders, adding the menu's colours, touch rules and
 * pictures. There are two ways to colour a card: card tints the image, while paintedCard swaps in
 * a texture with the colour already multiplied in, cached in the world's TextureLibrary. Discs and
 * icons take no touches, so a button beneath them still receives the tap.
 */
#include "scenes/main_menu/menu_look.h"

#include <cmath>
#include <cstdio>

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace scenes::look {

namespace {

// The kit's card picture with the colour multiplied in, made once per colour for the run.
engine::TexturePtr paintedCardTexture(const engine::TexturePtr& white, engine::Color fill) {
  // The name holds only the fill, so every call must pass the same white picture: a second picture
  // with the same fill would get the first one's texture.
  char key[48];
  std::snprintf(key, sizeof key, "Interfaz/tarjeta_%08x", fill.rgba32());
  engine::TextureLibrary& library = engine::world().system<engine::TextureLibrary>();
  if (library.contains(key)) return library.load(key);
  auto painted = std::make_shared<engine::Texture>(white->width(), white->height(), key);
  const std::vector<uint32_t>& from = white->pixels();
  uint32_t* to = painted->data();
  for (size_t i = 0; i < from.size(); ++i) {
    const uint32_t p = from[i];
    // Scales one byte and puts it back in place, red lowest and alpha highest: 200 times 0.5 gives
    // 100. Fill channels must stay within 0 to 1, since a result above 255 would spill into the
    // next channel.
    const auto channel = [p](int shift, float by) {
      return static_cast<uint32_t>(std::lround(static_cast<float>((p >> shift) & 0xff) * by)) << shift;
    };
    to[i] = channel(0, fill.r) | channel(8, fill.g) | channel(16, fill.b) | channel(24, fill.a);
  }
  painted->touch();
  painted->filter = white->filter;
  library.add(key, painted);
  return painted;
}

}  // namespace

engine::Image& card(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill) {
  engine::Image& image = ui::card(name, parent, place);
  image.color = fill;
  return image;
}

engine::Image& paintedCard(const std::string& name, engine::Transform& parent, const ui::Place& place,
                           engine::Color fill) {
  engine::Image& image = ui::card(name, parent, place);
  // The white picture is read from the sprite before being replaced. The tint then goes back to
  // white, or the colour would be multiplied in a second time.
  image.sprite.texture = paintedCardTexture(image.sprite.texture, fill);
  image.color = engine::Color::white();
  return image;
}

engine::Button& button(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill,
                       const std::string& labelKey, std::function<void()> onClick) {
  // The style is chosen by colour value, so a fill that merely equals kPrimary or kSecondary also
  // gets that kit button.
  if (fill == kPrimary) return ui::primaryButton(name, parent, place, labelKey, std::move(onClick));
  if (fill == kSecondary) return ui::secondaryButton(name, parent, place, labelKey, std::move(onClick));
  return ui::button(name, parent, place, fill, labelKey, std::move(onClick));
}

engine::Image& disc(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color color) {
  // A pill with equal sides is round, so callers should pass a square size.
  engine::Image& image = ui::pill(name, parent, place, color);
  image.raycastTarget = false;
  return image;
}

engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::MenuIcon which) {
  // Painted when first shown: most icons stand in menus that open later.
  engine::Image& image = ui::lazyIcon(name, parent, place, [which] {
    return engine::world().system<engine::TextureLibrary>().load(std::string("Iconos/") +
                                                                 assets::textures::menuIconName(which));
  });
  image.raycastTarget = false;
  return image;
}

engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::Icon which) {
  engine::Image& image = ui::lazyIcon(name, parent, place, [which] { return ui::iconTexture(which); });
  image.raycastTarget = false;
  return image;
}

}  // namespace scenes::look
