#pragma once
// The pitch's play geometry: which physics layers meet, the ground, the goal line the ghost
// ball scores on, the net's walls with their braking triggers and the colliders that hold a
// ball in the goal, the out-of-play volumes, and the marks the plays are laid out from (the
// penalty spot, the area's centre, the corners, the goal, the keeper's corner marks and the
// celebration points).
namespace engine {
class Transform;
}

namespace scenes {

struct MatchSceneData;

struct GoalArea {
  engine::Transform* penalty = nullptr;
  engine::Transform* centroArea = nullptr;
  engine::Transform* cornerIzq = nullptr;
  engine::Transform* cornerDer = nullptr;
  engine::Transform* porteria = nullptr;
  engine::Transform* paloIzq = nullptr;
  engine::Transform* paloDer = nullptr;
  engine::Transform* celebracionIzq = nullptr;
  engine::Transform* celebracionDer = nullptr;
};

GoalArea buildGoalArea(const MatchSceneData& data);

}  // namespace scenes
