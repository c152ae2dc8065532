#pragma once
// What content sits on: the screen's background, cards, pills and pop-ups.
#include <string>

#include "scenes/ui/basics.h"

namespace scenes::ui {

// The navy gradient over the whole parent (a canvas: make it its first child).
engine::Image& background(engine::Transform& canvas, const std::string& name = "Fondo");
// A rounded card with its rim and soft shadow; children placed inside keep kMargin from
// its sides.
engine::Image& card(const std::string& name, engine::Transform& parent, const Place& place);
// A rounded shape with round ends in one colour: tracks, badges, counters.
engine::Image& pill(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color);

// A pop-up: a dimmed backdrop over the whole parent that takes every touch, with a card in
// its middle. Hide or show the backdrop to close or open the pop-up.
struct Modal {
  engine::Image& backdrop;
  engine::Image& card;
};
Modal modal(const std::string& name, engine::Transform& parent, const std::string& cardName, engine::Vector2 cardSize);

}  // namespace scenes::ui
