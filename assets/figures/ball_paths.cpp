/*
 * Turns a state name and a normalised time into a ball position and writes it to the first child
 * of the poser's object. A name maps to a path by lower-cased substring, and a path is a fixed
 * point, a bob or a chain of lobbed segments. During a transition the positions of both states are
 * mixed by the blend weight. The poser stores nothing between samples, so each position follows
 * from its sample alone.
 */
#include "assets/figures/ball_paths.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace assets::figures {

using engine::Vector3;

namespace {

constexpr float kRadius = 0.11f;
// Where a controlled ball lies: ahead of the feet, a little to the kicking side.
constexpr Vector3 kAtTheFeet{0.2f, kRadius, 1.15f};
constexpr Vector3 kChest{0, 1.35f, 0.28f};
constexpr Vector3 kAboveTheHead{0, 2.1f, 0.35f};
constexpr Vector3 kBicycleContact{0, 1.55f, -0.05f};

// Share of the way from a to b at t, with a lob of `height` over it.
Vector3 arc(Vector3 a, Vector3 b, float t, float height) {
  t = engine::clamp01(t);
  Vector3 p = Vector3::lerpUnclamped(a, b, t);
  // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so a height of 1.2 lifts the midpoint
  // by exactly 1.2 and leaves the endpoints untouched.
  p.y += 4 * height * t * (1 - t);
  return p;
}

// The two bounds must differ, since their difference is the divisor.
float share(float t, float from, float to) { return engine::clamp01((t - from) / (to - from)); }

Vector3 chest(float side, float t) {
  const Vector3 incoming{side * -3.5f, 3.6f, 9.5f};
  const Vector3 dropped{side * 0.12f, kRadius, 0.7f};
  const Vector3 feet{side * kAtTheFeet.x, kAtTheFeet.y, kAtTheFeet.z};
  // Each segment starts at the point where the previous one ends, so the ball does not jump at
  // 0.45 or 0.7.
  if (t < 0.45f) return arc(incoming, kChest, share(t, 0, 0.45f), 1.2f);
  if (t < 0.7f) return arc(kChest, dropped, share(t, 0.45f, 0.7f), 0.15f);
  return arc(dropped, feet, share(t, 0.7f, 1), 0.08f);
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

BallPath ballPathFor(std::string_view stateName) {
  std::string s(stateName);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (contains(s, "pecho")) return contains(s, "der") ? BallPath::ChestRight : BallPath::ChestLeft;
  if (contains(s, "espera")) return BallPath::Juggle;
  // This must be tested before the shorter "chilena", which every such name also contains.
  if (contains(s, "controlchilena")) return BallPath::FlickUp;
  if (contains(s, "chilena")) return BallPath::BicycleDrop;
  return BallPath::Rest;
}

Vector3 evaluateBallPath(BallPath path, float t) {
  // The negated comparison also sends NaN to 0.
  if (!(t >= 0)) t = 0;
  switch (path) {
    case BallPath::Rest: return kAtTheFeet;
    case BallPath::ChestLeft: return chest(1, t);
    case BallPath::ChestRight: return chest(-1, t);
    case BallPath::FlickUp: {
      const Vector3 incoming{0.6f, 3.2f, 8.5f}, foot{0.1f, 0.35f, 0.55f};
      if (t < 0.5f) return arc(incoming, foot, share(t, 0, 0.5f), 1.0f);
      return arc(foot, kAboveTheHead, share(t, 0.5f, 1), 0.4f);
    }
    case BallPath::Juggle: {
      // One bob a pass, between heights 1.98 and 2.22.
      const float bob = std::sin(t * 2 * engine::kPi);
      return kAboveTheHead + Vector3{0, 0.12f * bob, 0};
    }
    // The share stays at 1 after 0.44, so the ball then waits at the contact point.
    case BallPath::BicycleDrop: return arc(kAboveTheHead, kBicycleContact, share(t, 0, 0.44f), 0.1f);
  }
  return kAtTheFeet;
}

void BallPathPoser::receivePose(const engine::PoseSample& pose) {
  engine::Transform& self = gameObject().transform();
  if (self.childCount() == 0) return;
  Vector3 at = evaluateBallPath(ballPathFor(pose.state), pose.normalizedTime);
  if (!pose.nextState.empty() && pose.blend > 0)
    at = Vector3::lerp(at, evaluateBallPath(ballPathFor(pose.nextState), pose.nextNormalizedTime), pose.blend);
  self.child(0)->setLocalPosition(at);
}

}  // namespace assets::figures
