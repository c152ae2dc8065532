#pragma once
// Clamps on numbers used by the game's setters.
namespace Extensions::System::Numeric {

struct IntegerExtensions {
  // i, or 0 when i is negative.
  static int ClampToPositive(int i) { return i < 0 ? 0 : i; }
};

struct FloatExtensions {
  // The larger of f and 0; 0 when f is not a number.
  static float ClampToPositive(float f) { return f > 0 ? f : 0.0f; }
  // 0 below 0, 1 above 1 (and 0 for not a number).
  static float ClampToUnit(float f) { return f > 1 ? 1.0f : (f > 0 ? f : 0.0f); }
};

}  // namespace Extensions::System::Numeric
