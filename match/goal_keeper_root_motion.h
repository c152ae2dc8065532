#pragma once
// Moves the goalkeeper through its side steps at its level's speed; the clips' own root
// motion is not applied.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

struct LevelGK;

class GoalKeeperRootMotion : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> _animator;
  const LevelGK* _levelGK = nullptr;
  float baseSpeed = 0.4f;
  bool _shouldMove = true;

  void onCreate() override;
  void onDestroy() override;
  void onAnimatorMove() override;

 private:
  int levelHandler_ = 0;
};
