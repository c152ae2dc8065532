#pragma once
// The turn of a footballer shown on a turntable: a first touch that begins is remembered, and
// in every frame in which it moves the figure turns one step about its own vertical axis,
// away from the side of the start (left of it: the step is +factor degrees, right: -factor).
// A finger that rests does not turn it.
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

void TurnByDrag(engine::GameObject* personaje, engine::Vector2& posini, float factorRotacion);
