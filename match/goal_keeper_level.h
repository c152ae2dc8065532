#pragma once
// The goalkeeper's level, 0 to 2, set by the division at kick-off. For now it only keeps
// the level; the dive distance and speed of each level come with the actors.
#include "engine/scene/behaviour.h"

class GoalKeeperLevel : public engine::Behaviour {
 public:
  static constexpr int kLevels = 3;

  // A level beyond the table leaves the level as it is, with a log line.
  void setLevel(int level);
  int level() const { return _level; }

 private:
  int _level = 0;
};
