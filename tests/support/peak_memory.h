#pragma once
// The peak resident memory of this process so far, for the benchmarks' memory figures.
#include <sys/resource.h>

namespace test {

inline double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace test
