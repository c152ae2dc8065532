#pragma once
// A reset scene's one component: removes the game manager and every stored key, then
// opens the start of the game again.
#include "engine/scene/behaviour.h"

class TotalReset : public engine::Behaviour {
 public:
  static constexpr double kWaitSeconds = 3;

  void onFirstFrame() override;

 private:
  engine::Routine Reset();
};
