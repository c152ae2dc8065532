#include "engine/physics/shape_size.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"

namespace engine {

float positiveSize(float value, const char* what) {
  if (!std::isfinite(value) || value < 0) {
    log::warning(std::string("physics: invalid ") + what + " " + std::to_string(value) + ", using " +
                 std::to_string(kSmallestSize));
    return kSmallestSize;
  }
  // A size of zero (an object scaled away) still needs a shape.
  return std::max(value, kSmallestSize);
}

}  // namespace engine
