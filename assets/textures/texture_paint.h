#pragma once
// Small tools for painting textures in code: every texel is the colour that a function of
// its centre's (u, v) gives, with u and v from 0 to 1 (v up, as textures are stored).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace assets::textures {

using Shader = std::function<engine::Color(float u, float v)>;

engine::TexturePtr paint(int width, int height, const std::string& name, const Shader& shader);

// A repeatable pseudo-random value from 0 to 1 for a lattice point.
float hashNoise(int x, int y, uint32_t seed);
// `base` lightened or darkened by up to `amount` with fine grain.
engine::Color grain(engine::Color base, float u, float v, float amount, uint32_t seed, int cells = 64);
engine::Color mix(engine::Color a, engine::Color b, float t);
// 0 outside, 1 inside, with a soft edge about `soft` wide (in the same units).
float coverage(float signedDistance, float soft);
bool insidePolygon(engine::Vector2 p, const std::vector<engine::Vector2>& polygon);
float distanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);

// Signed distances to shapes, negative inside: join shapes with min, cut with max.
float circleDistance(engine::Vector2 p, engine::Vector2 centre, float radius);
// A box from `low` to `high` whose corners are rounded by `radius`.
float boxDistance(engine::Vector2 p, engine::Vector2 low, engine::Vector2 high, float radius = 0);
float polygonDistance(engine::Vector2 p, const std::vector<engine::Vector2>& polygon);
// `above` laid over `below`, both with straight alpha.
engine::Color over(engine::Color below, engine::Color above);
// Lays a shape of one colour over `canvas`, its edge smoothed over `soft`.
void layer(engine::Color& canvas, float signedDistance, engine::Color colour, float soft);

}  // namespace assets::textures
