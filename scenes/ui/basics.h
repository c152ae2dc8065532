#pragma once
// The plain pieces the kit is made of: a canvas, placed elements, flat rectangles and texts.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_layout.h"
#include "scenes/ui/style.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace scenes::ui {

// An element's place: its anchor in the parent (both anchors on one point), its size, and
// the pivot's (the centre's) offset from that point.
struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 size{100, 100};
  engine::Vector2 position{0, 0};
};

// A root object with a screen-space canvas.
engine::Transform& canvas(const std::string& name, int sortOrder = 0);
engine::RectTransform& element(const std::string& name, engine::Transform& parent, const Place& place);
// An element that covers its parent.
engine::RectTransform& filling(const std::string& name, engine::Transform& parent);
// Flat rectangles of one colour: covering the parent, or placed.
engine::Image& panel(const std::string& name, engine::Transform& parent, engine::Color color);
engine::Image& box(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color);

struct TextStyle {
  int fontSize = 56;
  engine::Color color = engine::Color::white();
  engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
  bool bold = false;
  // Steps the size down, to minFontSize at the least, until the text fits its box.
  bool bestFit = true;
  int minFontSize = kSmallMinSize;
};
engine::Text& text(const std::string& name, engine::Transform& parent, const Place& place, const std::string& value,
                   const TextStyle& style = {});
// A static label whose text is a localisation key, localised when it is created.
engine::Text& label(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key,
                    const TextStyle& style = {});

}  // namespace scenes::ui
