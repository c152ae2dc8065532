/*
 * Computes the figure's bone turns for a moment of an animation, from formulas instead of stored
 * keyframes. A state name is first reduced to a pose kind by an ordered list of keyword tests; the
 * time is then brought into one pass and handed to that kind's function. Each of these functions
 * fills a fresh builder, mostly by scaling joint turns with a few weights that rise and fall over
 * the pass. No state is shared, so equal inputs give equal poses.
 */
#include "assets/figures/figure_poses.h"

#include "assets/figures/pose_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace assets::figures {

using engine::Quaternion;

namespace {

BonePose idle(float t) {
  PoseBuilder p;
  p.set("mixamorig:Spine1", {wave(t) * 1.5f, 0, 0});
  p.armsOut(8 + wave(t) * 1.5f);
  p.swing("mixamorig:LeftForeArm", 10);
  p.swing("mixamorig:RightForeArm", 10);
  return p.build();
}

BonePose run(float t) {
  PoseBuilder p;
  float s = wave(t);
  p.set("mixamorig:Spine", {8, 0, 0});
  p.swing("mixamorig:LeftUpLeg", 35 * s);
  p.swing("mixamorig:RightUpLeg", -35 * s);
  // A knee bends further only while its own thigh swings back: at s = -1 the left thigh is at -35
  // and its knee at -60, while the right knee stays at -30.
  p.swing("mixamorig:LeftLeg", -(30 + 30 * std::max(0.0f, -s)));
  p.swing("mixamorig:RightLeg", -(30 + 30 * std::max(0.0f, s)));
  p.armsOut(10);
  p.set("mixamorig:LeftArm", {35 * s, 0, -10});
  p.set("mixamorig:RightArm", {-35 * s, 0, 10});
  p.swing("mixamorig:LeftForeArm", 60);
  p.swing("mixamorig:RightForeArm", 60);
  return p.build();
}

BonePose kick(float t) {
  PoseBuilder p;
  // Wind up until 0.4, strike by 0.55, follow through, then settle.
  float windUp = ramp(t, 0, 0.4f) * (1 - ramp(t, 0.4f, 0.55f));
  // The strike grows over the same stretch in which the wind-up fades, so the leg moves from one
  // to the other without a pause. At 0.4 the thigh is at -40 and the shin at -80; at 0.55 they are
  // at 75 and -10, held until 0.75.
  float strike = ramp(t, 0.4f, 0.55f) * (1 - ramp(t, 0.75f, 1));
  p.swing("mixamorig:RightUpLeg", -40 * windUp + 75 * strike);
  p.swing("mixamorig:RightLeg", -80 * windUp - 10 * strike);
  p.swing("mixamorig:LeftLeg", -10);
  p.set("mixamorig:Spine", {-10 * strike + 5 * windUp, 0, 0});
  p.armsOut(35 + 20 * strike);
  return p.build();
}

BonePose celebrate(float t) {
  PoseBuilder p;
  // Maps a wave value of -1 to 0 and of 1 to 1, so the arms move between 140 and 165 and are never
  // lowered.
  float pump = 0.5f + 0.5f * wave(t * 2);
  p.armsOut(140 + 25 * pump);
  p.swing("mixamorig:LeftForeArm", 20 * pump);
  p.swing("mixamorig:RightForeArm", 20 * pump);
  p.set("mixamorig:Spine1", {-10, 0, 0});
  p.set("mixamorig:Head", {-15, 0, 0});
  return p.build();
}

BonePose dive(float t) {
  PoseBuilder p;
  // There is no factor that takes the reach back, so the pose ends stretched out, with the arms at
  // 160, and a state held at its end stays that way.
  float reach = ramp(t, 0, 0.35f);
  p.armsOut(60 + 100 * reach);
  p.set("mixamorig:Spine", {0, 0, 25 * reach});
  p.swing("mixamorig:LeftUpLeg", 10 * reach);
  p.swing("mixamorig:RightLeg", -25 * reach);
  return p.build();
}

BonePose control(float t) {
  PoseBuilder p;
  // Half a sine is 0 at both ends and 1 at the middle, so the lean starts and finishes at nothing
  // and the chest reaches -18 at 0.5.
  float lean = std::sin(engine::clamp01(t) * engine::kPi);
  p.set("mixamorig:Spine1", {-18 * lean, 0, 0});
  p.set("mixamorig:Head", {15 * lean, 0, 0});
  p.armsOut(25 + 20 * lean);
  return p.build();
}

// Lies back in the air, the kicking leg swinging over the head at 0.45, then comes down.
BonePose bicycle(float t) {
  PoseBuilder p;
  float up = ramp(t, 0, 0.3f) * (1 - ramp(t, 0.65f, 1));
  // The strike lies inside the span in which the body is fully up, 0.3 to 0.65. At 0.45 the right
  // thigh is at 30 + 70 = 100 and the left at 40 - 30 = 10, which gives the scissor of the legs.
  float strike = ramp(t, 0.3f, 0.45f) * (1 - ramp(t, 0.55f, 0.8f));
  p.set("mixamorig:Hips", {-85 * up, 0, 0});
  p.swing("mixamorig:RightUpLeg", 30 * up + 70 * strike);
  p.swing("mixamorig:RightLeg", -20 * up + 15 * strike);
  p.swing("mixamorig:LeftUpLeg", 40 * up - 30 * strike);
  p.swing("mixamorig:LeftLeg", -50 * up);
  p.armsOut(30 + 50 * up);
  p.set("mixamorig:Head", {25 * up, 0, 0});
  return p.build();
}

// Arms spread like wings, banking from side to side.
BonePose airplane(float t) {
  PoseBuilder p;
  float bank = wave(t);
  p.armsOut(88);
  p.set("mixamorig:Spine", {12, 0, 14 * bank});
  p.set("mixamorig:Head", {-10, 0, -6 * bank});
  p.swing("mixamorig:LeftLeg", -15);
  p.swing("mixamorig:RightLeg", -15);
  return p.build();
}

// The right fist punches the air twice a pass while the left knee comes up.
BonePose fistPump(float t) {
  PoseBuilder p;
  float pump = 0.5f + 0.5f * wave(t * 2);
  p.armsOut(15);
  p.set("mixamorig:RightArm", {0, 0, 150 + 20 * pump});
  // The elbow straightens as the arm rises: at pump 0 the forearm is bent by 60 with the arm at
  // 150, at pump 1 it is straight with the arm at 170.
  p.swing("mixamorig:RightForeArm", 60 * (1 - pump));
  p.swing("mixamorig:LeftUpLeg", 55 * pump);
  p.swing("mixamorig:LeftLeg", -70 * pump);
  p.set("mixamorig:Spine1", {-8 * pump, 0, 0});
  return p.build();
}

// Both arms raised and pointing at the sky, the head thrown back.
BonePose pointSky(float t) {
  PoseBuilder p;
  // The sway is added to one arm and taken from the other, so they rock together: a wave value of
  // 1 gives 170 and 160.
  float sway = wave(t) * 5;
  p.swing("mixamorig:LeftArm", 165 + sway);
  p.swing("mixamorig:RightArm", 165 - sway);
  p.set("mixamorig:Spine1", {-12, 0, 0});
  p.set("mixamorig:Head", {-30, 0, 0});
  return p.build();
}

// Hips swaying and arms rolling in turn.
BonePose dance(float t) {
  PoseBuilder p;
  float s = wave(t * 2);
  p.set("mixamorig:Hips", {0, 20 * s, 8 * s});
  // Turns against the hips, which carry this bone: at s = 1 the 20 below and -25 here leave the
  // chest close to facing ahead.
  p.set("mixamorig:Spine1", {0, -25 * s, -6 * s});
  p.set("mixamorig:LeftArm", {60 + 40 * s, 0, -50});
  p.set("mixamorig:RightArm", {60 - 40 * s, 0, 50});
  p.swing("mixamorig:LeftForeArm", 90);
  p.swing("mixamorig:RightForeArm", 90);
  // The two max terms are never positive together, so one knee bends at a time.
  p.swing("mixamorig:LeftLeg", -20 * std::max(0.0f, s));
  p.swing("mixamorig:RightLeg", -20 * std::max(0.0f, -s));
  return p.build();
}

// In the wall: hands held low in front, feet together, still.
BonePose wall(float) {
  PoseBuilder p;
  p.set("mixamorig:LeftArm", {-25, 0, 12});
  p.set("mixamorig:RightArm", {-25, 0, -12});
  p.set("mixamorig:LeftForeArm", {-40, 0, 30});
  p.set("mixamorig:RightForeArm", {-40, 0, -30});
  p.set("mixamorig:Spine1", {3, 0, 0});
  return p.build();
}

// A crouch, then up with the knees tucked and the arms high, and down again.
BonePose wallJump(float t) {
  PoseBuilder p;
  // Two humps, one for the take-off around 0.08 and one for the landing around 0.95. Their spans
  // do not overlap, so the sum stays within one full crouch.
  const float crouch = ramp(t, 0, 0.08f) * (1 - ramp(t, 0.08f, 0.2f)) + ramp(t, 0.85f, 0.95f) * (1 - ramp(t, 0.95f, 1));
  // The rise starts at 0.1, before the crouch has faded at 0.2, so the legs go from crouch to tuck
  // without straightening in between.
  const float air = ramp(t, 0.1f, 0.3f) * (1 - ramp(t, 0.7f, 0.9f));
  p.swing("mixamorig:LeftUpLeg", 40 * crouch + 30 * air);
  p.swing("mixamorig:RightUpLeg", 40 * crouch + 30 * air);
  p.swing("mixamorig:LeftLeg", -70 * crouch - 50 * air);
  p.swing("mixamorig:RightLeg", -70 * crouch - 50 * air);
  p.set("mixamorig:Spine", {15 * crouch, 0, 0});
  p.armsOut(20 + 120 * air);
  return p.build();
}

// Hands on the head, looking down.
BonePose dejected(float t) {
  PoseBuilder p;
  p.armsOut(135);
  p.swing("mixamorig:LeftForeArm", 110);
  p.swing("mixamorig:RightForeArm", 110);
  p.set("mixamorig:Head", {25 + 5 * wave(t), 0, 0});
  p.set("mixamorig:Spine1", {12, 0, 0});
  return p.build();
}

// Up from both feet, the head snapping forward at the top.
BonePose header(float t) {
  PoseBuilder p;
  const float up = std::sin(engine::clamp01(t) * engine::kPi);
  // The nod is full from 0.5 to 0.6, as the jump peaks. At 0.5 the chest is at -15 + 25 = 10 and
  // the head at -10 + 30 = 20, so the backward arch has turned into a forward snap.
  const float nod = ramp(t, 0.35f, 0.5f) * (1 - ramp(t, 0.6f, 0.9f));
  p.set("mixamorig:Spine1", {-15 * up + 25 * nod, 0, 0});
  p.set("mixamorig:Head", {-10 * up + 30 * nod, 0, 0});
  p.armsOut(35 + 25 * up);
  p.swing("mixamorig:LeftLeg", -35 * up);
  p.swing("mixamorig:RightLeg", -35 * up);
  return p.build();
}

bool contains(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}

}  // namespace

