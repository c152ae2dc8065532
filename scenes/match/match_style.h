/*
 * Shared constants for colours and type sizes; being inline, each is a single object however many
 * sources include the header.
 */
#pragma once
// The match screens' colours and type sizes, as the game's one look sets them.
#include "engine/math/color.h"

namespace scenes::match_style {

// Same red, green and blue as kCardSolid, so change both together; alpha 235 of 255 lets about 8%
// of the background through.
inline const engine::Color kCard = engine::Color::bytes(0x1B, 0x33, 0x58, 235);
inline const engine::Color kCardSolid = engine::Color::bytes(0x1B, 0x33, 0x58);
inline const engine::Color kRim = engine::Color::bytes(0x10, 0x24, 0x42);
inline const engine::Color kBackground = engine::Color::bytes(0x0F, 0x22, 0x3D);
// Built from fractions of one, unlike the byte values around it.
inline const engine::Color kShade = engine::Color{0, 0, 0, 0.55f};
inline const engine::Color kPrimary = engine::Color::bytes(0x2E, 0x9E, 0x4F);
inline const engine::Color kSecondary = engine::Color::bytes(0x2F, 0x5D, 0xA8);
inline const engine::Color kGold = engine::Color::bytes(0xF5, 0xC5, 0x42);
inline const engine::Color kText = engine::Color::white();
inline const engine::Color kTextSecondary = engine::Color::bytes(0xB8, 0xC4, 0xD6);
inline const engine::Color kGood = engine::Color::bytes(0x4C, 0xD9, 0x64);

inline constexpr int kTitle = 64, kButton = 48, kBody = 40, kSmall = 32;

}  // namespace scenes::match_style
