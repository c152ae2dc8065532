/*
 * Turns a name, a parent and a place into scene objects, in layers that build on one another. The
 * bottom layer creates a game object with a RectTransform, either placed at a point or stretched
 * over its parent; the next adds an image or a text to it, and a label is a text with localisation
 * on top. Callers get a reference to the piece made, to adjust it or to use its transform as the
 * next parent.
 */
#include "scenes/ui/basics.h"

#include "core/auto_localizing_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
  // With both anchors on one point the size delta is the element's size itself, so a 100 by 100
  // place stays 100 by 100 whatever the parent measures.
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
  // With bestFit on, fontSize is the largest size used and minFontSize the smallest.
  text.bestFit = style.bestFit;
  text.minFontSize = style.minFontSize;
  // Texts decorate; the controls under them take the touches.
  text.raycastTarget = false;
  return text;
}

engine::Text& label(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key,
                    const TextStyle& style) {
  // The key goes in as the text before the localising component is added, since that component may
  // be created at once and needs the key in place by then.
  engine::Text& made = text(name, parent, place, key, style);
  made.gameObject().addComponent<AutoLocalizingText>();
  return made;
}

}  // namespace scenes::ui
