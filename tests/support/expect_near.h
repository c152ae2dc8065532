/*
 * Checks each axis with its own non-fatal EXPECT_NEAR, so one call can report several wrong
 * components.
 */
#pragma once
// Component-wise comparisons of vectors for tests.
#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace test {

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The default tolerance is a hundred times looser than for Vector3: 0.005 off passes here, fails
// there.
inline void expectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace test
