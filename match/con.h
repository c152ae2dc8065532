#pragma once
// The match scene's registry: its match simulation and its sound player, published by the
// scene's Controller when it is created. The handles empty themselves when their targets
// go, and the Controller clears them when its scene unloads, so nothing reaches a match
// that is gone.
#include "engine/scene/object.h"

class MatchSimulation;
class SFXManager;

struct con {
  static inline engine::Ref<MatchSimulation> sim;
  static inline engine::Ref<SFXManager> sfx;
};
