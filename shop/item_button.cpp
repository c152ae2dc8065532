/*
 * Writes the parts of a shop button by looking up fixed child paths at each call. The lookups go
 * through under, so a missing button or child turns the call into a no-op and callers need no
 * checks of their own. The paths must match the names in the button's hierarchy.
 */
#include "shop/item_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace item_button {

namespace {
engine::GameObject* under(engine::GameObject* button, const char* path) {
  engine::Transform* found = button ? button->transform().find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}
}  // namespace

void SetTextAt(engine::GameObject* button, const char* path, const std::string& text) {
  engine::GameObject* object = under(button, path);
  // Does nothing when the child exists but carries no Text.
  if (auto* label = object ? object->getComponent<engine::Text>() : nullptr) label->setText(text);
}

void ShowTick(engine::GameObject* button, bool owned) {
  if (engine::GameObject* tick = under(button, "Image")) tick->setActive(owned);
}

void SetName(engine::GameObject* button, const std::string& name) { SetTextAt(button, "Panel/Text", name); }
void SetBonus(engine::GameObject* button, const std::string& bonus) { SetTextAt(button, "Panel (1)/Text (1)", bonus); }
void SetPrice(engine::GameObject* button, int price) { SetTextAt(button, "Image (1)/Text (2)", std::to_string(price)); }

void SetSwatch(engine::GameObject* button, engine::Color colour) {
  engine::GameObject* swatch = under(button, "Image (2)");
  if (auto* image = swatch ? swatch->getComponent<engine::Image>() : nullptr) image->color = SwatchColour(colour);
}

// Only an exact match with black is replaced; a very dark colour passes through unchanged.
engine::Color SwatchColour(engine::Color hair) {
  return hair == engine::Color::black() ? engine::Color::white() : hair;
}

}  // namespace item_button
