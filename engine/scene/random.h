#pragma once
// The game's single random source. Integer draws exclude their upper bound; float draws
// include both ends. Tests can seed it, or script the values the next draws return. Our own
// (xoshiro256**) rather than <random>'s distributions, whose algorithms each standard
// library chooses: a seed must give the same draws on every machine and phone.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);

  void seed(uint64_t seed);
  // From minInclusive to maxExclusive - 1; minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // From min to max, both included.
  float range(float min, float max);
  // From 0 to 1, both included.
  float value();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Vector2 insideUnitCircle();

  // The next draws return these values in order (an integer draw takes the value as it is,
  // clamped into its range with a warning; a float draw takes it as it is).
  void script(std::vector<double> values);
  void clearScript() { scripted_.clear(); }
  size_t scriptedLeft() const { return scripted_.size(); }

 private:
  uint64_t next();
  double unit();  // [0, 1]
  bool takeScripted(double& out);

  uint64_t state_[4];
  std::deque<double> scripted_;
};

}  // namespace engine
