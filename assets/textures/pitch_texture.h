#pragma once
// The grass of the half pitch under attack, with its lines: touchlines, the goal line, the
// penalty and goal areas, the penalty spot and arc, the halfway line and the centre circle.
// The texture covers x from kPitchMinX to kPitchMaxX and z from kPitchMinZ to kPitchMaxZ
// in pitch metres (goal line at z 0, the goal's centre at x 0), u along x and v along z.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

inline constexpr float kPitchHalfWidth = 34;
inline constexpr float kPitchMinX = -37, kPitchMaxX = 37;
inline constexpr float kPitchMinZ = -55.5f, kPitchMaxZ = 3;

engine::TexturePtr makePitchTexture(const std::string& name, int size = 1024);

}  // namespace assets::textures
