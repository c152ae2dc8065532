#include "assets/textures/pitch_texture.h"

#include <algorithm>
#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

namespace {

constexpr float kLine = 0.12f;  // line width in metres

// Distance in metres from (x, z) to the nearest painted line.
float lineDistance(float x, float z) {
  struct Segment {
    Vector2 a, b;
  };
  const float hw = kPitchHalfWidth, aw = kAreaHalfWidth, ad = -kAreaDepth;
  const float gw = kGoalAreaHalfWidth, gd = -kGoalAreaDepth;
  const Segment segments[] = {
      {{-hw, 0}, {hw, 0}},  // goal line
      {{-hw, 0}, {-hw, kHalfwayZ}},
      {{hw, 0}, {hw, kHalfwayZ}},           // touchlines
      {{-hw, kHalfwayZ}, {hw, kHalfwayZ}},  // halfway line
      {{-aw, 0}, {-aw, ad}},
      {{aw, 0}, {aw, ad}},
      {{-aw, ad}, {aw, ad}},  // penalty area
      {{-gw, 0}, {-gw, gd}},
      {{gw, 0}, {gw, gd}},
      {{-gw, gd}, {gw, gd}},  // goal area
  };
  float d = 1e9f;
  for (auto& s : segments) d = std::min(d, distanceToSegment({x, z}, s.a, s.b));
  // The arc outside the penalty area, around the spot.
  float spot = std::sqrt(x * x + (z - kPenaltySpotZ) * (z - kPenaltySpotZ));
  if (z < ad) d = std::min(d, std::fabs(spot - kArcRadius));
  d = std::min(d, std::max(spot - 0.11f, 0.0f));
  // The centre circle, of which this half shows one side.
  float centre = std::sqrt(x * x + (z - kHalfwayZ) * (z - kHalfwayZ));
  if (z > kHalfwayZ) d = std::min(d, std::fabs(centre - kCentreCircleRadius));
  return d;
}

}  // namespace

engine::TexturePtr makePitchTexture(const std::string& name, int size) {
  const Color light = Color::bytes(76, 160, 70), dark = Color::bytes(64, 142, 60);
  // A metre of the pitch spans this many texels; the lines get a soft edge of one texel.
  const float texel = (kPitchMaxX - kPitchMinX) / size;
  return paint(size, size, name, [=](float u, float v) {
    float x = kPitchMinX + u * (kPitchMaxX - kPitchMinX);
    float z = kPitchMinZ + v * (kPitchMaxZ - kPitchMinZ);
    bool stripe = static_cast<int>(std::floor(z / 4.3f)) % 2 == 0;
    Color grass = grain(stripe ? light : dark, u, v, 0.05f, 21, 256);
    bool inField = std::fabs(x) <= kPitchHalfWidth + kLine && z <= kLine && z >= kHalfwayZ - kLine;
    if (!inField) grass = mix(grass, Color::bytes(50, 110, 50), 0.5f);
    // Lines thinner than a texel would flicker in and out, so they keep a texel and a half.
    float halfWidth = std::max(kLine / 2, texel * 0.75f);
    float paintAmount = coverage(lineDistance(x, z) - halfWidth, texel);
    return mix(grass, Color::bytes(240, 240, 235), paintAmount);
  });
}

}  // namespace assets::textures
