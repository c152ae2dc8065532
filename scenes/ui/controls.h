#pragma once
// Buttons and switches. Every button is rounded, at least kButtonHeight high, its label
// centred in bold 48 and fitting its box, and it shrinks a little while held.
#include <functional>
#include <string>

#include "scenes/ui/basics.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace scenes::ui {

// Primary: the way forward (play, accept, buy, continue); secondary: the other choices;
// destructive: what cannot be undone (a career reset, cancelling a transfer).
enum class ButtonRole { Primary, Secondary, Destructive };

engine::Button& primaryButton(const std::string& name, engine::Transform& parent, const Place& place,
                              const std::string& labelKey, std::function<void()> onClick);
engine::Button& secondaryButton(const std::string& name, engine::Transform& parent, const Place& place,
                                const std::string& labelKey, std::function<void()> onClick);
engine::Button& destructiveButton(const std::string& name, engine::Transform& parent, const Place& place,
                                  const std::string& labelKey, std::function<void()> onClick);
engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, ButtonRole role,
                       const std::string& labelKey, std::function<void()> onClick);
// A button in a colour of its own (a club's, say), darkened while held; its label is the
// child "Text" (none for an empty key).
engine::Button& button(const std::string& name, engine::Transform& parent, const Place& place, engine::Color color,
                       const std::string& labelKey, std::function<void()> onClick);

// A switch: a slider from 0 to 1 in whole numbers, off and on, drawn as a rounded track
// that fills green, with a round white handle.
engine::Slider& toggleSlider(const std::string& name, engine::Transform& parent, const Place& place);

}  // namespace scenes::ui
