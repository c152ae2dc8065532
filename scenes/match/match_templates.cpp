/*
 * Registers a builder for each match event icon under a resource name, each filling in the root
 * object it is given. The names come from one list, which ties a builder to its icon by position.
 */
#include "scenes/match/match_templates.h"

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui/style.h"

namespace scenes {

namespace {

engine::RectTransform& sized(engine::GameObject& root, engine::Vector2 size) {
  auto& rect = root.addComponent<engine::RectTransform>();
  rect.setSizeDelta(size);
  return rect;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Reordering the names would pair them with the wrong builders below.
const std::vector<std::string>& matchEventIcons() {
  static const std::vector<std::string> names = {"Partido/IconoCambio", "Partido/IconoTarjeta", "Partido/IconoGol"};
  return names;
}

void addMatchTemplates(engine::Resources& resources) {
  const auto& names = matchEventIcons();
  // The builders capture nothing, so they hold no reference to this function's locals.
  resources.addTemplate(names[0], [](engine::GameObject& root) {
    sized(root, {56, 56});
    auto& arrows = root.addComponent<engine::Text>();
    arrows.setText("⇅");
    arrows.fontSize = 46;
    arrows.fontStyle = engine::FontStyle::Bold;
    arrows.alignment = engine::TextAlignment::MiddleCenter;
    arrows.color = ui::kGood;
    // Keeps the icon from taking touches meant for what lies beneath.
    arrows.raycastTarget = false;
  });
  // A white card, tinted by the event list.
  resources.addTemplate(names[1], [](engine::GameObject& root) {
    sized(root, {34, 46});
    root.addComponent<engine::Image>().raycastTarget = false;
  });
  resources.addTemplate(names[2], [](engine::GameObject& root) {
    sized(root, {48, 48});
    auto& ball = root.addComponent<engine::Image>();
    ball.sprite.texture = engine::world().system<engine::TextureLibrary>().load("Iconos/balon");
    ball.raycastTarget = false;
  });
}

}  // namespace scenes
