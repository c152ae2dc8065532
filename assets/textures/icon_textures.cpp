/*
 * Draws flat icons from signed distances, which are negative inside a shape. For each pixel a
 * painter starts from a clear colour and lays shapes over it from back to front, so the order of
 * the layers decides what covers what. Shapes combine through their distances: min joins two, max
 * keeps their overlap, and a negated distance cuts a shape away. Positions run from 0 to 1 with y
 * upwards, so the same drawing serves any size, and only the softness of the edges depends on the
 * pixel count.
 */
#include "assets/textures/icon_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

// The name serves both as the texture's name and as the last part of its library path, so changing
// one changes the path that loads it. The empty string after the switch answers a value outside
// the enum.
const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::Coin: return "moneda";
    case Icon::Energy: return "energia";
    case Icon::Ball: return "balon";
    case Icon::Star: return "estrella";
    case Icon::Tick: return "tick";
    case Icon::Trophy: return "trofeo";
    case Icon::Drink: return "bebida";
    case Icon::Lock: return "candado";
    case Icon::Player: return "jugador";
    case Icon::Training: return "entrenamiento";
    case Icon::Team: return "equipo";
    case Icon::Shop: return "tienda";
    case Icon::Standings: return "clasificacion";
  }
  return "";
}

namespace {

const Color kGold = Color::bytes(245, 197, 66);
const Color kDarkGold = Color::bytes(201, 142, 26);
const Color kLightGold = Color::bytes(255, 227, 138);
// The hub icons: light enough for a tint to colour them, white where the light falls.
const Color kMenuTone = Color::bytes(214, 222, 234);
const Color kMenuShade = Color::bytes(168, 180, 198);
const Color kMenuLight = Color::white();

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first is an
// outer one straight up, the second an inner one at 126 degrees.
std::vector<Vector2> star(Vector2 centre, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    float a = engine::kPi / 2 + i * engine::kPi / 5;
    float r = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
  }
  return points;
}

// The signed distance to the line through a and b, negative on its side of smaller x:
// cuts a shape's lit left part off as its highlight.
float leftOf(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 normal{b.y - a.y, a.x - b.x};
  const float length = std::hypot(normal.x, normal.y);
  // With a and b on the same spot there is no direction to divide by, so the line is taken as the
  // vertical through a.
  if (length <= 0) return p.x - a.x;
  // Turning the normal towards larger x makes the result independent of the order of a and b. A
  // horizontal line has no such side, and there the order still sets the sign.
  if (normal.x < 0) normal = {-normal.x, -normal.y};
  return ((p.x - a.x) * normal.x + (p.y - a.y) * normal.y) / length;
}

// Head and shoulders, the head's centre at `at`, `s` its scale.
float personDistance(Vector2 p, Vector2 at, float s) {
  const float head = circleDistance(p, at, 0.15f * s);
  // The shoulders are the upper half of a disc, cut level through its centre. They peak 0.19 s
  // below the head's centre and the head ends at 0.15 s, which leaves a gap of 0.04 s between the
  // two.
  const float body = std::max(circleDistance(p, {at.x, at.y - 0.52f * s}, 0.33f * s), at.y - 0.52f * s - p.y);
  return std::min(head, body);
}

// A ring's arc above `fromY`: a lock's shackle, a bag's handle.
float archDistance(Vector2 p, Vector2 centre, float radius, float thickness, float fromY) {
  // The ring reaches half the thickness to either side of the radius, and the second term cuts off
  // what lies below fromY.
  return std::max(std::fabs(circleDistance(p, centre, radius)) - thickness * 0.5f, fromY - p.y);
}

