#pragma once
// The one look of every screen: colours, type sizes and spacing, in canvas units of the
// 1080 × 1920 reference.
#include "engine/math/color.h"

namespace scenes::ui {

// Colours.
inline constexpr engine::Color kBackgroundTop = engine::Color::bytes(0x0B, 0x1A, 0x2E);
inline constexpr engine::Color kBackgroundBottom = engine::Color::bytes(0x13, 0x29, 0x4B);
inline constexpr engine::Color kCard = engine::Color::bytes(0x1B, 0x33, 0x58, 235);  // 92 %, on the background
inline constexpr engine::Color kModalCard = engine::Color::bytes(0x1B, 0x33, 0x58);  // opaque, over a backdrop
inline constexpr engine::Color kCardRim = engine::Color::bytes(0x10, 0x24, 0x42);
inline constexpr engine::Color kPrimary = engine::Color::bytes(0x2E, 0x9E, 0x4F);
inline constexpr engine::Color kPrimaryPressed = engine::Color::bytes(0x23, 0x7A, 0x3D);
inline constexpr engine::Color kSecondary = engine::Color::bytes(0x2F, 0x5D, 0xA8);
inline constexpr engine::Color kSecondaryPressed = engine::Color::bytes(0x24, 0x4A, 0x86);
inline constexpr engine::Color kDestructive = engine::Color::bytes(0xC0, 0x39, 0x2B);
inline constexpr engine::Color kDestructivePressed = engine::Color::bytes(0x96, 0x2C, 0x21);
inline constexpr engine::Color kGold = engine::Color::bytes(0xF5, 0xC5, 0x42);
inline constexpr engine::Color kText = engine::Color::white();
inline constexpr engine::Color kTextSecondary = engine::Color::bytes(0xB8, 0xC4, 0xD6);
inline constexpr engine::Color kTextDisabled = engine::Color::bytes(0x6B, 0x7A, 0x90);
inline constexpr engine::Color kGood = engine::Color::bytes(0x4C, 0xD9, 0x64);
inline constexpr engine::Color kBad = engine::Color::bytes(0xFF, 0x5A, 0x5F);
inline constexpr engine::Color kShadow{0, 0, 0, 0.3f};
inline constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};  // behind a pop-up

// Type: bold for titles, buttons and numbers, regular for body text and small print. Best
// fit may step a text down to its minimum where a language needs the room.
inline constexpr int kTitleSize = 64, kTitleMinSize = 40;
inline constexpr int kButtonTextSize = 48, kButtonTextMinSize = 28;
inline constexpr int kNumberSize = 48;
inline constexpr int kBodySize = 40, kBodyMinSize = 28;
inline constexpr int kSmallSize = 32, kSmallMinSize = 24;

// Shapes and spacing.
inline constexpr float kMargin = 48;         // inside cards, and a screen's content from its sides
inline constexpr float kGap = 24;            // between neighbours
inline constexpr float kScreenEdge = 32;     // nothing closer to the screen's edge
inline constexpr float kButtonHeight = 140;  // the least: a thumb's width
inline constexpr int kCardRadius = 24, kButtonRadius = 18;
inline constexpr float kShadowDrop = 8;
inline constexpr float kContentWidth = 1080 - 2 * kMargin;  // one column on a portrait phone

// The tint (or rim shade) that turns `base` into `target`, channel by channel.
constexpr engine::Color tintBetween(engine::Color base, engine::Color target) {
  return {target.r / base.r, target.g / base.g, target.b / base.b, 1};
}

// Motion.
inline constexpr float kPanelEntranceSeconds = 0.25f;
inline constexpr float kPanelSlide = 40;
inline constexpr float kPressScale = 0.95f;

}  // namespace scenes::ui
