/*
 * Works out when a growing clock meets a mark, and where it stands within its pass.
 */
#include "engine/anim/state_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<double> passesOf(float mark, bool loop, const NormalizedSpan& span) {
  std::vector<double> out;
  if (span.to < span.from) return out;
  // The start is left out unless asked for, so a mark on the border of two steps counts once.
  auto counts = [&](double at) { return (at > span.from || (span.includeFrom && at == span.from)) && at <= span.to; };
  if (!loop) {
    if (counts(mark)) out.push_back(mark);
    return out;
  }
  // Mark 0.25 over 0.9 to 2.3 starts at k = 0 and yields 1.25 and 2.25.
  double first = std::floor(span.from - mark);
  for (double k = first; k + mark <= span.to && int(out.size()) < kMostPasses; ++k)
    if (counts(k + mark)) out.push_back(k + mark);
  return out;
}

float withinPass(double normalizedTime, bool loop) {
  if (!loop) return float(std::clamp(normalizedTime, 0.0, 1.0));
  return float(normalizedTime - std::floor(normalizedTime));
}

}  // namespace engine
