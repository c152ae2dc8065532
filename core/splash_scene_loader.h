#pragma once
// The splash scene's loader: after the splash has shown, the consent scene on a first run
// (or after a career reset), else the configured start scene behind an interstitial.
#include <string>

#include "engine/scene/behaviour.h"

class VerdoSpalshSceneLoader : public engine::Behaviour {
 public:
  // The consent, written by the consent scene: 1 once accepted.
  static constexpr const char* kConsentKey = "GDPR";
  static constexpr const char* kConsentScene = "GDPR";

  // Scene data.
  std::string MainScene;
  int TimeToWait = 2;

  void onFirstFrame() override;

 private:
  engine::Routine Load();
};
