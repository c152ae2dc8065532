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

// The card of a pop-up, a notice or a tutorial bubble: opaque, as the screen beneath is dimmed.
engine::Image& modalCard(const std::string& name, engine::Transform& parent, const Place& place);

// A pop-up: a dimmed backdrop over the whole parent that takes every touch, with a card in
// its middle. Hide or show the backdrop to close or open the pop-up.
struct Modal {
  engine::Image& backdrop;
  engine::Image& card;
};
Modal modal(const std::string& name, engine::Transform& parent, const std::string& cardName, engine::Vector2 cardSize);

// A pop-up that grows in and out on its own scale, in the parent's middle: an element of
// `cardSize` holding the backdrop and the card (filling it, so it follows the element's
// size); its content goes on the element. The backdrop is far larger than the screen, so
// that it covers it from early in the growth, and takes no touches: the pop-up goes by
// itself and stops no one.
engine::RectTransform& growingModal(const std::string& name, engine::Transform& parent, engine::Vector2 cardSize);

// A tutorial's shade over the whole parent, taking every touch, with a hole where the control
// it points at stays bright: `hole` is the hole's centre (from the parent's centre) and size.
// The returned image is the clear panel that takes the touches; the shade is four pieces
// round the hole.
engine::Image& shadeWithHole(const std::string& name, engine::Transform& parent, engine::Color shade,
                             engine::Vector2 holeCentre, engine::Vector2 holeSize);

}  // namespace scenes::ui
