#pragma once
// Publishes the scene's match simulation and sound player in the registry `con`.
#include "core/sfx_manager.h"
#include "engine/scene/behaviour.h"
#include "match/match_simulation.h"

class Controller : public engine::Behaviour {
 public:
  // Scene data.
  engine::Ref<MatchSimulation> sim;
  engine::Ref<SFXManager> sfx;

  void onCreate() override;
  void onDestroy() override;
};
