#include "scenes/main_menu/menu_look.h"

#include <cstdio>

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/main_menu/fit_text.h"

namespace scenes::look {

namespace {

// Textures are painted at half the reference size: texel for pixel in the 540 × 960 window.
constexpr float kTexelsPerUnit = 0.5f;
// The soft shadow under cards and buttons: 8 units down.
constexpr float kShadow = 8 * kTexelsPerUnit;

std::string hex(engine::Color c) {
  char out[16];
  std::snprintf(out, sizeof out, "%08x", c.rgba32());
  return out;
}

// The painted texture of a rounded shape, made once per size and colours for the whole run.
engine::TexturePtr rounded(engine::Vector2 size, const assets::textures::PanelLook& panel) {
  const int w = static_cast<int>(size.x * kTexelsPerUnit), h = static_cast<int>(size.y * kTexelsPerUnit);
  const std::string key = "UI/redondeado_" + std::to_string(w) + "x" + std::to_string(h) + "_" + hex(panel.top) +
                          hex(panel.bottom) + hex(panel.rim) + "_" + std::to_string(static_cast<int>(panel.radius)) + (panel.shadow > 0 ? "s" : "");
  engine::TextureLibrary& library = engine::world().system<engine::TextureLibrary>();
  if (!library.contains(key)) library.add(key, assets::textures::makeRoundedPanel(w, h, panel, key));
  return library.load(key);
}

engine::Color lighter(engine::Color c, float by) {
  return engine::Color{c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

}  // namespace

engine::Image& card(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill,
                    engine::Color rim, float radius) {
  engine::Image& image = ui::box(name, parent, place, engine::Color::white());
  image.sprite.texture = rounded(place.size, {lighter(fill, 0.04f), fill, rim, radius * kTexelsPerUnit, 2, true, kShadow});
  return image;
}

engine::Image& background(const std::string& name, engine::Transform& parent) {
  engine::Image& image = ui::panel(name, parent, engine::Color::white());
  image.sprite.texture = rounded({64, 256}, {kNavyTop, kNavyBottom, engine::Color::clear(), 0, 0, false});
  return image;
}

engine::Button& button(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill,
                       engine::Color pressed, const std::string& labelKey, std::function<void()> onClick) {
  engine::Image& image = ui::box(name, parent, place, engine::Color::white());
  image.sprite.texture = rounded(place.size, {lighter(fill, 0.08f), fill, pressed, 18 * kTexelsPerUnit, 2, true, kShadow});
  auto& made = image.gameObject().addComponent<engine::Button>();
  if (onClick) made.onClick.add(std::move(onClick));
  if (!labelKey.empty())
    fittedLabel("Text", image.transform(), {{0.5f, 0.5f}, {place.size.x - 40, place.size.y - 16}, {0, 0}}, labelKey,
                {kButton, kText, engine::TextAlignment::MiddleCenter, true});
  return made;
}

engine::Image& disc(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color color) {
  engine::Image& image = ui::box(name, parent, place, color);
  image.sprite.texture = rounded(place.size, {engine::Color::white(), engine::Color::white(), engine::Color::clear(),
                                              place.size.x * kTexelsPerUnit / 2, 0, false});
  image.raycastTarget = false;
  return image;
}

engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::MenuIcon which) {
  engine::Image& image = ui::box(name, parent, place, engine::Color::white());
  image.sprite.texture =
      engine::world().system<engine::TextureLibrary>().load(std::string("Iconos/") + assets::textures::menuIconName(which));
  image.raycastTarget = false;
  return image;
}

engine::Text& fitted(const std::string& name, engine::Transform& parent, const ui::Place& place,
                     const std::string& value, const ui::TextStyle& style) {
  engine::Text& text = ui::text(name, parent, place, value, style);
  text.gameObject().addComponent<FitText>();
  return text;
}

engine::Text& fittedLabel(const std::string& name, engine::Transform& parent, const ui::Place& place,
                          const std::string& key, const ui::TextStyle& style) {
  engine::Text& text = ui::label(name, parent, place, key, style);
  text.gameObject().addComponent<FitText>();
  return text;
}

}  // namespace scenes::look
