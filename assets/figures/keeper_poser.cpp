/*
 * Computes the goalkeeper's bone turns from a state name, a time, a side and a height, then
 * adjusts the figure once it has taken them. The evaluate override feeds the animator's
 * "direction" and "height" into keeperPose, which only fills in rotations. The posed override then
 * moves the hips from their remembered rest position and turns the arms toward the hand targets.
 * The arms come last because moving the hips shifts the shoulders and palms they are measured
 * from.
 */
#include "assets/figures/keeper_poser.h"

#include <string>

#include "assets/figures/footballer_figure.h"
#include "assets/figures/pose_builder.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"

namespace assets::figures {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Indices into kBones.
constexpr size_t kHips = 0, kLeftArm = 8, kLeftHand = 10, kRightArm = 12, kRightHand = 14;
// Two of the indices are checked at compile time, so reordering kBones in a way that moves those
// bones stops the build.
static_assert(std::string_view(kBones[kLeftArm]) == "mixamorig:LeftArm" &&
              std::string_view(kBones[kRightHand]) == "mixamorig:RightHand");

// Share of the dive at which the stretch is full.
constexpr float kStretch = 0.8f;

bool is(std::string_view state, std::string_view name) { return state == name; }

// The knees take twice the bounce of the thighs: a bounce of 2 gives thighs at 30 degrees and
// knees at -44.
void readyStance(PoseBuilder& p, float bounce) {
  p.set("mixamorig:Spine", {14 + bounce, 0, 0});
  p.swing("mixamorig:LeftUpLeg", 28 + bounce);
  p.swing("mixamorig:RightUpLeg", 28 + bounce);
  p.swing("mixamorig:LeftLeg", -40 - 2 * bounce);
  p.swing("mixamorig:RightLeg", -40 - 2 * bounce);
  p.set("mixamorig:LeftArm", {-35, 0, -30});
  p.set("mixamorig:RightArm", {-35, 0, 30});
  p.swing("mixamorig:LeftForeArm", 35);
  p.swing("mixamorig:RightForeArm", 35);
}

// Flat out to one side, arms past the head: lower and flatter for a low ball.
void sideDive(PoseBuilder& p, float k, float side, float height) {
  // At full stretch the roll is 82 degrees for a ball on the ground and 42 for a high one, with
  // its sign taken from the side.
  p.set("mixamorig:Hips", {0, 0, side * (82 - 40 * height) * k});
  p.armsOut(40 + 125 * k);
  p.swing("mixamorig:LeftForeArm", 10 * (1 - k));
  p.swing("mixamorig:RightForeArm", 10 * (1 - k));
  p.set("mixamorig:Head", {0, 0, -side * 15 * k});
  p.swing("mixamorig:LeftUpLeg", 10 * k);
  p.swing("mixamorig:RightUpLeg", -10 * k);
  p.swing("mixamorig:LeftLeg", -25 * k);
  p.swing("mixamorig:RightLeg", -15 * k);
}

}  // namespace

BonePose keeperPose(std::string_view state, float t, float side, float height) {
  PoseBuilder p;
  if (is(state, "save")) {
    sideDive(p, ramp(t, 0, kStretch), side, height);
  } else if (is(state, "save center")) {
    // Up for a high ball, down on the knees for a low one, both arms toward it.
    const float k = ramp(t, 0, 0.7f);
    const float reach = 40 + 120 * height;
    p.swing("mixamorig:LeftArm", reach * k);
    p.swing("mixamorig:RightArm", reach * k);
    // The lean changes sign with height: 25 degrees forward at 0, 7.5 at 0.5 and 10 backward at 1.
    p.set("mixamorig:Spine", {(25 - 35 * height) * k, 0, 0});
    p.swing("mixamorig:LeftUpLeg", (60 - 50 * height) * k);
    p.swing("mixamorig:RightUpLeg", (60 - 50 * height) * k);
    p.swing("mixamorig:LeftLeg", -(100 - 80 * height) * k);
    p.swing("mixamorig:RightLeg", -(100 - 80 * height) * k);
  } else if (is(state, "post save")) {
    // The ball gathered into the chest.
    p.set("mixamorig:Spine", {20, 0, 0});
    p.swing("mixamorig:LeftArm", 55);
    p.swing("mixamorig:RightArm", 55);
    p.set("mixamorig:LeftForeArm", {-80, 0, 25});
    p.set("mixamorig:RightForeArm", {-80, 0, -25});
    p.set("mixamorig:Head", {20, 0, 0});
    p.swing("mixamorig:LeftUpLeg", 20);
    p.swing("mixamorig:RightUpLeg", 20);
    p.swing("mixamorig:LeftLeg", -30);
    p.swing("mixamorig:RightLeg", -30);
  } else if (is(state, "standup_noball")) {
    // Down on the grass from the dive, then back up.
    const float lying = 1 - ramp(t, 0.35f, 0.95f);
    // The height fades to 0 over the first fifth while lying is still 1, so a high dive rolls from
    // 42 to 82 degrees before the keeper starts to rise at 0.35.
    sideDive(p, lying, side, height * (1 - ramp(t, 0, 0.2f)));
  } else if (is(state, "move left") || is(state, "move right")) {
    readyStance(p, 0);
    const float step = wave(t) * 14;
    const float dir = is(state, "move left") ? 1.0f : -1.0f;
    // Replaces the thigh turns set by readyStance, so it must come after that call. Both legs sway
    // the same way, 12 degrees apart: at t = 0.25 moving left, they stand at 8 and 20.
    p.set("mixamorig:LeftUpLeg", {-28, 0, dir * step - 6});
    p.set("mixamorig:RightUpLeg", {-28, 0, dir * step + 6});
  } else {
    readyStance(p, 2 * wave(t));
  }
  return p.build();
}

