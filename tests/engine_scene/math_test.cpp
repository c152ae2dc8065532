/*
 * Checks the engine's value maths with plain inputs and expected results, without a world or
 * frames. Angles are in degrees, and the axes are left-handed with y up and z forward. The first
 * table pins down what Quaternion::euler means; later rotation and matrix tests build inputs with
 * it, so a mistake there shows up in several tests.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4.h"
#include "engine/math/quaternion.h"
#include "tests/support/expect_near.h"

using namespace engine;

using test::expectNear;

namespace {

struct TurnCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

}  // namespace

TEST(Quaternion, EulerTurnsFollowLeftHandedYUpZForward) {
  // The last case proves the order: roll takes right to up, then pitch takes up to forward. With
  // pitch first, right would stay put and end as up.
  const TurnCase cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitch down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},      // roll
      {{0, 180, 0}, Vector3::right(), Vector3::left()},
      // z first, then x, then y: roll right onto up, pitch leaves up... then yaw carries it
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
      {{0, 90, 90}, Vector3::right(), Vector3::up()},
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expectNear(Quaternion::euler(c.euler) * c.input, c.expected);
  }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  // Near a 90 degree pitch, yaw and roll turn about the same axis and cannot be told apart, so 89
  // is as close as the cases go.
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 10, 5}, {45, 0, 300}, {0, 0, 0}, {89, 45, 0}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::euler(e).eulerAngles();
    expectNear(back, e, 2e-2f);
  }
  // Negative angles come back wrapped.
  expectNear(Quaternion::euler(-10, -20, 0).eulerAngles(), {350, 340, 0}, 2e-2f);
}

TEST(Quaternion, LookFromToSlerpAndRotateTowards) {
  expectNear(Quaternion::lookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
  expectNear(Quaternion::lookRotation({0, 0, -1}) * Vector3::up(), Vector3::up());
  expectNear(Quaternion::fromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
  // Opposite vectors have a zero cross product and so no single turning axis; any half turn that
  // ends on back passes.
  expectNear(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());

  Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::rotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
  EXPECT_EQ(Quaternion::rotateTowards(a, b, 200.0f), b);
  float degrees;
  Vector3 axis;
  Quaternion::angleAxis(60, Vector3::up()).toAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 60, 1e-3f);
  expectNear(axis, Vector3::up());
}

TEST(Mathf, AnglesClampsAndMoves) {
  // The short way from 350 to 10 crosses 360 and is +20, not -340.
  EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(moveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(lerp(0, 10, 1.5f), 10);
  // Equal ends leave a range of 0 to divide by; the result is fixed at 0.
  EXPECT_FLOAT_EQ(inverseLerp(2, 2, 5), 0);
  EXPECT_EQ(clamp(-3, 0, 100), 0);
  expectNear(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
}

TEST(Matrix4, TrsAndInverse) {
  Matrix4 m = Matrix4::trs({1, 2, 3}, Quaternion::euler(0, 90, 0), {2, 2, 2});
  // Scale, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), the yaw turns it to (2,
  // 0, 0), and the move gives (3, 2, 3).
  expectNear(m.multiplyPoint3x4({0, 0, 1}), {3, 2, 3});
  expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4({0.5f, -1, 4})), {0.5f, -1, 4});
}

TEST(AnimationCurve, EvaluatesHermiteAndHoldsEnds) {
  AnimationCurve line = AnimationCurve::linear(0, 0, 1, 10);
  // Flat tangents at both ends give 3t^2 - 2t^3, so t 0.25 yields 0.1875 - 0.03125 = 0.15625.
  AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
  struct Case {
    const AnimationCurve* curve;
    float t, expected;
  } cases[] = {
      {&line, 0.5f, 5},    {&line, 0.25f, 2.5f},     {&line, -1, 0}, {&line, 2, 10},
      {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&ease, 5, 1},
  };
  for (auto& c : cases) EXPECT_NEAR(c.curve->evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
  EXPECT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
  AnimationCurve one({{0.5f, 7, 0, 0}});
  EXPECT_EQ(one.evaluate(0), 7);
  EXPECT_EQ(one.evaluate(3), 7);
}
