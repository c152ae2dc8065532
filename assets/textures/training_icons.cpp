/*
 * Paints the small training icons by stacking signed-distance shapes over a clear colour, one
 * switch case per icon. makeTrainingIcon calls paintIcon once per texel centre and labels the
 * texture with trainingIconName. Later layers cover earlier ones, so dark outlines come first and
 * lighter fills follow.
 */
#include "assets/textures/training_icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

const char* trainingIconName(TrainingIcon icon) {
  switch (icon) {
    case TrainingIcon::Pase: return "pase";
    case TrainingIcon::Crono: return "crono";
    case TrainingIcon::Meta: return "meta";
    case TrainingIcon::Dedo: return "dedo";
    case TrainingIcon::EstrellaApagada: return "estrella_apagada";
  }
  // Reached only by a value outside the listed ones, which gets an empty name.
  return "";
}

namespace {

const Color kWhite = Color::white();
const Color kShade = Color::bytes(206, 214, 226);
const Color kInk = Color::bytes(34, 38, 46);
const Color kGold = Color::bytes(245, 197, 66);
const Color kGreen = Color::bytes(76, 217, 100);
const Color kSkin = Color::bytes(240, 200, 160);
const Color kSkinShade = Color::bytes(214, 168, 128);

Color paintIcon(TrainingIcon icon, Vector2 p, float soft) {
  Color c = Color::clear();
  switch (icon) {
    case TrainingIcon::Pase: {
      // A small ball low on the left and a curved arrow rising to the right.
      layer(c, circleDistance(p, {0.24f, 0.26f}, 0.17f), kInk, soft);
      // A white disc 0.03 smaller than the dark one leaves an even outline around the ball.
      layer(c, circleDistance(p, {0.24f, 0.26f}, 0.14f), kWhite, soft);
      layer(c, circleDistance(p, {0.24f, 0.26f}, 0.05f), kInk, soft);
      // A ring 0.09 wide, cut to y over 0.3 and x over 0.28, so only the upper sweep remains.
      const float arc =
          std::max(std::fabs(circleDistance(p, {0.62f, 0.18f}, 0.42f)) - 0.045f, std::max(0.3f - p.y, 0.28f - p.x));
      layer(c, std::min(arc, polygonDistance(p, {{0.9f, 0.62f}, {0.98f, 0.34f}, {0.74f, 0.44f}})), kGreen, soft);
      break;
    }
    case TrainingIcon::Crono: {
      layer(c, boxDistance(p, {0.42f, 0.8f}, {0.58f, 0.94f}, 0.02f), kShade, soft);
      layer(c, circleDistance(p, {0.5f, 0.44f}, 0.4f), kShade, soft);
      layer(c, circleDistance(p, {0.5f, 0.44f}, 0.32f), kWhite, soft);
      // Both hands share one distance, and taking off 0.035 gives them a thickness of 0.07 with
      // round ends.
      layer(c,
            std::min(distanceToSegment(p, {0.5f, 0.44f}, {0.5f, 0.68f}),
                     distanceToSegment(p, {0.5f, 0.44f}, {0.66f, 0.36f})) -
                0.035f,
            kInk, soft);
      layer(c, circleDistance(p, {0.5f, 0.44f}, 0.05f), kGold, soft);
      break;
    }
    case TrainingIcon::Meta: {
      // A chequered flag on its pole.
      layer(c, boxDistance(p, {0.16f, 0.04f}, {0.23f, 0.96f}, 0.02f), kShade, soft);
      const float flag = boxDistance(p, {0.23f, 0.5f}, {0.9f, 0.92f}, 0.02f);
      layer(c, flag, kWhite, soft);
      // The flag is 0.67 by 0.42, so these steps give four columns and three rows. floor, unlike a
      // plain cast, does not merge the cells on either side of zero.
      const int cx = static_cast<int>(std::floor((p.x - 0.23f) / 0.1675f)),
                cy = static_cast<int>(std::floor((p.y - 0.5f) / 0.14f));
      // Cell (0, 0), at the lower left, is dark. Using the flag's own distance stops the checks at
      // its outline.
      if ((cx + cy) % 2 == 0) layer(c, flag, kInk, soft);
      break;
    }
    case TrainingIcon::Dedo: {
      // A hand seen from the back, its index finger pointing up: the touch is at the tip.
      const float finger = boxDistance(p, {0.38f, 0.3f}, {0.56f, 0.96f}, 0.09f);
      const float fist = boxDistance(p, {0.3f, 0.04f}, {0.82f, 0.48f}, 0.14f);
      layer(c, std::min(finger, fist), kSkinShade, soft);
      // Adding 0.025 shrinks the joined outline, so the darker skin stays visible as a rim of that
      // width.
      layer(c, std::min(finger, fist) + 0.025f, kSkin, soft);
      layer(c, boxDistance(p, {0.42f, 0.8f}, {0.52f, 0.92f}, 0.04f), kWhite, soft);
      break;
    }
    case TrainingIcon::EstrellaApagada: {
      std::vector<Vector2> points;
      for (int i = 0; i < 10; ++i) {
        // Angles in radians: a quarter turn to start at the top, then 36 degrees per point. Point
        // 0 is the tip at (0.5, 0.95).
        const float a = 1.5707964f + i * 0.62831855f, r = i % 2 == 0 ? 0.47f : 0.2f;
        points.push_back({0.5f + std::cos(a) * r, 0.48f + std::sin(a) * r});
      }
      const float d = polygonDistance(p, points);
      layer(c, d, Color::bytes(58, 78, 110), soft);
      // The same star drawn 0.04 further in, leaving the first colour as a border.
      layer(c, d + 0.04f, Color::bytes(40, 58, 88), soft);
      break;
    }
  }
  return c;
}

}  // namespace

engine::TexturePtr makeTrainingIcon(TrainingIcon icon, int size) {
  // Edges blend over one texel; the max guards against a size of 0.
  const float soft = 1.0f / std::max(size, 1);
  return paint(size, size, trainingIconName(icon), [=](float u, float v) { return paintIcon(icon, {u, v}, soft); });
}

}  // namespace assets::textures
