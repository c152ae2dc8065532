#pragma once
// Animation curves: keys with in and out tangents, evaluated as cubic Hermite segments.
// Outside the keys the curve holds its end values.
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve constant(float t0, float t1, float v);

  float evaluate(float time) const;
  void addKey(CurveKey key);
  const std::vector<CurveKey>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key, 0 for an empty curve.
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine
