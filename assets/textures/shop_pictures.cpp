/*
 * Paints the shop's items out of signed distances instead of loading images. For each texel a
 * painter starts from a clear colour, picks a case by item number and lays coloured shapes over it
 * from back to front, so the order of the layer calls decides what hides what. Measures are
 * fractions of the picture's side with y pointing up, so a drawing does not depend on the size in
 * texels. The make functions pair a painter with a name and a size, and registerShopPictures hands
 * the library factories that call them later with values they own.
 */
#include "assets/textures/shop_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/textures/body_textures.h"
#include "assets/textures/icon_textures.h"
#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

namespace {

const Color kInk = Color::bytes(34, 38, 46);
const Color kWhite = Color::white();
const Color kSteel = Color::bytes(184, 196, 214);
const Color kSteelDark = Color::bytes(110, 124, 146);
const Color kGold = Color::bytes(245, 197, 66);
const Color kSkin = Color::bytes(238, 196, 160);
const Color kHair = Color::bytes(96, 62, 36);
const Color kHairLight = Color::bytes(150, 104, 62);
const Color kShirt = Color::bytes(47, 93, 168);
const Color kWater = Color::bytes(63, 169, 245);

// Distance helpers in the picture's unit square.
float box(Vector2 p, float x0, float y0, float x1, float y1, float r = 0) {
  // The corner radius is cut down to half the shorter side, so a box 0.08 high with r = 0.04 gets
  // fully round ends.
  return boxDistance(p, {x0, y0}, {x1, y1}, r);
}
float disc(Vector2 p, float x, float y, float r) { return circleDistance(p, {x, y}, r); }
// The stroke is centred on radius r: r = 0.38 with width 0.14 fills the radii from 0.31 to 0.45.
float ring(Vector2 p, float x, float y, float r, float width) { return std::fabs(disc(p, x, y, r)) - width * 0.5f; }
// Taking half the width off the distance to a line gives round ends, which reach width / 2 past a
// and b.
float segment(Vector2 p, Vector2 a, Vector2 b, float width) { return distanceToSegment(p, a, b) - width * 0.5f; }
// The outline closes itself from the last point to the first, and the points may run either way
// round. Calls with a literal list build a new vector for each texel.
float poly(Vector2 p, const std::vector<Vector2>& points) { return polygonDistance(p, points); }
// The part of a shape left of a vertical line: its lit side.
float litLeft(float shape, Vector2 p, float x) { return std::max(shape, p.x - x); }
// max keeps only what lies inside both shapes; y - p.y is negative higher up, so the part over the
// line stays.
float above(float shape, Vector2 p, float y) { return std::max(shape, y - p.y); }
float below(float shape, Vector2 p, float y) { return std::max(shape, p.y - y); }

// The painter is run for each texel's centre with the item number passed through unchanged. Edges
// blend over one and a half texels: at size 160, soft is 1.5 / 160, about 0.0094. The max avoids
// dividing by zero when size is 0.
engine::TexturePtr picture(const std::string& name, int size, Color (*painter)(int, Vector2, float), int which) {
  const float soft = 1.5f / std::max(size, 1);
  return paint(size, size, name, [=](float u, float v) { return painter(which, {u, v}, soft); });
}

// ---- Hair styles on a head -------------------------------------------------------------

constexpr float kHeadX = 0.5f, kHeadY = 0.5f, kHeadR = 0.24f;

// Hair that hugs the skull: a disc set 0.02 higher than the head, cut flat at the height `from`.
// That height is measured in the picture, not from the head's centre, so a larger value moves the
// hairline up. The radius has to exceed the head's 0.24 for the hair to stand out around it.
float cap(Vector2 p, float r, float from) { return above(disc(p, kHeadX, kHeadY + 0.02f, r), p, from); }

// The shared bust is drawn between two sets of hair: parts that hang behind must be laid before
// it, the rest after it in the switch. A style without a case keeps a bare head.
Color paintHair(int style, Vector2 p, float soft) {
  Color c = Color::clear();
  // Behind the head: long hair and the tail.
  if (style == 4) layer(c, box(p, 0.24f, 0.2f, 0.76f, 0.6f, 0.1f), kHair, soft);
  // The tail starts at (0.68, 0.66), inside the cap of radius 0.26 that case 12 lays later, so the
  // cap hides the joint.
  if (style == 12) layer(c, segment(p, {0.68f, 0.66f}, {0.84f, 0.3f}, 0.11f), kHair, soft);
  // Shoulders, neck, ears and face.
  layer(c, box(p, 0.14f, -0.2f, 0.86f, 0.16f, 0.12f), kShirt, soft);
  // The neck runs up to 0.3 while the head's lowest point is 0.26; the overlap is covered by the
  // face and leaves no gap. A little ink in the skin tone sets the neck back in shade.
  layer(c, box(p, 0.43f, 0.12f, 0.57f, 0.3f), mix(kSkin, kInk, 0.12f), soft);
  // Each ear reaches 0.05 from its centre at 0.27 or 0.73, and the head, drawn next, covers the
  // inner part. About 0.04 stays visible on each side.
  layer(c, std::min(disc(p, 0.27f, 0.48f, 0.05f), disc(p, 0.73f, 0.48f, 0.05f)), kSkin, soft);
  layer(c, disc(p, kHeadX, kHeadY, kHeadR), kSkin, soft);
  layer(c, std::min(disc(p, 0.42f, 0.48f, 0.022f), disc(p, 0.58f, 0.48f, 0.022f)), kInk, soft);
  // The mouth is the bottom of a ring: keeping only what is under 0.42 leaves a smiling arc whose
  // lowest edge is at 0.37.
  layer(c, below(above(ring(p, 0.5f, 0.47f, 0.09f, 0.02f), p, 0.0f), p, 0.42f), mix(kSkin, kInk, 0.4f), soft);
  switch (style) {
    case 1: layer(c, cap(p, 0.26f, 0.56f), kHair, soft); break;                     // short
    case 2: layer(c, cap(p, 0.3f, 0.5f), kHair, soft); break;                       // full
    // The strip begins at 0.6, well inside the head, whose top is at 0.74, so it grows out of the
    // scalp instead of floating over it.
    case 3: layer(c, box(p, 0.44f, 0.6f, 0.56f, 0.9f, 0.05f), kHair, soft); break;  // crest
    case 4: layer(c, cap(p, 0.27f, 0.55f), kHair, soft); break;                     // long
    case 5:                                                                         // curls
      for (int i = 0; i < 7; ++i) {
        // The seven curls go from 0.05 to 0.95 of a half turn, or 9 to 171 degrees, in steps of 27
        // degrees. Neighbours are about 0.11 apart and each is 0.16 across, so they overlap into
        // one mass.
        const float a = engine::kPi * (0.05f + i * 0.15f);
        layer(c, disc(p, kHeadX + std::cos(a) * 0.24f, kHeadY + 0.04f + std::sin(a) * 0.24f, 0.08f), kHair, soft);
      }
      // Fills the space between the curls and the forehead, which the discs alone leave partly
      // bare.
      layer(c, cap(p, 0.25f, 0.58f), kHair, soft);
      break;
    case 6:  // bun
      layer(c, disc(p, 0.5f, 0.84f, 0.08f), kHair, soft);
      layer(c, cap(p, 0.26f, 0.56f), kHair, soft);
      break;
    case 7:  // band
      layer(c, cap(p, 0.26f, 0.56f), kHair, soft);
      // Radius 0.262 is a touch more than the hair's 0.26, so the band covers the hair's edge. The
      // two cuts leave a strip from y = 0.6 to 0.66.
      layer(c, below(above(disc(p, kHeadX, kHeadY + 0.02f, 0.262f), p, 0.6f), p, 0.66f), kWhite, soft);
      break;
    case 8: layer(c, box(p, 0.28f, 0.56f, 0.72f, 0.86f, 0.02f), kHair, soft); break;  // flat top
    case 9: layer(c, cap(p, 0.25f, 0.6f), mix(kHair, kSkin, 0.35f), soft); break;     // buzz
    case 10:                                                                          // two tones
      layer(c, cap(p, 0.26f, 0.56f), kHair, soft);
      // The lighter patch must follow the cap, or the cap would paint over it.
      layer(c, box(p, 0.38f, 0.68f, 0.66f, 0.84f, 0.06f), kHairLight, soft);
      break;
    case 11:  // fade
      // Mixing more than half skin into the hair makes the sides look shaved; the full-colour
      // block laid next keeps the top thick.
      layer(c, cap(p, 0.25f, 0.58f), mix(kHair, kSkin, 0.55f), soft);
      layer(c, box(p, 0.33f, 0.64f, 0.67f, 0.84f, 0.08f), kHair, soft);
      break;
    case 12: layer(c, cap(p, 0.26f, 0.55f), kHair, soft); break;  // ponytail
    default: break;
  }
  // Light on the hair's left.
  layer(c, std::max(litLeft(cap(p, 0.3f, 0.62f), p, 0.36f), -disc(p, 0.42f, 0.62f, 0.2f)), Color{1, 1, 1, 0.18f}, soft);
  return c;
}

// ---- Accessories ----------------------------------------------------------------------

Color paintAccessory(int indice, Vector2 p, float soft) {
  // A number with no case leaves the colour clear, so the whole picture comes out empty.
  Color c = Color::clear();
  switch (indice) {
    case 1: {  // wristband
      const float band = box(p, 0.2f, 0.32f, 0.8f, 0.68f, 0.12f);
      layer(c, band, kWhite, soft);
      // The stripe covers y from 0.45 to 0.55. Taking the max with the band's own distance makes
      // it stop at the rounded outline.
      layer(c, std::max(band, std::fabs(p.y - 0.5f) - 0.05f), Color::bytes(192, 57, 43), soft);
      // Black at 12 percent darkens the white and the stripe together, so the stripe shows through
      // the shadow.
      layer(c, box(p, 0.3f, 0.4f, 0.7f, 0.6f, 0.08f), Color{0, 0, 0, 0.12f}, soft);
      break;
    }
    case 2: {  // headband
      // The ring's centre is low, at y = 0.3, and the cut at 0.28 removes the lower half, leaving
      // an arch with its top at 0.75.
      const float arc = below(above(ring(p, 0.5f, 0.3f, 0.38f, 0.14f), p, 0.28f), p, 1.0f);
      layer(c, arc, Color::bytes(230, 60, 60), soft);
      layer(c, std::max(arc, std::fabs(disc(p, 0.5f, 0.3f, 0.38f)) - 0.015f), kWhite, soft);
      break;
    }
    case 3: {  // gloves
      const Color green = Color::bytes(46, 158, 79);
      // Palm, fingers and thumb are gathered into one distance with min before anything is
      // coloured. Laying them one by one would put a soft edge on each part, and the highlight
      // needs the outline of the whole hand.
      float hand = box(p, 0.28f, 0.14f, 0.72f, 0.56f, 0.1f);
      // Finger centres are 0.113 apart and each finger is 0.1 wide, which leaves gaps of 0.013.
      // They start at 0.5, under the palm's top at 0.56, so they join it.
      for (int f = 0; f < 4; ++f)
        hand = std::min(hand, segment(p, {0.33f + f * 0.113f, 0.5f}, {0.33f + f * 0.113f, 0.84f}, 0.1f));
      hand = std::min(hand, segment(p, {0.3f, 0.34f}, {0.14f, 0.56f}, 0.11f));
      layer(c, hand, green, soft);
      layer(c, box(p, 0.26f, 0.08f, 0.74f, 0.2f, 0.04f), kWhite, soft);
      layer(c, litLeft(hand, p, 0.4f), mix(green, kWhite, 0.3f), soft);
      break;
    }
    case 4: {  // knee supports
      const float brace = box(p, 0.3f, 0.08f, 0.7f, 0.92f, 0.16f);
      layer(c, brace, Color::bytes(40, 44, 52), soft);
      layer(c, ring(p, 0.5f, 0.5f, 0.11f, 0.05f), kSteel, soft);
      layer(c, std::min(box(p, 0.3f, 0.22f, 0.7f, 0.26f), box(p, 0.3f, 0.74f, 0.7f, 0.78f)), kSteelDark, soft);
      break;
    }
    case 5: {  // carbon shin guards
      const float shield = poly(p, {{0.28f, 0.9f}, {0.72f, 0.9f}, {0.7f, 0.3f}, {0.5f, 0.08f}, {0.3f, 0.3f}});
      layer(c, shield, Color::bytes(52, 56, 64), soft);
      // A sawtooth from 0 to 1 that repeats 14 times per unit of x + y, giving diagonal bands. At
      // (0.5, 0.5) the sum is 1, the remainder is 0 and the texel is in a light band.
      const float weave = std::fmod(std::fabs(p.x + p.y) * 14.0f, 1.0f);
      // The light bands take the first 35 percent of each repeat. The sawtooth is no true
      // distance: it rises about 20 times as fast as one, so these edges come out nearly hard.
      layer(c, std::max(shield, weave - 0.35f), Color::bytes(88, 94, 106), soft);
      // Adding 0.02 moves the outline inwards, and the absolute value turns it into a line: gold
      // lies between 0.005 and 0.035 inside the shield's edge.
      layer(c, std::fabs(shield + 0.02f) - 0.015f, kGold, soft);
      break;
    }
    case 6: {  // captain's armband
      const float band = box(p, 0.14f, 0.3f, 0.86f, 0.7f, 0.1f);
      layer(c, band, kGold, soft);
      layer(c, litLeft(band, p, 0.3f), Color::bytes(255, 227, 138), soft);
      layer(c, std::max(ring(p, 0.5f, 0.5f, 0.12f, 0.06f), -(p.x - 0.56f)), kInk, soft);
      break;
    }
    default: break;
  }
  return c;
}

// ---- Drinks ---------------------------------------------------------------------------

Color paintDrink(int drink, Vector2 p, float soft) {
  static const Color bodies[] = {Color::bytes(250, 204, 40), Color::bytes(220, 60, 60), Color::bytes(63, 140, 245),
                                 Color::bytes(60, 190, 100)};
  // The clamp keeps the index inside the four colours: a drink of 7 reads entry 3, and the
  // switch's default gives it the same symbol as drink 3.
  const Color body = bodies[std::clamp(drink, 0, 3)];
  Color c = Color::clear();
  // The neck starts at 0.6 and the body ends at 0.68; min melts them into one outline, which the
  // highlight reuses as its limit.
  const float bottle = std::min(box(p, 0.28f, 0.04f, 0.72f, 0.68f, 0.12f), box(p, 0.42f, 0.6f, 0.58f, 0.84f, 0.03f));
  layer(c, bottle, body, soft);
  layer(c, box(p, 0.39f, 0.82f, 0.61f, 0.96f, 0.03f), kInk, soft);
  // The light strip spans x from 0.34 to 0.40. The neck begins at 0.42, so the strip shows on the
  // body only.
  layer(c, std::max(bottle, std::fabs(p.x - 0.37f) - 0.03f), mix(body, kWhite, 0.45f), soft);
  const Vector2 q{p.x, p.y};
  switch (drink) {
    case 0:
      // The bolt's outline bends inwards, which the polygon test allows, so it needs no splitting
      // into convex parts.
      layer(c, poly(q, {{0.54f, 0.58f}, {0.38f, 0.34f}, {0.5f, 0.34f}, {0.46f, 0.14f}, {0.62f, 0.4f}, {0.5f, 0.4f}}),
            kWhite, soft);
      break;
    case 1:
      // The shaft goes up to 0.42, past the arrowhead's base at 0.4, so no seam shows between
      // them.
      layer(c, std::min(poly(q, {{0.5f, 0.58f}, {0.36f, 0.4f}, {0.64f, 0.4f}}), box(q, 0.45f, 0.16f, 0.55f, 0.42f)),
            kWhite, soft);
      break;
    case 2:
      layer(c, ring(q, 0.5f, 0.36f, 0.14f, 0.04f), kWhite, soft);
      layer(c, disc(q, 0.5f, 0.36f, 0.045f), kWhite, soft);
      break;
    default:
      // A heart from two discs and a triangle pointing down. The discs reach 0.505 and 0.495, so
      // they just overlap in the middle.
      layer(c,
            std::min({disc(q, 0.43f, 0.42f, 0.075f), disc(q, 0.57f, 0.42f, 0.075f),
                      poly(q, {{0.36f, 0.39f}, {0.64f, 0.39f}, {0.5f, 0.2f}})}),
            kWhite, soft);
      break;
  }
  return c;
}

// ---- Luxury items ---------------------------------------------------------------------

float wheel(Vector2 p, float x, float y, float r) { return disc(p, x, y, r); }

// Keys 1 to 16 have their own drawings. Key 0 is the gem through the default case, and so is a key
// outside the range, so an unknown item still gets a picture.
Color paintLuxury(int key, Vector2 p, float soft) {
  Color c = Color::clear();
  switch (key) {
    case 1: {  // smartwatch
      layer(c, box(p, 0.38f, 0.04f, 0.62f, 0.96f, 0.08f), kInk, soft);
      const float face = box(p, 0.28f, 0.28f, 0.72f, 0.72f, 0.1f);
      layer(c, face, kSteel, soft);
      layer(c, box(p, 0.33f, 0.33f, 0.67f, 0.67f, 0.07f), Color::bytes(20, 28, 40), soft);
      layer(c, std::min(segment(p, {0.5f, 0.5f}, {0.5f, 0.62f}, 0.03f), segment(p, {0.5f, 0.5f}, {0.59f, 0.5f}, 0.03f)),
            Color::bytes(76, 217, 100), soft);
      break;
    }
    case 2: {  // tablet
      layer(c, box(p, 0.18f, 0.1f, 0.82f, 0.9f, 0.07f), kInk, soft);
      layer(c, box(p, 0.23f, 0.18f, 0.77f, 0.84f, 0.02f), kWater, soft);
      layer(c, disc(p, 0.5f, 0.14f, 0.025f), kSteel, soft);
      // White at 25 percent over the corner of the screen reads as a reflection and lets the
      // screen's colour through.
      layer(c, poly(p, {{0.23f, 0.84f}, {0.48f, 0.84f}, {0.23f, 0.5f}}), Color{1, 1, 1, 0.25f}, soft);
      break;
    }
    case 3: {  // laptop
      layer(c, poly(p, {{0.22f, 0.36f}, {0.78f, 0.36f}, {0.76f, 0.82f}, {0.24f, 0.82f}}), kInk, soft);
      layer(c, box(p, 0.28f, 0.42f, 0.72f, 0.77f, 0.01f), kWater, soft);
      layer(c, poly(p, {{0.08f, 0.2f}, {0.92f, 0.2f}, {0.8f, 0.34f}, {0.2f, 0.34f}}), kSteel, soft);
      layer(c, box(p, 0.4f, 0.24f, 0.6f, 0.28f, 0.02f), kSteelDark, soft);
      break;
    }
    case 4: {  // drone
      const float arms =
          std::min(segment(p, {0.22f, 0.3f}, {0.78f, 0.7f}, 0.06f), segment(p, {0.22f, 0.7f}, {0.78f, 0.3f}, 0.06f));
      layer(c, arms, kSteelDark, soft);
      for (Vector2 rotor : {Vector2{0.2f, 0.7f}, Vector2{0.8f, 0.7f}, Vector2{0.2f, 0.3f}, Vector2{0.8f, 0.3f}})
        layer(c, ring(p, rotor.x, rotor.y, 0.13f, 0.03f), kSteel, soft);
      // The hull is laid after the arms to hide the point where they cross.
      layer(c, box(p, 0.38f, 0.4f, 0.62f, 0.6f, 0.06f), Color::bytes(230, 60, 60), soft);
      layer(c, disc(p, 0.5f, 0.5f, 0.04f), kInk, soft);
      break;
    }
    case 5: {  // scooter
      layer(c, std::min(wheel(p, 0.22f, 0.22f, 0.1f), wheel(p, 0.8f, 0.22f, 0.1f)), kInk, soft);
      layer(c, box(p, 0.2f, 0.26f, 0.74f, 0.34f, 0.04f), Color::bytes(46, 158, 79), soft);
      layer(c, segment(p, {0.74f, 0.3f}, {0.68f, 0.86f}, 0.06f), kSteelDark, soft);
      layer(c, segment(p, {0.58f, 0.86f}, {0.8f, 0.86f}, 0.06f), kInk, soft);
      // The hubs come last because the deck, laid after the tyres, covers the tyres' upper edges.
      layer(c, std::min(disc(p, 0.22f, 0.22f, 0.04f), disc(p, 0.8f, 0.22f, 0.04f)), kSteel, soft);
      break;
    }
    case 6: {  // jacuzzi
      const float tub = box(p, 0.1f, 0.18f, 0.9f, 0.56f, 0.12f);
      layer(c, tub, kWhite, soft);
      layer(c, box(p, 0.16f, 0.44f, 0.84f, 0.56f, 0.05f), kWater, soft);
      for (Vector2 bubble : {Vector2{0.3f, 0.68f}, Vector2{0.46f, 0.78f}, Vector2{0.62f, 0.7f}, Vector2{0.72f, 0.84f}})
        layer(c, ring(p, bubble.x, bubble.y, 0.045f, 0.02f), kWater, soft);
      layer(c, box(p, 0.1f, 0.18f, 0.9f, 0.26f, 0.04f), kSteel, soft);
      break;
    }
    case 7: {  // sports car
      const Color red = Color::bytes(220, 40, 40);
      // The outline is kept in a variable because the stripe along the side is cut from it further
      // on.
      const float body = poly(p, {{0.04f, 0.26f},
                                  {0.96f, 0.26f},
                                  {0.94f, 0.42f},
                                  {0.68f, 0.48f},
                                  {0.52f, 0.62f},
                                  {0.3f, 0.62f},
                                  {0.18f, 0.46f},
                                  {0.06f, 0.42f}});
      layer(c, body, red, soft);
      layer(c, poly(p, {{0.3f, 0.5f}, {0.58f, 0.5f}, {0.5f, 0.58f}, {0.33f, 0.58f}}), Color::bytes(150, 210, 255),
            soft);
      // The wheels are centred on the body's lower edge, y = 0.26, so they must come after it:
      // half of each covers paint and half sticks out underneath.
      layer(c, std::min(wheel(p, 0.24f, 0.26f, 0.1f), wheel(p, 0.76f, 0.26f, 0.1f)), kInk, soft);
      layer(c, std::min(disc(p, 0.24f, 0.26f, 0.045f), disc(p, 0.76f, 0.26f, 0.045f)), kSteel, soft);
      // Two cuts keep the body between y = 0.38 and 0.44. The stripe follows the car's outline at
      // both ends and clears the wheels, whose tops are at 0.36.
      layer(c, above(below(body, p, 0.44f), p, 0.38f), mix(red, kWhite, 0.35f), soft);
      break;
    }
    case 8: {  // motorbike
      layer(c, std::min(ring(p, 0.2f, 0.28f, 0.14f, 0.06f), ring(p, 0.8f, 0.28f, 0.14f, 0.06f)), kInk, soft);
      layer(c, poly(p, {{0.3f, 0.3f}, {0.66f, 0.3f}, {0.7f, 0.52f}, {0.46f, 0.58f}, {0.3f, 0.5f}}),
            Color::bytes(30, 70, 200), soft);
      layer(c, segment(p, {0.66f, 0.5f}, {0.8f, 0.28f}, 0.05f), kSteelDark, soft);
      layer(c, segment(p, {0.6f, 0.62f}, {0.74f, 0.66f}, 0.05f), kInk, soft);
      layer(c, box(p, 0.3f, 0.5f, 0.52f, 0.58f, 0.04f), kInk, soft);
      break;
    }
    case 9: {  // city penthouse
      layer(c, box(p, 0.26f, 0.04f, 0.74f, 0.84f, 0.02f), Color::bytes(88, 100, 124), soft);
      layer(c, box(p, 0.22f, 0.82f, 0.78f, 0.9f, 0.02f), kGold, soft);
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
          // Window corners step by 0.13 and windows are 0.08 wide, leaving 0.05 of wall between
          // them. The last column ends at 0.67, inside the wall at 0.74; row 0 is the lowest, so
          // row 4, in gold, is the top floor.
          const float x = 0.33f + col * 0.13f, y = 0.14f + row * 0.13f;
          layer(c, box(p, x, y, x + 0.08f, y + 0.08f), row == 4 ? kGold : Color::bytes(255, 236, 140), soft);
        }
      break;
    }
    case 10: {  // star agent
      // The shoulders are a large disc cut flat at y = 0.04, with its top at 0.48, just short of
      // the head's lowest point at 0.53.
      layer(c, std::min(disc(p, 0.42f, 0.66f, 0.13f), above(disc(p, 0.42f, 0.2f, 0.28f), p, 0.04f)), kSteel, soft);
      std::vector<Vector2> star;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between the long and the
        // short radius. Point 0 lands at (0.74, 0.89), a tip, and point 1 at about (0.70, 0.78), a
        // notch.
        const float a = engine::kPi / 2 + i * engine::kPi / 5, r = i % 2 == 0 ? 0.17f : 0.07f;
        star.push_back({0.74f + std::cos(a) * r, 0.72f + std::sin(a) * r});
      }
      layer(c, poly(p, star), kGold, soft);
      break;
    }
    case 11: {  // financial adviser
      layer(c, box(p, 0.1f, 0.08f, 0.9f, 0.12f), kSteel, soft);
      const float heights[] = {0.26f, 0.4f, 0.56f, 0.74f};
      // Bars are 0.14 wide and 0.19 apart, standing on the base line's top at 0.12. The last one
      // runs from 0.71 to 0.85 and is the only green one.
      for (int i = 0; i < 4; ++i)
        layer(c, box(p, 0.14f + i * 0.19f, 0.12f, 0.28f + i * 0.19f, heights[i]),
              i == 3 ? Color::bytes(76, 217, 100) : kWater, soft);
      layer(c,
            std::min(segment(p, {0.14f, 0.42f}, {0.8f, 0.88f}, 0.05f),
                     poly(p, {{0.86f, 0.94f}, {0.7f, 0.9f}, {0.82f, 0.78f}})),
            kGold, soft);
      break;
    }
    case 12: {  // personal chef
      const float puff =
          std::min({disc(p, 0.32f, 0.6f, 0.16f), disc(p, 0.5f, 0.7f, 0.19f), disc(p, 0.68f, 0.6f, 0.16f)});
      layer(c, std::min(puff, box(p, 0.3f, 0.2f, 0.7f, 0.52f, 0.02f)), kWhite, soft);
      layer(c, box(p, 0.3f, 0.2f, 0.7f, 0.3f, 0.02f), kSteel, soft);
      // Shades only the puff left of x = 0.36; the hat's straight band is not part of that
      // distance and keeps its colours.
      layer(c, std::max(puff, p.x - 0.36f), Color::bytes(226, 232, 240), soft);
      break;
    }
    case 13: {  // private gym
      layer(c, box(p, 0.2f, 0.46f, 0.8f, 0.54f, 0.02f), kSteel, soft);
      // The four plates mirror each other about x = 0.5: 0.12 to 0.20 answers 0.80 to 0.88, and
      // 0.22 to 0.30 answers 0.70 to 0.78.
      for (float x : {0.12f, 0.22f, 0.7f, 0.8f}) layer(c, box(p, x, 0.26f, x + 0.08f, 0.74f, 0.03f), kInk, soft);
      layer(c, std::min(box(p, 0.04f, 0.38f, 0.12f, 0.62f, 0.02f), box(p, 0.88f, 0.38f, 0.96f, 0.62f, 0.02f)),
            kSteelDark, soft);
      break;
    }
    case 14: {  // beach house
      layer(c, disc(p, 0.8f, 0.8f, 0.1f), kGold, soft);
      layer(c, box(p, 0.0f, 0.0f, 1.0f, 0.18f), kWater, soft);
      // The sand starts at 0.14, under the water's top at 0.18, so laying it second draws the
      // shoreline.
      layer(c, box(p, 0.0f, 0.14f, 1.0f, 0.24f), Color::bytes(240, 215, 150), soft);
      layer(c, box(p, 0.22f, 0.22f, 0.66f, 0.56f, 0.01f), kWhite, soft);
      layer(c, poly(p, {{0.16f, 0.54f}, {0.72f, 0.54f}, {0.44f, 0.8f}}), Color::bytes(220, 90, 60), soft);
      layer(c, box(p, 0.39f, 0.22f, 0.5f, 0.4f, 0.01f), Color::bytes(140, 90, 50), soft);
      break;
    }
    case 15: {  // publicist
      // The horn and the two sound strokes are symmetric about y = 0.51, so moving one of them
      // means moving the others.
      const float horn = poly(p, {{0.2f, 0.42f}, {0.2f, 0.6f}, {0.78f, 0.84f}, {0.78f, 0.18f}});
      layer(c, horn, Color::bytes(230, 60, 60), soft);
      layer(c, box(p, 0.1f, 0.42f, 0.24f, 0.6f, 0.03f), kSteelDark, soft);
      layer(c, segment(p, {0.3f, 0.4f}, {0.36f, 0.2f}, 0.06f), kInk, soft);
      layer(
          c,
          std::min(segment(p, {0.86f, 0.62f}, {0.96f, 0.7f}, 0.04f), segment(p, {0.86f, 0.4f}, {0.96f, 0.32f}, 0.04f)),
          kGold, soft);
      break;
    }
    case 16: {  // yacht
      layer(c, box(p, 0.0f, 0.0f, 1.0f, 0.2f), kWater, soft);
      const float hull = poly(p, {{0.06f, 0.36f}, {0.94f, 0.36f}, {0.8f, 0.18f}, {0.16f, 0.18f}});
      layer(c, hull, kWhite, soft);
      layer(c, poly(p, {{0.22f, 0.36f}, {0.7f, 0.36f}, {0.62f, 0.5f}, {0.3f, 0.5f}}), kSteel, soft);
      layer(c, box(p, 0.34f, 0.4f, 0.6f, 0.46f, 0.02f), Color::bytes(20, 28, 40), soft);
      layer(c, box(p, 0.45f, 0.5f, 0.48f, 0.86f), kSteelDark, soft);
      layer(c, poly(p, {{0.5f, 0.84f}, {0.5f, 0.54f}, {0.76f, 0.54f}}), kGold, soft);
      // Keeps the hull over y = 0.3, a dark band along its upper edge up to the deck at 0.36.
      layer(c, std::max(hull, 0.3f - p.y), kSteelDark, soft);
      break;
    }
    default: {  // the luxury section's gem
      const float gem = poly(p, {{0.2f, 0.62f}, {0.34f, 0.8f}, {0.66f, 0.8f}, {0.8f, 0.62f}, {0.5f, 0.16f}});
      layer(c, gem, Color::bytes(110, 200, 255), soft);
      // The same outline cut at y = 0.62, its widest height, gives the upper facets a lighter
      // blue.
      layer(c, std::max(gem, 0.62f - p.y), Color::bytes(190, 232, 255), soft);
      layer(c, litLeft(gem, p, 0.42f), Color{1, 1, 1, 0.3f}, soft);
      break;
    }
  }
  return c;
}

}  // namespace

