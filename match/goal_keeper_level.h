#pragma once
// The goalkeeper's level, 0 to 2: the match gives 2 to the first division and 0 to the third.
// A level sets the dive distance, the side-step speed and the keeper's and its copy's state
// machines.
#include <array>

#include "engine/anim/animator_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/notification.h"

namespace engine {
class Animator;
}

class GoalKeeper;
class GoalKeeperHorizontalFly;

struct LevelGK {
  float _responsive = 0, _moveSpeed = 0, _flyDistance = 0;

  constexpr LevelGK(float responsive, float flyDistance, float moveSpeed)
      : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

class GoalKeeperLevel : public engine::Behaviour {
 public:
  static constexpr int kLevels = 3;
  // The level a human keeper would ask for; the table holds none.
  static constexpr int kHumanLevel = 13;

  engine::Ref<GoalKeeper> portero;
  engine::Ref<GoalKeeperHorizontalFly> porteroVuelo;
  static Notification<const LevelGK&, int> EventChangeLevel;
  static constexpr std::array<LevelGK, kLevels> _levels = {
      {{1.5f, 1.0f, 0.8f}, {2.1f, 1.5f, 1.3f}, {3.0f, 2.0f, 2.3f}}};
  std::array<engine::AnimatorControllerPtr, kLevels> _animatorControllers;       // scene
  std::array<engine::AnimatorControllerPtr, kLevels> _animatorControllerClones;  // scene
  engine::Ref<engine::Animator> _animator, _animatorClone;                       // scene
  int _level = 0;
  int _previousLevel = 0;

  // A level beyond the table leaves the level as it is, with a log line.
  void setLevel(int level);
  const LevelGK* getLevelGK(int level) const;
  int getMaxLevel() const { return kLevels - 1; }
  float GetResponsive() const { return _levels[size_t(_level)]._responsive; }
  void setGKControlByHuman() { setLevel(kHumanLevel); }
  void setGKPreviousLevel() { setLevel(_previousLevel); }
  int level() const { return _level; }

  void onFirstFrame() override;
};
