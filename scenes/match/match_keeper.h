#pragma once
// The goalkeeper of the match scene, scene object "Porteraso": its figure in the keeper's kit
// with colliders on its body and limbs and hand triggers, its three state machines by level,
// the hidden copy that measures the dive's reach, and the marker "Ball_intersection" with the
// goal plane it is kept on.
#include "engine/anim/animator_controller.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BallTarget;

namespace scenes {

struct GoalArea;
struct MatchSceneData;

// The keeper's and its copy's state machines at a level 0 to 2.
engine::AnimatorControllerPtr keeperController(const MatchSceneData& data, int level);
engine::AnimatorControllerPtr keeperCopyController(const MatchSceneData& data, int level);

struct Keeper {
  engine::GameObject* keeper = nullptr;
  BallTarget* marker = nullptr;
};

// `ball` is the ball the keeper and the marker watch.
Keeper buildKeeper(const MatchSceneData& data, const GoalArea& area, engine::Transform& ball);

}  // namespace scenes
