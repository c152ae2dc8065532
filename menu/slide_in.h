#pragma once
// A menu panel's slide-in: its local position along one axis follows the curve's offset, once
// a frame, until the offset is no longer positive (the last place written is the first offset
// that is not). A curve that never gets there stops at its last key. The other axis keeps the
// panel's own local place.
#include "engine/math/curve.h"
#include "engine/scene/routine.h"

namespace engine {
class Transform;
}

enum class SlideAxis { X, Y };

engine::Routine SlideIn(engine::Transform& panel, engine::AnimationCurve show, float showSpeed, SlideAxis axis);
