/*
 * Range, prime, digit and rounding routines; the integer and float range calls share two templates
 * that put their bounds in order first.
 */
#include "core/extensions/numeric_extensions.h"

#include <algorithm>
#include <cmath>

namespace Extensions::System::Numeric {

namespace {

// The bounds may come in either order.
template <class T>
T clampBetween(T value, T a, T b) {
  // std::clamp is undefined when the low bound exceeds the high one, so the bounds are sorted
  // here.
  return std::clamp(value, std::min(a, b), std::max(a, b));
}
template <class T>
bool between(T value, T a, T b) {
  return value >= std::min(a, b) && value <= std::max(a, b);
}

}  // namespace

int IntegerExtensions::ClampTo(int i, int min, int max) { return clampBetween(i, min, max); }

bool IntegerExtensions::InRange(int i, int min, int max) { return between(i, min, max); }

bool IntegerExtensions::IsPrime(int i) {
  if (i < 2) return false;
  if (IsEven(i)) return i == 2;
  // Even numbers are gone by now, so odd divisors up to the square root suffice: 49 is tried with
  // 3, 5 and 7. The 64-bit d keeps d * d from overflowing near the largest int.
  for (int64_t d = 3; d * d <= i; d += 2)
    if (i % d == 0) return false;
  return true;
}

// GetDigits(12345, 1, 2) drops one digit to get 1234, then takes it modulo 100, giving 34. A
// negative number gives a negative result.
int IntegerExtensions::GetDigits(int i, int from, int digitCount) {
  if (from < 0 || digitCount < 0) return 0;
  int64_t value = i;
  for (int k = 0; k < from && value != 0; ++k) value /= 10;
  int64_t modulus = 1;
  // Growth stops once the modulus exceeds any int, where the remainder is the value itself.
  for (int k = 0; k < digitCount && modulus <= INT32_MAX; ++k) modulus *= 10;
  return static_cast<int>(value % modulus);
}

float FloatExtensions::ClampTo(float f, float min, float max) { return clampBetween(f, min, max); }

bool FloatExtensions::InRange(float f, float min, float max) { return between(f, min, max); }

bool FloatExtensions::IsDefinite(float f) { return std::isfinite(f); }

double FloatExtensions::ToPrecision(double num, int digits) {
  if (num == 0 || !std::isfinite(num)) return num;
  // For 1234.5 and 2 digits the scale is 10^(2 - 4), so 12.345 rounds to 12 and returns as 1200.
  const double scale = std::pow(10.0, digits - std::ceil(std::log10(std::fabs(num))));
  return std::nearbyint(num * scale) / scale;  // the default rounding mode sends halves to even
}

}  // namespace Extensions::System::Numeric
