#pragma once
// The forces a swipe's shot puts on a ball, shared by the match ball and the training ball:
// by the swipe's duration a main force and a sideways error, a lift, the curve's impulse and
// spin, and the lasting curl force on the ball's constant force.
#include "match/shoot_info.h"

namespace engine {
class ConstantForce;
class Rigidbody;
}  // namespace engine

struct ShotTuning {
  float fuerza = 0;             // the shot's strength
  float maxDeltaDeviation = 0;  // the sideways error's scale
  float maxDeltaForce = 30;
  float factorAltura = 30;  // lift per inch of a slow swipe's height
  float impulso = 0;        // sideways impulse per degree of curve
  float factor = 0;         // curl force per degree of curve
  float angularSmooth = 10;
  // A quick swipe's nearly flat force is raised, except for a bicycle kick.
  bool raiseQuickShot = true;
};

// Seconds up to which a swipe counts as quick: its lift is fixed and its force raised.
inline constexpr float kQuickSwipe = 0.5f;

void ApplyShot(engine::Rigidbody* body, engine::ConstantForce* curl, const ShootInfo& shot, const ShotTuning& tuning);

// The ball stopped dead: no velocity, no spin, no curl.
void StopBall(engine::Rigidbody* body, engine::ConstantForce* curl);
