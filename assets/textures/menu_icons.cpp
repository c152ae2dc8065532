/*
 * Builds each menu icon from a short list of flat shapes. layersFor turns the icon into layers,
 * each a distance function and a colour, and makeMenuIcon evaluates them in list order at each
 * point, blending later shapes over earlier ones. Coordinates run from 0 to 1 with y growing
 * upwards. Within a layer, std::min joins shapes, std::max keeps only their overlap, and a negated
 * distance cuts a hole.
 */
#include "assets/textures/menu_icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

const char* menuIconName(MenuIcon icon) {
  // There is no default, so a compiler that warns about unhandled enum values can point out a new
  // icon without a name.
  switch (icon) {
    case MenuIcon::Coach: return "entrenador";
    case MenuIcon::Fans: return "aficion";
    case MenuIcon::Contract: return "contrato";
    case MenuIcon::Gift: return "regalo";
    case MenuIcon::Video: return "video";
    case MenuIcon::Gear: return "opciones";
    case MenuIcon::Back: return "atras";
    case MenuIcon::Arrow: return "flecha";
    case MenuIcon::Trainer: return "mister";
  }
  return "";
}

namespace {

const Color kWhite = Color::white();
const Color kGold = Color::bytes(245, 197, 66);
const Color kGoldDark = Color::bytes(196, 146, 30);
const Color kGreen = Color::bytes(76, 217, 100);
const Color kRed = Color::bytes(255, 90, 95);
const Color kBlue = Color::bytes(90, 150, 235);
const Color kSkin = Color::bytes(240, 200, 160);

// A picture as layers painted in order: each layer is a shape (its signed distance, below 0
// inside) and a colour.
struct Layer {
  std::function<float(Vector2)> distance;
  Color color;
};

float circle(Vector2 p, Vector2 c, float r) { return std::hypot(p.x - c.x, p.y - c.y) - r; }
// The box is shrunk by round and the distance then reduced by it, so lo and hi stay the outer
// edges and only the corners are cut. Keep round within half the shorter side. Beyond a corner the
// hypot term gives the distance; inside, the larger of the two negative values does, so the middle
// of a box 0.4 by 0.05 gives -0.025.
float box(Vector2 p, Vector2 lo, Vector2 hi, float round = 0) {
  const float qx = std::abs(p.x - (lo.x + hi.x) / 2) - ((hi.x - lo.x) / 2 - round);
  const float qy = std::abs(p.y - (lo.y + hi.y) / 2) - ((hi.y - lo.y) / 2 - round);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}
// The width counts from the middle line, so 0.07 draws a stroke 0.14 thick, with round ends.
float segment(Vector2 p, Vector2 a, Vector2 b, float width) { return distanceToSegment(p, a, b) - width; }
// The nearest edge gives the distance and insidePolygon its sign. The modulo joins the last point
// to the first, so a caller lists each corner once.
float polygon(Vector2 p, const std::vector<Vector2>& points) {
  float d = 1e9f;
  for (size_t i = 0; i < points.size(); ++i)
    d = std::min(d, distanceToSegment(p, points[i], points[(i + 1) % points.size()]));
  return insidePolygon(p, points) ? -d : d;
}

std::vector<Layer> layersFor(MenuIcon icon) {
  using P = Vector2;
  switch (icon) {
    case MenuIcon::Trainer:  // the coach's face and shoulders
      return {{[](P p) {
                 return circle(p, {0.5f, 0.66f}, 0.2f);
               },
               kSkin},
              {[](P p) {
                 // Keeps only the part of the large circle above y 0.36, which gives the shoulders
                 // a flat lower edge.
                 return std::max(circle(p, {0.5f, 0.05f}, 0.42f), 0.36f - p.y);
               },
               kBlue}};
    case MenuIcon::Coach:  // a whistle
      return {{[](P p) {
                 return circle(p, {0.4f, 0.42f}, 0.28f);
               },
               kGold},
              {[](P p) {
                 return box(p, {0.4f, 0.5f}, {0.92f, 0.7f}, 0.03f);
               },
               kGold},
              {[](P p) {
                 return circle(p, {0.4f, 0.42f}, 0.1f);
               },
               kGoldDark},
              {[](P p) {
                 return segment(p, {0.2f, 0.7f}, {0.1f, 0.92f}, 0.03f);
               },
               kWhite}};
    case MenuIcon::Fans:  // a heart
      return {{[](P p) {
                 return std::min({circle(p, {0.33f, 0.62f}, 0.2f), circle(p, {0.67f, 0.62f}, 0.2f),
                                  polygon(p, {{0.15f, 0.55f}, {0.85f, 0.55f}, {0.5f, 0.12f}})});
               },
               kRed},
              {[](P p) {
                 return circle(p, {0.3f, 0.67f}, 0.06f);
               },
               Color::bytes(255, 170, 170)}};
    case MenuIcon::Contract:  // a signed sheet
      return {{[](P p) {
                 return box(p, {0.2f, 0.06f}, {0.8f, 0.94f}, 0.03f);
               },
               kWhite},
              {[](P p) {
                 return box(p, {0.3f, 0.72f}, {0.7f, 0.77f});
               },
               Color::bytes(107, 122, 144)},
              {[](P p) {
                 return box(p, {0.3f, 0.6f}, {0.7f, 0.65f});
               },
               Color::bytes(107, 122, 144)},
              {[](P p) {
                 return box(p, {0.3f, 0.48f}, {0.6f, 0.53f});
               },
               Color::bytes(107, 122, 144)},
              {[](P p) {
                 return segment(p, {0.32f, 0.22f}, {0.68f, 0.28f}, 0.025f);
               },
               kBlue},
              {[](P p) {
                 // Comes last so that the seal lies over the end of the signature.
                 return circle(p, {0.7f, 0.18f}, 0.1f);
               },
               kGold}};
    case MenuIcon::Gift:
      return {{[](P p) {
                 return box(p, {0.14f, 0.08f}, {0.86f, 0.62f}, 0.03f);
               },
               kRed},
              {[](P p) {
                 // The lid overlaps the box from y 0.56 to 0.62, and the ribbon that follows
                 // crosses both.
                 return box(p, {0.08f, 0.56f}, {0.92f, 0.72f}, 0.03f);
               },
               Color::bytes(230, 70, 75)},
              {[](P p) {
                 return box(p, {0.44f, 0.08f}, {0.56f, 0.72f});
               },
               kGold},
              {[](P p) {
                 return std::min(circle(p, {0.38f, 0.8f}, 0.1f), circle(p, {0.62f, 0.8f}, 0.1f));
               },
               kGold}};
    case MenuIcon::Video:
      return {{[](P p) {
                 return box(p, {0.08f, 0.2f}, {0.92f, 0.8f}, 0.06f);
               },
               kWhite},
              {[](P p) {
                 return polygon(p, {{0.4f, 0.32f}, {0.4f, 0.68f}, {0.68f, 0.5f}});
               },
               kGreen}};
    case MenuIcon::Gear:
      return {{[](P p) {
                 const float a = std::atan2(p.y - 0.5f, p.x - 0.5f);
                 // The cosine peaks eight times a turn, giving eight teeth: at angle 0 it is 1 and
                 // the radius 0.44, at 22.5 degrees it is -1 and the radius 0.34.
                 const float r = 0.34f + (std::cos(a * 8) > 0.2f ? 0.1f : 0.0f);
                 // The negated inner circle cuts the hole, so the background shows through the
                 // middle.
                 return std::max(circle(p, {0.5f, 0.5f}, r), -circle(p, {0.5f, 0.5f}, 0.13f));
               },
               kWhite}};
    case MenuIcon::Back:
      return {{[](P p) {
                 return std::min({segment(p, {0.2f, 0.5f}, {0.82f, 0.5f}, 0.07f),
                                  segment(p, {0.2f, 0.5f}, {0.48f, 0.78f}, 0.07f),
                                  segment(p, {0.2f, 0.5f}, {0.48f, 0.22f}, 0.07f)});
               },
               kWhite}};
    case MenuIcon::Arrow:  // pointing down
      return {{[](P p) {
                 // The shaft reaches down to y 0.45, below the head's top edge at 0.5, so no seam
                 // shows between the two layers.
                 return box(p, {0.38f, 0.45f}, {0.62f, 0.95f}, 0.03f);
               },
               kGold},
              {[](P p) {
                 return polygon(p, {{0.12f, 0.5f}, {0.88f, 0.5f}, {0.5f, 0.05f}});
               },
               kGold}};
  }
  // Reached only by a value outside the enum; with no layers the icon comes out wholly clear.
  return {};
}

}  // namespace

engine::TexturePtr makeMenuIcon(MenuIcon icon, int size, const std::string& name) {
  const std::vector<Layer> layers = layersFor(icon);
  // One texel in (u, v) units, used as the width of the soft edge; the max avoids a division by
  // zero.
  const float texel = 1.0f / std::max(size, 1);
  // The lambda holds layers by reference, so it may run only while this call is in progress.
  return paint(size, size, name.empty() ? menuIconName(icon) : name, [&layers, texel](float u, float v) {
    Color out = Color::clear();
    for (const Layer& layer : layers) {
      const float a = coverage(layer.distance({u, v}), texel) * layer.color.a;
      // At a 0 the blend below would leave the colour as it was, so the layer can be passed over.
      if (a <= 0) continue;
      out = Color{layer.color.r * a + out.r * (1 - a), layer.color.g * a + out.g * (1 - a),
                  layer.color.b * a + out.b * (1 - a), a + out.a * (1 - a)};
    }
    return out;
  });
}

}  // namespace assets::textures
