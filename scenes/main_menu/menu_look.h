#pragma once
// The one look of the main menu's screens: the palette and type sizes, rounded cards and
// buttons painted at their size, icons, and texts that keep inside their boxes.
#include <functional>
#include <string>

#include "assets/textures/menu_icons.h"
#include "assets/textures/rounded_panel.h"
#include "engine/math/color.h"
#include "scenes/ui_builder.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace scenes::look {

const engine::Color kNavyTop = engine::Color::bytes(0x13, 0x29, 0x4B);
const engine::Color kNavyBottom = engine::Color::bytes(0x0B, 0x1A, 0x2E);
const engine::Color kCard = engine::Color{0x1B / 255.0f, 0x33 / 255.0f, 0x58 / 255.0f, 0.92f};
const engine::Color kCardRim = engine::Color::bytes(0x10, 0x24, 0x42);
const engine::Color kPrimary = engine::Color::bytes(0x2E, 0x9E, 0x4F);
const engine::Color kPrimaryDark = engine::Color::bytes(0x23, 0x7A, 0x3D);
const engine::Color kSecondary = engine::Color::bytes(0x2F, 0x5D, 0xA8);
const engine::Color kSecondaryDark = engine::Color::bytes(0x24, 0x4A, 0x86);
const engine::Color kDestructive = engine::Color::bytes(0xC0, 0x39, 0x2B);
const engine::Color kGold = engine::Color::bytes(0xF5, 0xC5, 0x42);
const engine::Color kText = engine::Color::white();
const engine::Color kTextSecondary = engine::Color::bytes(0xB8, 0xC4, 0xD6);
const engine::Color kGood = engine::Color::bytes(0x4C, 0xD9, 0x64);
const engine::Color kShade = engine::Color{0.02f, 0.05f, 0.1f, 0.72f};

constexpr int kTitle = 64, kButton = 48, kBody = 40, kSmall = 32;
constexpr float kMargin = 48, kGap = 24;

// A card of the given colours (painted with the colour in it, shown untinted).
engine::Image& card(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    engine::Color fill = kCard, engine::Color rim = kCardRim, float radius = 24);
// The full-screen navy gradient.
engine::Image& background(const std::string& name, engine::Transform& parent);
// A rounded button with a label (a localisation key, or none when empty) that fits it.
engine::Button& button(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill,
                       engine::Color pressed, const std::string& labelKey, std::function<void()> onClick);
// A round spot tinted by `color` (the colour may change later).
engine::Image& disc(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color color);
engine::Image& icon(const std::string& name, engine::Transform& parent, const ui::Place& place,
                    assets::textures::MenuIcon which);
// A text that steps its size down when its words or lines do not fit.
engine::Text& fitted(const std::string& name, engine::Transform& parent, const ui::Place& place,
                     const std::string& value, const ui::TextStyle& style);
// The same for a static label holding a localisation key.
engine::Text& fittedLabel(const std::string& name, engine::Transform& parent, const ui::Place& place,
                          const std::string& key, const ui::TextStyle& style);

}  // namespace scenes::look
