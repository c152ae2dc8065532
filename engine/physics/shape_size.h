#pragma once
// Shape dimensions from scene data or code: a size that is not a positive finite number
// would break the collision code, so it is logged and replaced by a small one.
namespace engine {

inline constexpr float kSmallestSize = 0.001f;

float positiveSize(float value, const char* what);

}  // namespace engine
