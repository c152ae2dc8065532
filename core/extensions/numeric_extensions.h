#pragma once
// Routines on numbers. The clamps at zero serve the game's setters; the rest is offered
// with the library.
#include <cstdint>

namespace Extensions::System::Numeric {

struct IntegerExtensions {
  // i, or 0 when i is negative.
  static int ClampToPositive(int i) { return i < 0 ? 0 : i; }
  // i clamped into the closed range between min and max, given in either order.
  static int ClampTo(int i, int min, int max);
  static bool InRange(int i, int min, int max);
  static bool IsEven(int i) { return (i & 1) == 0; }
  // By the lowest bit, so that negative odd numbers are odd too.
  static bool IsOdd(int i) { return (i & 1) == 1; }
  // Numbers below 2 are not prime.
  static bool IsPrime(int i);
  // (i / 10^from) mod 10^digitCount; a `from` beyond the digits of an int gives 0.
  static int GetDigits(int i, int from, int digitCount);
};

struct FloatExtensions {
  // The larger of f and 0; 0 when f is not a number.
  static float ClampToPositive(float f) { return f > 0 ? f : 0.0f; }
  // 0 below 0, 1 above 1 (and 0 for not a number).
  static float ClampToUnit(float f) { return f > 1 ? 1.0f : (f > 0 ? f : 0.0f); }
  static float ClampTo(float f, float min, float max);
  static bool InRange(float f, float min, float max);
  // Neither infinite nor not a number.
  static bool IsDefinite(float f);
  // num rounded to `digits` significant digits, halves to even; 0 stays 0.
  static double ToPrecision(double num, int digits);
};

}  // namespace Extensions::System::Numeric