Color paintIcon(Icon icon, Vector2 p, float soft) {
  Color c = Color::clear();
  switch (icon) {
    case Icon::Coin: {
      const Vector2 centre{0.5f, 0.5f};
      layer(c, circleDistance(p, centre, 0.46f), kDarkGold, soft);
      layer(c, circleDistance(p, centre, 0.38f), kGold, soft);
      // Light on the upper left of the face.
      layer(c, std::max(circleDistance(p, centre, 0.38f), -circleDistance(p, {0.54f, 0.46f}, 0.37f)), kLightGold, soft);
      layer(c, polygonDistance(p, star(centre, 0.22f, 0.095f)), kDarkGold, soft);
      break;
    }
    case Icon::Energy: {
      // Static, so the corners are built once and not again for every pixel.
      static const std::vector<Vector2> bolt = {{0.6f, 0.96f},  {0.2f, 0.44f},  {0.46f, 0.44f},
                                                {0.38f, 0.04f}, {0.82f, 0.58f}, {0.55f, 0.58f}};
      const float d = polygonDistance(p, bolt);
      layer(c, d, Color::bytes(255, 200, 40), soft);
      layer(c, std::max(d, leftOf(p, {0.6f, 0.96f}, {0.3f, 0.3f})), Color::bytes(255, 236, 140), soft);
      break;
    }
    case Icon::Ball: {
      const Vector2 centre{0.5f, 0.5f};
      const Color ink = Color::bytes(34, 38, 46);
      // The ink disc is 0.04 wider than the white one laid on it, and that rim is the ball's
      // outline.
      layer(c, circleDistance(p, centre, 0.47f), ink, soft);
      layer(c, circleDistance(p, centre, 0.43f), Color::white(), soft);
      // Shade on the lower right, the ball's one change of light.
      layer(c, std::max(circleDistance(p, centre, 0.43f), -circleDistance(p, {0.44f, 0.56f}, 0.42f)),
            Color::bytes(206, 214, 226), soft);
      // An inner radius of 0.81 of the outer, close to the cosine of 36 degrees, puts the inner
      // corners on the straight edges between the outer ones, so the star becomes a regular
      // pentagon.
      layer(c, polygonDistance(p, star(centre, 0.14f, 0.14f * 0.81f)), ink, soft);
      for (int i = 0; i < 5; ++i) {
        // Starts at 126 degrees, halfway between two corners of the pentagon, so each patch faces
        // one of its edges.
        const float a = engine::kPi / 2 + engine::kPi / 5 + i * 2 * engine::kPi / 5;
        const Vector2 patch{0.5f + std::cos(a) * 0.42f, 0.5f + std::sin(a) * 0.42f};
        // A patch reaches out to 0.54 from the ball's centre, so it is clipped to the white disc.
        layer(c, std::max(circleDistance(p, patch, 0.12f), circleDistance(p, centre, 0.43f)), ink, soft);
      }
      break;
    }
    case Icon::Star: {
      const float d = polygonDistance(p, star({0.5f, 0.48f}, 0.47f, 0.2f));
      layer(c, d, kGold, soft);
      layer(c, std::max(d, p.x - 0.5f), kLightGold, soft);
      break;
    }
    case Icon::Tick: {
      // Two strokes that meet at (0.4, 0.22); taking 0.085 off the distance makes them 0.17 thick
      // with round ends.
      const float d = std::min(distanceToSegment(p, {0.14f, 0.5f}, {0.4f, 0.22f}),
                               distanceToSegment(p, {0.4f, 0.22f}, {0.87f, 0.8f})) -
                      0.085f;
      layer(c, d, Color::bytes(76, 217, 100), soft);
      layer(c, std::max(d, 0.55f - p.y), Color::bytes(140, 236, 156), soft);
      break;
    }
    case Icon::Trophy: {
      // The disc would reach up to 0.96; cutting it at 0.9 gives the cup a flat rim. Its lowest
      // point, 0.44, lies below the stem's top at 0.46, so the two join without a gap.
      const float bowl = std::max(circleDistance(p, {0.5f, 0.7f}, 0.26f), p.y - 0.9f);
      const float handles = std::min(std::fabs(circleDistance(p, {0.25f, 0.7f}, 0.1f)) - 0.03f,
                                     std::fabs(circleDistance(p, {0.75f, 0.7f}, 0.1f)) - 0.03f);
      const float stem = boxDistance(p, {0.45f, 0.26f}, {0.55f, 0.46f});
      layer(c, std::min({bowl, handles, stem}), kGold, soft);
      layer(c, boxDistance(p, {0.28f, 0.08f}, {0.72f, 0.22f}, 0.03f), kDarkGold, soft);
      layer(c, boxDistance(p, {0.36f, 0.2f}, {0.64f, 0.28f}), kGold, soft);
      layer(c, std::max(bowl, std::max(0.32f - p.x, p.x - 0.4f)), kLightGold, soft);
      break;
    }
    case Icon::Drink: {
      const Color body = Color::bytes(63, 169, 245);
      const float bottle = std::min(boxDistance(p, {0.3f, 0.06f}, {0.7f, 0.68f}, 0.1f),
                                    boxDistance(p, {0.42f, 0.6f}, {0.58f, 0.84f}, 0.03f));
      layer(c, bottle, body, soft);
      layer(c, boxDistance(p, {0.39f, 0.82f}, {0.61f, 0.95f}, 0.03f), Color::bytes(46, 158, 79), soft);
      // The label is the band from y 0.29 to 0.47, kept within the bottle's outline. The streak of
      // light comes after it and so runs across it.
      layer(c, std::max(bottle, std::fabs(p.y - 0.38f) - 0.09f), Color::white(), soft);
      layer(c, std::max(bottle, std::fabs(p.x - 0.38f) - 0.03f), Color::bytes(150, 210, 255), soft);
      break;
    }
    case Icon::Lock: {
      const float body = boxDistance(p, {0.2f, 0.08f}, {0.8f, 0.56f}, 0.08f);
      // The arch spans 0.15 to 0.23 from x 0.5, which is just where the two straight legs stand.
      // The legs run down to 0.5, below the body's top at 0.56, and the body painted next hides
      // their ends.
      layer(c,
            std::min(
                archDistance(p, {0.5f, 0.58f}, 0.19f, 0.08f, 0.58f),
                std::min(boxDistance(p, {0.27f, 0.5f}, {0.35f, 0.6f}), boxDistance(p, {0.65f, 0.5f}, {0.73f, 0.6f}))),
            Color::bytes(184, 196, 214), soft);
      layer(c, body, Color::bytes(138, 151, 171), soft);
      layer(c, std::max(body, 0.44f - p.y), Color::bytes(176, 188, 206), soft);
      layer(c, std::min(circleDistance(p, {0.5f, 0.36f}, 0.06f), boxDistance(p, {0.475f, 0.18f}, {0.525f, 0.36f})),
            Color::bytes(52, 64, 84), soft);
      break;
    }
    case Icon::Player: {
      // The same head as in personDistance at scale 1.3 (0.15 * 1.3 = 0.195), repeated so that the
      // light falls on it alone; the two have to change together.
      const float head = circleDistance(p, {0.5f, 0.7f}, 0.195f);
      layer(c, personDistance(p, {0.5f, 0.7f}, 1.3f), kMenuTone, soft);
      layer(c, std::max(head, -circleDistance(p, {0.55f, 0.65f}, 0.18f)), kMenuLight, soft);
      break;
    }
    case Icon::Training: {
      // A training cone with a band round it.
      const float cone = polygonDistance(p, {{0.44f, 0.92f}, {0.56f, 0.92f}, {0.76f, 0.2f}, {0.24f, 0.2f}});
      layer(c, boxDistance(p, {0.12f, 0.08f}, {0.88f, 0.2f}, 0.03f), kMenuShade, soft);
      layer(c, cone, kMenuTone, soft);
      // The line is the cone's own left edge, so without the shift no point inside would count as
      // left of it; taking off 0.05 lights a strip of that width.
      layer(c, std::max(cone, leftOf(p, {0.44f, 0.92f}, {0.24f, 0.2f}) - 0.05f), kMenuLight, soft);
      layer(c, std::max(cone, std::fabs(p.y - 0.5f) - 0.07f), kMenuShade, soft);
      break;
    }
    case Icon::Team: {
      layer(c, personDistance(p, {0.24f, 0.66f}, 0.85f), kMenuShade, soft);
      layer(c, personDistance(p, {0.76f, 0.66f}, 0.85f), kMenuShade, soft);
      // Painted after the two at the sides, so the larger figure stands in front of them.
      const float front = personDistance(p, {0.5f, 0.6f}, 1.05f);
      layer(c, front, kMenuTone, soft);
      layer(c, std::max(front, p.x - 0.5f), kMenuLight, soft);
      break;
    }
    case Icon::Shop: {
      const float bag = boxDistance(p, {0.18f, 0.08f}, {0.82f, 0.66f}, 0.06f);
      // The handle starts at 0.62, a little under the bag's top at 0.66, and the bag laid over it
      // covers the ends.
      layer(c, archDistance(p, {0.5f, 0.66f}, 0.17f, 0.06f, 0.62f), kMenuShade, soft);
      layer(c, bag, kMenuTone, soft);
      layer(c, std::max(bag, p.x - 0.34f), kMenuLight, soft);
      layer(c, polygonDistance(p, star({0.55f, 0.37f}, 0.14f, 0.06f)), kMenuShade, soft);
      break;
    }
    case Icon::Standings: {
      // A podium, the winner's block in the light.
      layer(c, boxDistance(p, {0.08f, 0.08f}, {0.36f, 0.46f}, 0.02f), kMenuShade, soft);
      layer(c, boxDistance(p, {0.64f, 0.08f}, {0.92f, 0.36f}, 0.02f), kMenuShade, soft);
      layer(c, boxDistance(p, {0.36f, 0.08f}, {0.64f, 0.62f}, 0.02f), kMenuLight, soft);
      // The star's lower points end near 0.68, clear of the winner's block at 0.62.
      layer(c, polygonDistance(p, star({0.5f, 0.8f}, 0.15f, 0.065f)), kMenuTone, soft);
      break;
    }
  }
  return c;
}

}  // namespace