engine::TexturePtr makeHairPicture(int style, int size, const std::string& name) {
  // An empty name is replaced by one made from the number, such as "Pelo3"; it only labels the
  // texture and does not affect the drawing.
  return picture(name.empty() ? "Pelo" + std::to_string(style) : name, size, paintHair, style);
}
engine::TexturePtr makeAccessoryPicture(int indice, int size, const std::string& name) {
  return picture(name.empty() ? "Accesorio" + std::to_string(indice) : name, size, paintAccessory, indice);
}
engine::TexturePtr makeDrinkPicture(int drink, int size, const std::string& name) {
  return picture(name.empty() ? "Bebida" + std::to_string(drink) : name, size, paintDrink, drink);
}
engine::TexturePtr makeLuxuryPicture(int key, int size, const std::string& name) {
  return picture(name.empty() ? "Lujo" + std::to_string(key) : name, size, paintLuxury, key);
}

// Registers one factory per picture. The counts in the header have to match the painters' cases: a
// higher count without a new case would register a bare head, an empty accessory, a second heart
// bottle or another gem.
void registerShopPictures(engine::TextureLibrary& library) {
  constexpr int kSize = 160;
  using Maker = engine::TexturePtr (*)(int, int, const std::string&);
  // Each picture is named after its path below "Tienda/".
  auto add = [&library](const std::string& name, Maker make, int which) {
    // The inner lambda copies the name, the function and the number, so it stays usable after this
    // function returns. Only `add` itself holds a reference to the library. For hair style 3 the
    // key is "Tienda/Pelos/3" and the texture is named "Pelos/3".
    library.addFactory("Tienda/" + name, [name, make, which] { return make(which, kSize, name); });
  };
  const Color sole = Color::bytes(235, 235, 230);
  for (const ShopBootsDesign& boots : kShopBoots) {
    const std::string name = boots.name;
    // The texture for the figure goes outside "Tienda/" and takes both colours and the shared
    // sole; the shop's icon below is given the base colour alone.
    library.addFactory("Botas/" + name,
                       [name, boots, sole] { return makeBootsTexture(name, boots.base, boots.stripe, sole); });
    library.addFactory("Tienda/Botas/" + name,
                       [name, boots] { return makeBootsIcon("Botas/" + name, boots.base, kSize); });
  }
  for (int i = 1; i <= kHairPictures; ++i) add("Pelos/" + std::to_string(i), makeHairPicture, i);
  for (int i = 1; i <= kAccessoryPictures; ++i) add("Accesorios/" + std::to_string(i), makeAccessoryPicture, i);
  // Drinks count from 0, as in their painter's switch, while the other groups start at 1.
  for (int i = 0; i < kDrinkPictures; ++i) add("Bebidas/" + std::to_string(i), makeDrinkPicture, i);
  for (int i = 1; i <= kLuxuryPictures; ++i) add("Lujo/" + std::to_string(i), makeLuxuryPicture, i);
  // Key 0 has no case of its own, so the painter's default draws the gem.
  add("Lujo/gema", makeLuxuryPicture, 0);
}

}  // namespace assets::textures
