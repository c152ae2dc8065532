#pragma once
// Keeps the leaving time of a run that is paused or ends before the game manager exists (in
// the splash, the consent scene or behind the first interstitial). From the game manager's
// creation on, its own pause step saves the leaving time; until then a career already in
// the store gets this run's, so that the next start measures the real absence rather than
// one from an earlier run. Made in the splash and kept for the whole run.
#include "engine/scene/behaviour.h"

class EarlyLeavingTime : public engine::Behaviour {
 public:
  void onPause(bool paused) override;
};
