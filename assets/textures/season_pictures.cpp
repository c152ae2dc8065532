/*
 * Draws the season's pictures in two ways. Most are stacks of flat shapes: layersFor lists
 * distance functions with their colours, and makeSeasonPicture lays them over each other in that
 * order on a clear ground. The stadium photo has no layers; the stadium function works out its
 * colour point by point, with later steps painting over earlier ones. In both, coordinates run
 * from 0 to 1 with y or v growing upwards, so the order of layers and steps decides what stands in
 * front.
 */
#include "assets/textures/season_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

const char* seasonPictureName(SeasonPicture picture) {
  switch (picture) {
    case SeasonPicture::Briefcase: return "maletin";
    case SeasonPicture::Sponsor: return "patrocinio";
    case SeasonPicture::Party: return "evento_social";
    case SeasonPicture::Microphone: return "entrevista";
    case SeasonPicture::Cone: return "entreno_extra";
    case SeasonPicture::Banknote: return "billete";
    case SeasonPicture::StadiumPhoto: return "foto_estadio";
  }
  return "";
}

namespace {

const Color kWhite = Color::white();
const Color kLight = Color::bytes(226, 232, 240);
const Color kGrey = Color::bytes(150, 160, 175);
const Color kDark = Color::bytes(60, 66, 80);
const Color kGold = Color::bytes(245, 197, 66);
const Color kGoldDark = Color::bytes(196, 146, 30);
// Darker than the menu icons' kGreen, as kBlue is than theirs; the unnamed namespaces keep the two
// sets apart.
const Color kGreen = Color::bytes(46, 158, 79);
const Color kGreenLight = Color::bytes(120, 210, 140);
const Color kBlue = Color::bytes(47, 93, 168);
const Color kOrange = Color::bytes(245, 130, 40);

// The distance is below 0 inside the shape, and std::min, std::max and negation combine shapes on
// that rule.
struct Layer {
  std::function<float(Vector2)> distance;
  Color color;
};

// The width is half the stroke's thickness: 0.06 draws the microphone's handle 0.12 thick.
float segment(Vector2 p, Vector2 a, Vector2 b, float width) { return distanceToSegment(p, a, b) - width; }

std::vector<Layer> layersFor(SeasonPicture picture) {
  using P = Vector2;
  switch (picture) {
    case SeasonPicture::Briefcase:  // light tones: the panel shows it tinted black on white
      return {{[](P p) {
                 // The smaller box is cut out of the larger to leave a handle; its foot, from y
                 // 0.62 to 0.66, is then hidden by the case painted next.
                 return std::max(boxDistance(p, {0.36f, 0.62f}, {0.64f, 0.8f}, 0.05f),
                                 -boxDistance(p, {0.42f, 0.62f}, {0.58f, 0.74f}, 0.02f));
               },
               kLight},
              {[](P p) {
                 return boxDistance(p, {0.1f, 0.16f}, {0.9f, 0.66f}, 0.06f);
               },
               kWhite},
              {[](P p) {
                 return boxDistance(p, {0.1f, 0.44f}, {0.9f, 0.48f});
               },
               kGrey},
              {[](P p) {
                 // Both clasps follow the strap in the list, so they lie on top of it.
                 return boxDistance(p, {0.26f, 0.4f}, {0.34f, 0.52f}, 0.02f);
               },
               kGrey},
              {[](P p) {
                 return boxDistance(p, {0.66f, 0.4f}, {0.74f, 0.52f}, 0.02f);
               },
               kGrey}};
    case SeasonPicture::Sponsor:  // a shirt with the sponsor's band, drawn 1 / 0.7 wide
      return {{[](P p) {
                 // Squeezing x towards the middle before measuring makes the shape wider on the
                 // picture: the body's side at q.x 0.7 lands at p.x 0.79. The later layers need
                 // the same squeeze, or the band, badge and collar would no longer line up with
                 // the shirt.
                 const P q{(p.x - 0.5f) * 0.7f + 0.5f, p.y};
                 return polygonDistance(q, {{0.3f, 0.1f},
                                            {0.7f, 0.1f},
                                            {0.7f, 0.56f},
                                            {0.84f, 0.5f},
                                            {0.94f, 0.7f},
                                            {0.66f, 0.88f},
                                            {0.34f, 0.88f},
                                            {0.06f, 0.7f},
                                            {0.16f, 0.5f},
                                            {0.3f, 0.56f}});
               },
               kWhite},
              {[](P p) {
                 return boxDistance({(p.x - 0.5f) * 0.7f + 0.5f, p.y}, {0.3f, 0.4f}, {0.7f, 0.56f});
               },
               kGold},
              {[](P p) {
                 return circleDistance({(p.x - 0.5f) * 0.7f + 0.5f, p.y}, {0.5f, 0.48f}, 0.05f);
               },
               kGoldDark},
              {[](P p) {
                 return boxDistance({(p.x - 0.5f) * 0.7f + 0.5f, p.y}, {0.44f, 0.84f}, {0.56f, 0.88f});
               },
               kGrey}};
    case SeasonPicture::Party:  // two glasses clinking, drawn 1 / 0.8 wide
      return {{[](P p) {
                 // The same squeeze as the shirt's, with 0.8: the left glass's rim at q.x 0.18
                 // lands at p.x 0.1. The three layers must share the factor to stay together.
                 const P q{(p.x - 0.5f) * 0.8f + 0.5f, p.y};
                 return std::min(polygonDistance(q, {{0.18f, 0.86f}, {0.4f, 0.9f}, {0.38f, 0.52f}, {0.26f, 0.5f}}),
                                 polygonDistance(q, {{0.6f, 0.9f}, {0.82f, 0.86f}, {0.74f, 0.5f}, {0.62f, 0.52f}}));
               },
               kGold},
              {[](P p) {
                 const P q{(p.x - 0.5f) * 0.8f + 0.5f, p.y};
                 // The stems start at y 0.5, at the foot of the bowls, and end just above the
                 // bases at 0.14, so each glass reads as one piece.
                 return std::min({segment(q, {0.32f, 0.5f}, {0.3f, 0.16f}, 0.02f),
                                  segment(q, {0.68f, 0.5f}, {0.7f, 0.16f}, 0.02f),
                                  segment(q, {0.2f, 0.14f}, {0.4f, 0.14f}, 0.025f),
                                  segment(q, {0.6f, 0.14f}, {0.8f, 0.14f}, 0.025f)});
               },
               kLight},
              {[](P p) {
                 const P q{(p.x - 0.5f) * 0.8f + 0.5f, p.y};
                 return std::min({circleDistance(q, {0.5f, 0.95f}, 0.025f), circleDistance(q, {0.44f, 0.9f}, 0.018f),
                                  circleDistance(q, {0.56f, 0.88f}, 0.018f)});
               },
               kWhite}};
    case SeasonPicture::Microphone:
      return {{[](P p) {
                 return segment(p, {0.5f, 0.52f}, {0.5f, 0.1f}, 0.06f);
               },
               kDark},
              {[](P p) {
                 return boxDistance(p, {0.36f, 0.38f}, {0.64f, 0.52f}, 0.03f);
               },
               kBlue},
              {[](P p) {
                 // The head reaches down to y 0.48, over the top of the blue block, which ends at
                 // 0.52.
                 return circleDistance(p, {0.5f, 0.68f}, 0.2f);
               },
               kGrey},
              {[](P p) {
                 // A wave over x + y that repeats each 0.1 and is below 0 for four fifths of it.
                 // At x + y 1.15 it is -0.8 and the light tone is painted; at 1.2 it is 0.2, so
                 // the grey below shows as a thin diagonal line.
                 const float grille = std::fabs(std::fmod(p.x * 20 + p.y * 20, 2.0f) - 1) - 0.8f;
                 // The factor 0.05 brings the wave back to roughly the scale of a distance, so
                 // that the lines get an edge about as soft as the circle's. The smaller radius
                 // leaves a grey rim 0.04 wide.
                 return std::max(circleDistance(p, {0.5f, 0.68f}, 0.16f), grille * 0.05f);
               },
               kLight}};
    case SeasonPicture::Cone:
      return {{[](P p) {
                 return polygonDistance(p, {{0.22f, 0.16f}, {0.78f, 0.16f}, {0.56f, 0.9f}, {0.44f, 0.9f}});
               },
               kOrange},
              {[](P p) {
                 // Overlaps the cone with the rows from y 0.43 to 0.57, so the white band ends on
                 // the sloping sides. The points must match the orange layer's.
                 return std::max(polygonDistance(p, {{0.22f, 0.16f}, {0.78f, 0.16f}, {0.56f, 0.9f}, {0.44f, 0.9f}}),
                                 std::fabs(p.y - 0.5f) - 0.07f);
               },
               kWhite},
              {[](P p) {
                 return boxDistance(p, {0.1f, 0.08f}, {0.9f, 0.18f}, 0.03f);
               },
               kDark}};
    case SeasonPicture::Banknote:
      return {{[](P p) {
                 return boxDistance(p, {0.06f, 0.24f}, {0.94f, 0.76f}, 0.05f);
               },
               kGreen},
              {[](P p) {
                 // Each shape sits inside the one before and swaps the tone, which leaves a border
                 // here and a ring in the middle.
                 return boxDistance(p, {0.12f, 0.3f}, {0.88f, 0.7f}, 0.03f);
               },
               kGreenLight},
              {[](P p) {
                 return circleDistance(p, {0.5f, 0.5f}, 0.15f);
               },
               kGreen},
              {[](P p) {
                 return circleDistance(p, {0.5f, 0.5f}, 0.09f);
               },
               kGreenLight}};
    // Listed only to complete the switch: makeSeasonPicture paints the photo before it would ask
    // for layers.
    case SeasonPicture::StadiumPhoto: return {};
  }
  return {};
}

// A floodlit ground at night, seen from the stand: sky, the far stand with its crowd, the
// striped pitch with a goal, two floodlights.
Color stadium(float u, float v) {
  // Darkest at the top and lighter downwards: at v 0.62, where the stand begins, the mix is about
  // 0.61.
  Color c = mix(Color::bytes(12, 22, 48), Color::bytes(40, 70, 120), std::clamp((1 - v) * 1.6f, 0.0f, 1.0f));
  if (v < 0.62f) {
    // Cells of 1/120 by 1/60 come out square, as the photo is twice as wide as it is high. The
    // pitch later covers the rows below v 0.4.
    const bool crowd = hashNoise(static_cast<int>(u * 120), static_cast<int>(v * 60), 7) > 0.55f;
    c = crowd ? Color::bytes(200, 60, 60) : Color::bytes(38, 44, 62);
    // Another last argument gives the same cells a separate draw, so pale dots fall on both crowd
    // colours.
    if (hashNoise(static_cast<int>(u * 120), static_cast<int>(v * 60), 11) > 0.9f) c = Color::bytes(235, 235, 245);
  }
  if (v < 0.4f) {
    // The shift grows towards the viewer and slants the stripes: at u 0.25 the band is 2, light,
    // at v 0.4, but 3, dark, at v 0.2.
    const bool stripe = static_cast<int>((u + (0.4f - v) * 0.6f) * 10) % 2 == 0;
    c = grain(stripe ? Color::bytes(40, 140, 60) : Color::bytes(34, 120, 52), u, v, 0.05f, 3);
    if (std::fabs(v - 0.3f) < 0.004f) c = Color::bytes(230, 240, 230);
  }
  // The goal.
  const bool post = (std::fabs(u - 0.35f) < 0.006f || std::fabs(u - 0.65f) < 0.006f) && v > 0.3f && v < 0.46f;
  // Runs across the outer edges of both posts to close the corners.
  const bool bar = std::fabs(v - 0.46f) < 0.006f && u > 0.345f && u < 0.655f;
  if (post || bar) c = kWhite;
  // The floodlights and their glow.
  for (float x : {0.12f, 0.88f}) {
    const float d = std::hypot(u - x, v - 0.88f);
    // The glow is full within about 0.023 of the lamp and fades to nothing at 0.13, where 0.06 /
    // 0.15 equals the 0.4 taken off.
    c = mix(c, Color::bytes(255, 250, 220), std::clamp(0.06f / (d + 0.02f) - 0.4f, 0.0f, 1.0f));
    // Comes after the glow, so the mast stays dark against it.
    if (std::fabs(u - x) < 0.006f && v > 0.62f && v < 0.86f) c = kDark;
  }
  return c;
}

}  // namespace

engine::TexturePtr makeSeasonPicture(SeasonPicture picture, int size) {
  const char* name = seasonPictureName(picture);
  // The default size of 256 gives a photo of 512 by 256.
  if (picture == SeasonPicture::StadiumPhoto) return paint(size * 2, size, name, stadium);
  const std::vector<Layer> layers = layersFor(picture);
  const float texel = 1.0f / std::max(size, 1);
  // The list is borrowed, not copied, so paint has to finish with the lambda before this function
  // returns.
  return paint(size, size, name, [&layers, texel](float u, float v) {
    Color out = Color::clear();
    // The loop variable is l because one called layer would hide the function of that name.
    for (const Layer& l : layers) layer(out, l.distance({u, v}), l.color, texel);
    return out;
  });
}

}  // namespace assets::textures
