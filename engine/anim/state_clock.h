#pragma once
// Where marks of a state (events, exit times) fall as its normalised time runs from one value
// to another: a looping state passes each mark once per loop, a one-shot state once.
#include <vector>

namespace engine {

struct NormalizedSpan {
  double from;
  double to;
  bool includeFrom;  // the state began at `from`, so a mark exactly there counts
};

// The normalised times at which `mark` (0..1) is passed within the span, in order.
// A span covers at most `kMostPasses` of them, so a tiny state at high speed cannot hang a frame.
std::vector<double> passesOf(float mark, bool loop, const NormalizedSpan& span);

inline constexpr int kMostPasses = 64;

// The fraction of one pass that a normalised time stands for: wrapped for loops, held at the
// end for one-shot states.
float withinPass(double normalizedTime, bool loop);

}  // namespace engine