float keeperHipsLift(std::string_view state, float t, float height) {
  // Runs from -0.55 at height 0 to 0.4 at height 1, so low dives drop the hips and high ones raise
  // them.
  const float stretched = -0.55f + 0.95f * height;
  // Uses the same ramp as the pose in keeperPose, so hips and body reach full stretch together;
  // the other timed states share their windows too.
  if (is(state, "save")) return stretched * ramp(t, 0, kStretch);
  if (is(state, "save center")) return (-0.45f + 0.75f * height) * ramp(t, 0, 0.7f);
  // Down from the stretch onto the grass, then up.
  if (is(state, "standup_noball"))
    return engine::lerp(stretched, -0.6f, ramp(t, 0, 0.2f)) * (1 - ramp(t, 0.35f, 0.95f));
  if (is(state, "post save")) return -0.12f;
  return -0.1f;  // knees bent in the stance
}

engine::Animator* KeeperPoser::animator() const { return gameObject().getComponent<engine::Animator>(); }

float KeeperPoser::side() const {
  // "direction" runs from the keeper's right (0) to its left (1), as the pitch sees it from
  // in front of him: the figure's own left.
  engine::Animator* a = animator();
  // Exactly 0.5 counts as the left, as does a missing animator.
  return a && a->getFloat("direction") < 0.5f ? -1.0f : 1.0f;
}

float KeeperPoser::height() const {
  engine::Animator* a = animator();
  return a ? engine::clamp01(a->getFloat("height")) : 0.5f;
}

BonePose KeeperPoser::evaluate(std::string_view state, float t) const { return keeperPose(state, t, side(), height()); }

void KeeperPoser::posed() {
  engine::Animator* a = animator();
  engine::Transform* hips = bone(kHips);
  if (!a || !hips) return;
  // The rest position is taken once, before the first lift. Reading it again on later calls would
  // add each lift to the last and make the hips drift.
  if (!hipsKnown_) {
    hipsRest_ = hips->localPosition();
    hipsKnown_ = true;
  }
  const float t = a->normalizedTime();
  const Vector3 hipsAt = hipsRest_ + Vector3{0, keeperHipsLift(a->currentStateName(), t > 1 ? 1 : t, height()), 0};
  if (!(hips->localPosition() == hipsAt)) hips->setLocalPosition(hipsAt);
  reachWith(kLeftArm, kLeftHand, int(engine::IKGoal::LeftHand));
  reachWith(kRightArm, kRightHand, int(engine::IKGoal::RightHand));
}

// Relies on posed having returned already when there is no animator, so the pointer is used
// unchecked.
void KeeperPoser::reachWith(size_t arm, size_t hand, int goal) {
  engine::Animator* a = animator();
  const float w = a->ikPositionWeight(engine::IKGoal(goal));
  if (w <= 0) return;
  engine::Transform* shoulder = bone(arm);
  engine::Transform* palm = bone(hand);
  if (!shoulder || !palm) return;
  const Vector3 from = palm->position() - shoulder->position();
  const Vector3 to = a->ikPosition(engine::IKGoal(goal)) - shoulder->position();
  // Vectors shorter than about 0.001 give no usable direction to turn between.
  if (from.sqrMagnitude() < 1e-6f || to.sqrMagnitude() < 1e-6f) return;
  // The weight sets how much of the turn is made: 0.5 goes halfway to the target. Only the
  // direction changes, so the palm points at the target without necessarily touching it.
  const Quaternion turn =
      Quaternion::slerp(Quaternion::identity(), Quaternion::fromToRotation(from, to), engine::clamp01(w));
  // The turn was measured in world space, so it is applied on the left of the world rotation.
  shoulder->setRotation(turn * shoulder->rotation());
}

}  // namespace assets::figures
