#include "assets/textures/icon_textures.h"

#include <cmath>
#include <vector>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::Coin: return "moneda";
    case Icon::Energy: return "energia";
    case Icon::Ball: return "balon";
    case Icon::Star: return "estrella";
    case Icon::Tick: return "tick";
  }
  return "";
}

namespace {

std::vector<Vector2> star(float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    float a = engine::kPi / 2 + i * engine::kPi / 5;
    float r = i % 2 == 0 ? outer : inner;
    points.push_back({0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r});
  }
  return points;
}

Shader shaderFor(Icon icon, float texel) {
  switch (icon) {
    case Icon::Coin:
      return [=](float u, float v) {
        float d = std::hypot(u - 0.5f, v - 0.5f);
        Color gold = Color::bytes(250, 200, 40), rim = Color::bytes(200, 140, 20);
        Color c = d > 0.36f ? rim : gold;
        if (insidePolygon({u, v}, star(0.22f, 0.09f))) c = Color::bytes(255, 235, 140);
        c.a = coverage(d - 0.45f, texel);
        return c;
      };
    case Icon::Energy:
      return [](float u, float v) {
        static const std::vector<Vector2> bolt = {{0.58f, 0.95f}, {0.22f, 0.45f}, {0.47f, 0.45f},
                                                  {0.38f, 0.05f}, {0.8f, 0.58f},  {0.54f, 0.58f}};
        return insidePolygon({u, v}, bolt) ? Color::bytes(255, 220, 40) : Color::clear();
      };
    case Icon::Ball:
      return [=](float u, float v) {
        float d = std::hypot(u - 0.5f, v - 0.5f);
        Color c = Color::white();
        // A pentagon in the middle and five patches around it.
        if (insidePolygon({u, v}, star(0.13f, 0.13f * 0.81f))) c = Color::bytes(30, 30, 30);
        for (int i = 0; i < 5; ++i) {
          float a = engine::kPi / 2 + engine::kPi / 5 + i * 2 * engine::kPi / 5;
          if (std::hypot(u - 0.5f - std::cos(a) * 0.36f, v - 0.5f - std::sin(a) * 0.36f) < 0.09f)
            c = Color::bytes(30, 30, 30);
        }
        if (d > 0.44f) c = Color::bytes(60, 60, 60);
        c.a = coverage(d - 0.47f, texel);
        return c;
      };
    case Icon::Star:
      return [](float u, float v) {
        return insidePolygon({u, v}, star(0.46f, 0.19f)) ? Color::bytes(255, 210, 50) : Color::clear();
      };
    case Icon::Tick:
      return [=](float u, float v) {
        float d = std::min(distanceToSegment({u, v}, {0.15f, 0.5f}, {0.4f, 0.22f}),
                           distanceToSegment({u, v}, {0.4f, 0.22f}, {0.86f, 0.8f}));
        Color c = Color::bytes(60, 200, 80);
        c.a = coverage(d - 0.08f, texel);
        return c;
      };
  }
  return [](float, float) { return Color::clear(); };
}

}  // namespace

engine::TexturePtr makeIcon(Icon icon, int size) {
  return paint(size, size, iconName(icon), shaderFor(icon, 1.0f / std::max(size, 1)));
}

}  // namespace assets::textures
