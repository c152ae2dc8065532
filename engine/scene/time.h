#pragma once
// The clock of the game: advanced by the world once per frame.
#include <cstdint>

namespace engine {

struct Time {
  // Frame time in scaled seconds; during fixed steps it reads the fixed step.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  // A frame longer than this is cut down, so a stall never runs hundreds of fixed steps.
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;   // real seconds since start
  double fixedTime = 0;      // scaled seconds of all fixed steps taken
  double sceneLoadTime = 0;  // `time` when the active scene was loaded
  int64_t frameCount = 0;
  bool inFixedStep = false;

  double timeSinceSceneLoad() const { return time - sceneLoadTime; }
};

}  // namespace engine
