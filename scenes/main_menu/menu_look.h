#pragma once
// The main menu's screens on the UI kit: the kit's palette and type sizes under the names the
// menu's builders use, and the few pieces the menu needs beyond the kit: a card whose colour is
// painted into it (the hub's fades write the colour of its menu buttons), icons of the menu's
// own pictures, and a round spot.
#include <array>
#include <functional>
#include <string>

#include "assets/textures/menu_icons.h"
#include "scenes/ui_builder.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace scenes::look {

inline constexpr engine::Color kCard = ui::kCard;
inline constexpr engine::Color kPrimary = ui::kPrimary;
inline constexpr engine::Color kSecondary = ui::kSecondary;
inline constexpr engine::Color kGold = ui::kGold;
inline constexpr engine::Color kText = ui::kText;
inline constexpr engine::Color kTextSecondary = ui::kTextSecondary;
inline constexpr engine::Color kGood = ui::kGood;
inline constexpr engine::Color kBad = ui::kBad;
inline constexpr engine::Color kShade = ui::kBackdrop;
inline constexpr int kTitle = ui::kTitleSize, kButton = ui::kButtonTextSize, kBody = ui::kBodySize,
                     kSmall = ui::kSmallSize;
inline constexpr float kMargin = ui::kMargin, kGap = ui::kGap;

// The hair colours a player chooses from: at character creation, in this order, and in the
// locker's palette.
inline constexpr std::array<engine::Color, 8> kHairColours = {
    engine::Color::bytes(40, 28, 20),    engine::Color::bytes(95, 60, 30),  engine::Color::bytes(200, 160, 90),
    engine::Color::bytes(230, 210, 160), engine::Color::bytes(150, 50, 25), engine::Color::bytes(20, 20, 24),
    engine::Color::bytes(180, 180, 185), engine::Color::bytes(40, 90, 200)};

// The kit's card in `fill`.
engine::Image& card(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    engine::Color fill = kCard);
// The kit's card with `fill` painted into its picture, shown untinted: a fade that writes the
// image's colour changes only its transparency.
engine::Image& paintedCard(const std::string& name, engine::Transform& parent, const ui::Place& place,
                           engine::Color fill);
// A kit button: primary for kPrimary, secondary for kSecondary, else in the colour given.
engine::Button& button(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill,
                       const std::string& labelKey, std::function<void()> onClick);
// A round spot tinted by `color` (the colour may change later).
engine::Image& disc(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color color);
// An icon, taking no touches, painted when it is first shown.
engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::MenuIcon which);
engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::Icon which);

}  // namespace scenes::look