engine::TexturePtr makeIcon(Icon icon, int size) {
  // One pixel in the 0 to 1 range, 1/64 for a size of 64, so edges blur by about the same on
  // screen at any size. The max keeps a size of 0 from dividing by zero.
  const float soft = 1.0f / std::max(size, 1);
  return paint(size, size, iconName(icon), [=](float u, float v) { return paintIcon(icon, {u, v}, soft); });
}

engine::TexturePtr makeBootsIcon(const std::string& name, Color colour, int size) {
  const float soft = 1.0f / std::max(size, 1);
  // Sole and stripe are mixed from the boot's own colour, so a single colour sets the whole icon.
  const Color sole = mix(colour, Color::black(), 0.55f), light = mix(colour, Color::white(), 0.45f);
  // The upper from the heel (left) over the ankle to the toe (right).
  static const std::vector<Vector2> upper = {{0.08f, 0.3f}, {0.08f, 0.7f},  {0.3f, 0.74f},  {0.36f, 0.56f},
                                             {0.62f, 0.5f}, {0.86f, 0.44f}, {0.94f, 0.36f}, {0.94f, 0.3f}};
  return paint(size, size, name, [=](float u, float v) {
    const Vector2 p{u, v};
    Color c = Color::clear();
    // Four studs, whose tops at 0.24 reach into the sole, which begins at 0.2 and is painted over
    // them.
    for (float x : {0.18f, 0.42f, 0.66f, 0.84f})
      layer(c, boxDistance(p, {x - 0.04f, 0.14f}, {x + 0.04f, 0.24f}, 0.02f), sole, soft);
    layer(c, boxDistance(p, {0.06f, 0.2f}, {0.96f, 0.32f}, 0.05f), sole, soft);
    const float d = polygonDistance(p, upper);
    layer(c, d, colour, soft);
    // A light stripe across the side.
    layer(c, std::max(d, std::fabs(p.x - 0.5f - (p.y - 0.4f) * 0.8f) - 0.05f), light, soft);
    return c;
  });
}

}  // namespace assets::textures
