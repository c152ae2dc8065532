/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included. Values
 * outside 0 to 1 are kept as they are until rgba32 clamps them for packing.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

// A colour with channels from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 0..255 channels.
  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Alpha is blended like the other channels: halfway from clear() to red() is {0.5, 0, 0, 0.5}.
  static Color lerp(Color x, Color y, float t) {
    t = clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;

  // Packed as 0xAABBGGRR, the byte order of an RGBA pixel in memory.
  uint32_t rgba32() const {
    // Clamping first keeps a channel within its 8 bits, so it can't spill into its neighbour. With
    // the rounding, {1, 0.5, 0, 1} packs to 0xFF0080FF, as 127.5 becomes 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0f)); };
    return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
  }
};

}  // namespace engine
