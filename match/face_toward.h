#pragma once
// Turns a player about the vertical only, to face a point on the pitch or the user's footballer.
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

void faceToward(engine::Transform& player, engine::Vector3 point);
void faceTheUser(engine::Transform& player);
