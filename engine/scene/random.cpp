/*
 * Draws numbers and points from one generator state, or from a queue of scripted values that is
 * used up first. The public draws all go through a range() overload, so a script also feeds the
 * sphere and circle draws, which take several values each. A scripted draw does not advance the
 * generator.
 */
#include "engine/scene/random.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
// k must lie between 1 and 63, as shifting a 64-bit value by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(uint64_t s) { seed(s); }

void Random::seed(uint64_t s) {
  // Each call advances s, so the four words differ and cannot all be zero, a state xoshiro would
  // never leave.
  for (auto& word : state_) word = splitmix(s);
  scripted_.clear();
}

uint64_t Random::next() {  // xoshiro256**: the same sequence on every machine
  uint64_t result = rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

// Keeps the top 53 bits, which a double holds exactly; dividing by 2^53 - 1 lets the largest draw
// reach 1.
double Random::unit() { return static_cast<double>(next() >> 11) / static_cast<double>((1ULL << 53) - 1); }

bool Random::takeScripted(double& out) {
  if (scripted_.empty()) return false;
  out = scripted_.front();
  scripted_.pop_front();
  return true;
}

void Random::script(std::vector<double> values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

int Random::range(int minInclusive, int maxExclusive) {
  double s;
  if (takeScripted(s)) {
    int v = static_cast<int>(s);
    // For range(0, 3) hi is 2, so a scripted 7 becomes 2; for the empty range(5, 5) only 5 is
    // allowed.
    int hi = maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    if (v < minInclusive || v > hi) {
      log::warning("scripted draw " + std::to_string(v) + " outside [" + std::to_string(minInclusive) + ", " +
                   std::to_string(maxExclusive) + ")");
      v = v < minInclusive ? minInclusive : hi;
    }
    return v;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return minInclusive + static_cast<int>(next() % span);
}

float Random::range(float min, float max) {
  double s;
  if (takeScripted(s)) return static_cast<float>(s);
  return min + static_cast<float>(unit()) * (max - min);
}

float Random::value() { return range(0.0f, 1.0f); }

Vector3 Random::onUnitSphere() {
  float z = range(-1.0f, 1.0f);
  float angle = range(0.0f, 2.0f * kPi);
  // An even z gives an even spread over the sphere; z = 0.6 gives r = 0.8. fmax keeps a scripted z
  // beyond 1 from producing NaN.
  float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, so the cube root evens out the density: 0.125 becomes
// 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
  float angle = range(0.0f, 2.0f * kPi);
  // Half the radius holds a quarter of the area, so a draw of 0.25 maps to 0.5.
  float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace engine
