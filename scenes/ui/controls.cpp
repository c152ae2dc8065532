/*
 * Assembles buttons and switches from the kit's boxes, pills and labels. The named button helpers
 * pass a role down to the role overload, which looks up two colours and calls the colour overload,
 * where the object is really built. A switch is a slider whose fill and handle are child images,
 * handed to it so that it can move them.
 */
#include "scenes/ui/controls.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "scenes/ui/kit_textures.h"
#include "scenes/ui/surfaces.h"
#include "scenes/ui/texts.h"

namespace scenes::ui {

namespace {

// Where a button's label sits: clear of the rounded sides, above the lip.
constexpr float kLabelInsetX = 24, kLabelInsetY = 12, kLipRaise = 4;

// Both are final colours as seen on screen; the tint for the pressed state is worked out from the
// pair.
struct RoleColors {
  engine::Color normal, pressed;
};

RoleColors colorsOf(ButtonRole role) {
  switch (role) {
    case ButtonRole::Primary: return {kPrimary, kPrimaryPressed};
    case ButtonRole::Secondary: return {kSecondary, kSecondaryPressed};
    case ButtonRole::Destructive: return {kDestructive, kDestructivePressed};
  }
  // The switch has no default, so a compiler can warn when a new role lacks a case; a value
  // outside the enum ends up here as primary.
  return {kPrimary, kPrimaryPressed};
}

}  // namespace

engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color,
                       const std::string& labelKey, std::function<void()> onClick) {
  Place tall = place;
  // A lower place is raised to kButtonHeight. The place's position is the centre's, so the extra
  // height spreads equally up and down and may reach neighbours laid out for the smaller size.
  tall.size.y = std::max(place.size.y, kButtonHeight);
  engine::Image& background = box(name, parent, tall, color);
  background.sprite = buttonSprite();
  background.type = engine::Image::Type::Sliced;
  background.shadow = {shadowSprite(), kShadow, {0, -kShadowDrop * 0.5f}, kShadowSpread * 0.5f, 0.5f};
  auto& button = background.gameObject().addComponent<engine::Button>();
  button.pressScale = kPressScale;
  button.onClick.add(std::move(onClick));
  if (!labelKey.empty()) {
    // Uses the raised height, not the caller's. A button 700 by 180 gets a label of 652 by 156,
    // and the raise of 4 leaves 8 free above it and 16 below.
    const engine::Vector2 labelSize{tall.size.x - 2 * kLabelInsetX, tall.size.y - 2 * kLabelInsetY};
    label("Text", background.transform(), {{0.5f, 0.5f}, labelSize, {0, kLipRaise}}, labelKey, kButtonTextStyle);
  }
  return button;
}

engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, ButtonRole role,
                       const std::string& labelKey, std::function<void()> onClick) {
  const RoleColors colors = colorsOf(role);
  engine::Button& made = button(name, parent, place, colors.normal, labelKey, std::move(onClick));
  // The image already carries the normal colour, so the button is given the tint that leads from
  // it to the pressed one, not the pressed colour itself.
  made.pressedColor = tintBetween(colors.normal, colors.pressed);
  return made;
}

engine::Button& primaryButton(const std::string& name, engine::Transform& parent, const Place& place,
                              const std::string& labelKey, std::function<void()> onClick) {
  return button(name, parent, place, ButtonRole::Primary, labelKey, std::move(onClick));
}

engine::Button& secondaryButton(const std::string& name, engine::Transform& parent, const Place& place,
                                const std::string& labelKey, std::function<void()> onClick) {
  return button(name, parent, place, ButtonRole::Secondary, labelKey, std::move(onClick));
}

engine::Button& destructiveButton(const std::string& name, engine::Transform& parent, const Place& place,
                                  const std::string& labelKey, std::function<void()> onClick) {
  return button(name, parent, place, ButtonRole::Destructive, labelKey, std::move(onClick));
}

engine::Slider& toggleSlider(const std::string& name, engine::Transform& parent, const Place& place) {
  engine::Image& track = pill(name, parent, place, kBackgroundTop);
  auto& slider = track.gameObject().addComponent<engine::Slider>();
  slider.setRange(0, 1);
  // Whole numbers between 0 and 1 leave just the two ends, which makes the slider a switch.
  slider.setWholeNumbers(true);

  engine::Image& fill = panel("Fill", track.transform(), kPrimary);
  // Sprite and border scale are copied from the track so that the round ends of the two match.
  fill.sprite = track.sprite;
  fill.type = engine::Image::Type::Sliced;
  fill.borderScale = track.borderScale;
  fill.raycastTarget = false;
  slider.fillRect = fill.rectTransform();

  // The handle's centre travels between the track's round ends.
  const float height = place.size.y, knob = height - 12;
  engine::RectTransform& area = filling("HandleArea", track.transform());
  // The area stretches with the track, so a negative width delta shortens it by half a height at
  // either end. On a track 200 by 96 the handle's centre runs from 48 to 152, and the knob stops 6
  // short of the edge.
  area.setSizeDelta({-height, 0});
  engine::Image& handle = pill("Handle", area.transform(), {{0, 0.5f}, {knob, knob}, {0, 0}}, engine::Color::white());
  handle.shadow = {shadowSprite(), kShadow, {0, -4}, kShadowSpread * 0.5f, 0.5f};
  // Fill and handle ignore touches, so these land on the track that holds the slider.
  handle.raycastTarget = false;
  slider.handleRect = handle.rectTransform();
  return slider;
}

}  // namespace scenes::ui
