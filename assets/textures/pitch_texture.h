#pragma once
// The grass of the half pitch under attack, with its lines: touchlines, the goal line, the
// penalty and goal areas, the penalty spot and arc, the halfway line and the centre circle.
// The texture covers x from kPitchMinX to kPitchMaxX and z from kPitchMinZ to kPitchMaxZ
// in pitch metres (goal line at z 0, the goal's centre at x 0), u along x and v along z.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

// A pitch of four fifths of the usual size, as the match's plays are laid out, around a goal of
// the usual size.
inline constexpr float kPitchHalfWidth = 28, kHalfwayZ = -43;
inline constexpr float kAreaHalfWidth = 15.5f, kAreaDepth = 13.5f;
inline constexpr float kGoalAreaHalfWidth = 7.5f, kGoalAreaDepth = 4.5f;
inline constexpr float kPenaltySpotZ = -9, kArcRadius = 7.5f, kCentreCircleRadius = 7.5f;
inline constexpr float kPitchMinX = -31, kPitchMaxX = 31;
inline constexpr float kPitchMinZ = -46, kPitchMaxZ = 3;

engine::TexturePtr makePitchTexture(const std::string& name, int size = 1024);

}  // namespace assets::textures
