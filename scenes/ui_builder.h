#pragma once
// Small helpers for scene builders that place UI: a canvas, rectangles, panels, texts,
// buttons and two-position sliders, in canvas units of the 1080 × 1920 reference.
#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace scenes::ui {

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
engine::Image& panel(const std::string& name, engine::Transform& parent, engine::Color color);
engine::Image& box(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color);

struct TextStyle {
  int fontSize = 56;
  engine::Color color = engine::Color::white();
  engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
  bool bold = false;
};
engine::Text& text(const std::string& name, engine::Transform& parent, const Place& place, const std::string& value,
                   const TextStyle& style = {});
// A static label whose text is a localisation key, localised when it is created.
engine::Text& label(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key,
                    const TextStyle& style = {});

// A coloured button with a localised label (no label for an empty key).
engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color,
                       const std::string& labelKey, std::function<void()> onClick);
// A slider from 0 to 1 in whole numbers: off and on.
engine::Slider& toggleSlider(const std::string& name, engine::Transform& parent, const Place& place);

}  // namespace scenes::ui
