#pragma once
// The labels of a shop item's button, found by name under it: the owned tick "Image", the
// name "Panel/Text", the bonus line "Panel (1)/Text (1)", the price "Image (1)/Text (2)" and,
// on a hair button, the swatch "Image (2)" in the hair colour.
#include <string>

#include "engine/math/color.h"

namespace engine {
class GameObject;
}

namespace item_button {

void ShowTick(engine::GameObject* button, bool owned);
void SetName(engine::GameObject* button, const std::string& name);
void SetBonus(engine::GameObject* button, const std::string& bonus);
void SetPrice(engine::GameObject* button, int price);
void SetSwatch(engine::GameObject* button, engine::Color colour);

// A hair swatch shows the hair colour, or white where the colour is opaque black (a black
// swatch would not read on the button).
engine::Color SwatchColour(engine::Color hair);

// The text under `path`, or nothing.
void SetTextAt(engine::GameObject* button, const char* path, const std::string& text);

}  // namespace item_button
