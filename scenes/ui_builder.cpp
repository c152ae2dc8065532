/*
 * Creates interface objects in layers. element() and filling() make the object and its rectangle,
 * box() and panel() add an image to those, and the texts, buttons and switches are put together
 * from these pieces. Each builder takes the parent's transform, so a parent has to exist before
 * its children, and returns a reference to what it made so that the caller can go on configuring
 * it.
 */
#include "scenes/ui_builder.h"

#include "core/auto_localizing_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace scenes::ui {

engine::Transform& canvas(const std::string& name, int sortOrder) {
  auto& object = engine::GameObject::create(name);
  object.addComponent<engine::RectTransform>();
  object.addComponent<engine::Canvas>().sortOrder = sortOrder;
  return object.transform();
}

engine::RectTransform& element(const std::string& name, engine::Transform& parent, const Place& place) {
  auto& object = engine::GameObject::create(name, &parent);
  auto& rect = object.addComponent<engine::RectTransform>();
  // Both anchors are the same point, so the element keeps place.size instead of stretching with
  // its parent, as filling() does.
  rect.setAnchors(place.anchor, place.anchor);
  rect.setSizeDelta(place.size);
  rect.setAnchoredPosition(place.position);
  return rect;
}

engine::RectTransform& filling(const std::string& name, engine::Transform& parent) {
  auto& object = engine::GameObject::create(name, &parent);
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.stretchToParent();
  return rect;
}

engine::Image& panel(const std::string& name, engine::Transform& parent, engine::Color color) {
  auto& image = filling(name, parent).gameObject().addComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Image& box(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color) {
  auto& image = element(name, parent, place).gameObject().addComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& text(const std::string& name, engine::Transform& parent, const Place& place, const std::string& value,
                   const TextStyle& style) {
  auto& text = element(name, parent, place).gameObject().addComponent<engine::Text>();
  text.setText(value);
  text.fontSize = style.fontSize;
  text.color = style.color;
  text.alignment = style.alignment;
  text.fontStyle = style.bold ? engine::FontStyle::Bold : engine::FontStyle::Regular;
  // Texts decorate; the controls under them take the touches.
  text.raycastTarget = false;
  return text;
}

// The key goes in as the text's value before AutoLocalizingText is added; nothing is translated
// here.
engine::Text& label(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key,
                    const TextStyle& style) {
  engine::Text& made = text(name, parent, place, key, style);
  made.gameObject().addComponent<AutoLocalizingText>();
  return made;
}

// Image and Button share one object, and the label is a child that lets touches through. An empty
// key makes no label, which leaves room for an icon. The label's size follows the height: a button
// 100 high gets type of 40.
engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color,
                       const std::string& labelKey, std::function<void()> onClick) {
  engine::Image& background = box(name, parent, place, color);
  auto& button = background.gameObject().addComponent<engine::Button>();
  button.onClick.add(std::move(onClick));
  if (!labelKey.empty())
    label("Text", background.transform(), {{0.5f, 0.5f}, place.size, {0, 0}}, labelKey,
          {static_cast<int>(place.size.y * 0.4f), engine::Color::white(), engine::TextAlignment::MiddleCenter, true});
  return button;
}

// A slider limited to the whole numbers 0 and 1 acts as an on/off switch. Fill and handle ignore
// touches, so these land on the track, which carries the slider.
engine::Slider& toggleSlider(const std::string& name, engine::Transform& parent, const Place& place) {
  engine::Image& track = box(name, parent, place, engine::Color::bytes(70, 70, 80));
  auto& slider = track.gameObject().addComponent<engine::Slider>();
  slider.setRange(0, 1);
  slider.setWholeNumbers(true);
  engine::Image& fill = panel("Fill", track.transform(), engine::Color::bytes(60, 180, 90));
  fill.raycastTarget = false;
  slider.fillRect = fill.rectTransform();
  // The handle is a square as high as the track: a 120 by 60 switch gets one of 60 by 60, anchored
  // at the left.
  engine::Image& handle =
      box("Handle", track.transform(), {{0, 0.5f}, {place.size.y, place.size.y}, {0, 0}}, engine::Color::white());
  handle.raycastTarget = false;
  slider.handleRect = handle.rectTransform();
  return slider;
}

}  // namespace scenes::ui
