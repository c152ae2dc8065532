#pragma once
// The values the training scene gives its components, chosen to play well, in one place and
// under the names the components use. The pitch, the goal, the ball's tuning and the camera's
// place behind the ball are the match's (match_scene_data.h).
#include <array>

#include "engine/math/curve.h"
#include "engine/math/vector3.h"

namespace scenes {

struct TrainingSceneData {
  // ---- The stamina run: the runner's lane along +z, off the pass targets' places.
  engine::Vector3 inicioCarrera{16, 0, -44};
  float metaZ = -12;
  float anchoMeta = 8;
  // ---- The precision training's pass targets: where they stand before the first try, how
  // far a kicked ball draws them (their trigger's radius) and their pace (speed over the
  // distance to the ball: 1.7 m/s at 7 m, 6 m/s at 2 m), so that a pass rolling out near
  // one is met.
  std::array<engine::Vector3, 3> companeros{{{-7, 0, -10}, {0, 0, -9}, {6, 0, -11}}};
  float alcanceCompanero = 7;
  float speed = 12;
  // ---- The camera rides higher than the match's and a little to the right, so that the
  // kicker standing behind the ball does not hide it; after the kick it drifts toward the
  // area's edge.
  engine::Vector3 camaraLocal{0.7f, 2.9f, -5};
  float camaraInclinacion = 12;
  engine::Vector3 objetivoCamara{0, 0, -14};
  engine::Vector3 positionOffset{0, 0, 0};
  // ---- The results: each star grows in over a third of a second, the next 0.3 s later.
  float speedAnim = 3;
  float velocidadEstrellas = 0.3f;
  engine::AnimationCurve animEstrellas = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
};

const TrainingSceneData& trainingSceneData();

}  // namespace scenes
