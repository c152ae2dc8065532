#pragma once
// The animated copy of the ball in the footballer's scripted controls: a pose receiver that
// puts its object's first child on a path by the state its state machine plays, in the
// footballer's own frame (x right, y up, z ahead, feet at the origin). A state name picks its
// path by keyword: "Pecho" with "Izq" or "Der" (a pass taken on the chest and dropped to the
// feet), "Espera" (juggled in the air above the head), "ControlChilena" (a ball coming in and
// flicked up), "Chilena" (the drop to the bicycle kick's contact point); any other name rests
// at the feet.
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/pose_receiver.h"

namespace assets::figures {

enum class BallPath { Rest, ChestLeft, ChestRight, FlickUp, Juggle, BicycleDrop };

BallPath ballPathFor(std::string_view stateName);
engine::Vector3 evaluateBallPath(BallPath path, float t);

class BallPathPoser : public engine::Component, public engine::PoseReceiver {
 public:
  void receivePose(const engine::PoseSample& pose) override;
};

}  // namespace assets::figures