PoseKind poseKindFor(std::string_view stateName) {
  std::string s(stateName);
  // Only the name is lowered, so the keywords below must be written in lower case. The unsigned
  // char parameter matters because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (contains(s, {"celebr", "festej", "gol"})) {
    if (contains(s, {"avion"})) return PoseKind::Airplane;
    if (contains(s, {"puno"})) return PoseKind::FistPump;
    if (contains(s, {"cielo"})) return PoseKind::PointSky;
    if (contains(s, {"baile"})) return PoseKind::Dance;
    return PoseKind::Celebrate;
  }
  // Comes before the dive test, which also accepts "salto" and would otherwise claim the wall's
  // jump.
  if (contains(s, {"barrera"})) return contains(s, {"salto"}) ? PoseKind::WallJump : PoseKind::Wall;
  if (contains(s, {"defeat", "derrota", "enfado"})) return PoseKind::Dejected;
  if (contains(s, {"cabeza", "header"})) return PoseKind::Header;
  if (contains(s, {"dive", "estir", "salto", "fly", "vuelo"})) return PoseKind::Dive;
  // Comes before the control test, so "ControlChilena" gives the bicycle pose.
  if (contains(s, {"chilena", "bicycle"})) return PoseKind::Bicycle;
  if (contains(s, {"kick", "chut", "shoot", "tiro", "penal", "pase", "pass", "volea"})) return PoseKind::Kick;
  if (contains(s, {"control", "pecho", "chest"})) return PoseKind::Control;
  if (contains(s, {"run", "corr", "sprint", "desmarque", "dribbl", "regate"})) return PoseKind::Run;
  return PoseKind::Idle;
}

BonePose evaluatePose(PoseKind kind, float t) {
  // Later passes of a loop wrap; the very end of a pass (a one-shot state held at its end)
  // stays at the end.
  if (!(t >= 0)) t = 0;
  // A time of 1.25 becomes 0.25 and 2 becomes 0; only exactly 1 escapes the wrap.
  if (t > 1) t -= std::floor(t);
  switch (kind) {
    case PoseKind::Idle: return idle(t);
    case PoseKind::Run: return run(t);
    case PoseKind::Kick: return kick(t);
    case PoseKind::Celebrate: return celebrate(t);
    case PoseKind::Dive: return dive(t);
    case PoseKind::Control: return control(t);
    case PoseKind::Bicycle: return bicycle(t);
    case PoseKind::Airplane: return airplane(t);
    case PoseKind::FistPump: return fistPump(t);
    case PoseKind::PointSky: return pointSky(t);
    case PoseKind::Dance: return dance(t);
    case PoseKind::Wall: return wall(t);
    case PoseKind::WallJump: return wallJump(t);
    case PoseKind::Dejected: return dejected(t);
    case PoseKind::Header: return header(t);
  }
  return idle(t);
}

}  // namespace assets::figures
