// Bodies under forces, impulses, constant forces and code moves.
#include <cmath>

#include "engine/base/log.h"
#include "physics_fixture.h"
#include "tests/support/expect_near.h"

namespace test {
namespace {

using engine::ForceMode;
using engine::Vector3;

// Moves bodies by impulses, forces, velocity writes and transform writes, then compares the result
// with closed-form motion. Each test builds its bodies through the fixture, acts on them, advances
// whole frames with steps() and reads position or velocity back. Expected values follow the
// solver's discrete steps where these differ from the exact curve by more than the tolerance.
// Calls such as an impulse show in the velocity at once, while a force needs the next step, so the
// place of steps() between action and check is part of what is tested.
struct Launch {
  Vector3 velocity;
  float seconds;
};

class Projectile : public PhysicsTest, public ::testing::WithParamInterface<Launch> {};

// An impulse-kicked ball follows projectile motion. Bullet integrates velocity before
// position (semi-implicit Euler), so after n steps of dt the height is short of the exact
// parabola by g·dt·t/2; the horizontal motion is exact.
TEST_P(Projectile, ImpulseKickedBallLandsWhereProjectileMotionSays) {
  // No ground is made here, so the ball falls freely even where the path drops low. For the first
  // shot n is 50 and t is 1 s: the exact height is 1 + 5 - 4.905 = 1.095, and the expected one is
  // 0.0981 lower.
  const Launch launch = GetParam();
  const Vector3 start{0, 1, 0};
  auto& body = ball("ball", start);
  // Multiplying by the mass cancels the division an impulse goes through, so the ball leaves with
  // exactly launch.velocity whatever it weighs.
  body.addForce(launch.velocity * body.mass(), ForceMode::Impulse);
  // Rounding matters because the quotient of two floats can land just under a whole number, and
  // truncation would then lose a step.
  const int n = int(std::lround(launch.seconds / kFrame));
  steps(n);
  const float t = n * kFrame, g = 9.81f;
  Vector3 exact = start + launch.velocity * t + Vector3{0, -0.5f * g * t * t, 0};
  Vector3 at = body.transform().position();
  EXPECT_NEAR(at.x, exact.x, 1e-3f);
  EXPECT_NEAR(at.z, exact.z, 1e-3f);
  EXPECT_NEAR(at.y, exact.y - 0.5f * g * kFrame * t, 1e-3f);
  EXPECT_NEAR(body.velocity().y, launch.velocity.y - g * t, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shots, Projectile,
                         ::testing::Values(Launch{{0, 5, 10}, 1.0f}, Launch{{3, 8, 20}, 1.6f},
                                           Launch{{-2, 0, 25}, 0.4f}));

// The first touch of the ground lies where the parabola comes back to the ball's height,
// within the distance one step covers.
TEST_F(PhysicsTest, KickedBallFirstTouchesTheGroundWhereTheParabolaLands) {
  // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height expected
  // of the contact point.
  box("ground", {0, -0.5f, 0}, {100, 1, 100});
  auto& body = ball("ball", {0, 0.12f, 0});
  auto& heard = listen(body.gameObject());
  steps(1);
  const Vector3 v{2, 6, 12};
  // Wipes the velocity left by the settling step, so that the impulse alone decides the launch
  // speed.
  body.setVelocity({});
  body.addForce(v * body.mass(), ForceMode::Impulse);
  // The flight lasts 2 · 6 / 9.81 = 1.22 s, about 61 steps, so 100 steps leave ample room for the
  // landing.
  steps(100);
  ASSERT_FALSE(heard.contacts.empty());
  // Reading from the end passes over a contact heard while the ball was still settling before the
  // kick.
  const engine::Contact& landing = heard.contacts.back();
  const float flight = 2 * v.y / 9.81f;
  // Contacts are found only at steps, so the landing may be off by one step of horizontal travel:
  // about 12.17 m/s · 0.02 s = 0.24 m.
  const float stepTravel = Vector3{v.x, 0, v.z}.magnitude() * kFrame;
  EXPECT_NEAR(landing.points.front().point.z, v.z * flight, stepTravel);
  EXPECT_NEAR(landing.points.front().point.x, v.x * flight, stepTravel);
  EXPECT_NEAR(landing.points.front().point.y, 0, v.y * kFrame);  // sunk in by at most a step's fall
}

// Pairs a mode that acts over a step with the one that acts at once and treats mass the same way.
struct ModePair {
  ForceMode stepped;
  ForceMode atOnce;
};

class OneStepForce : public PhysicsTest, public ::testing::WithParamInterface<ModePair> {};

// A force for one step gives what an impulse of force × step gives, and acts for that step only.
TEST_P(OneStepForce, EqualsImpulseOfForceTimesStep) {
  // The false keeps gravity off; otherwise the later check for an unchanged velocity would fail.
  auto& pushed = ball("pushed", {0, 0, 0}, false);
  auto& kicked = ball("kicked", {5, 0, 0}, false);
  // A mass other than 1 separates the pairs: Force gives f · 0.02 / 2, so z gains 0.12, while
  // Acceleration ignores mass and gives 0.24.
  pushed.setMass(2);
  kicked.setMass(2);
  const Vector3 f{3, -1, 12};
  pushed.addForce(f, GetParam().stepped);
  kicked.addForce(f * kFrame, GetParam().atOnce);
  expectNear(pushed.velocity(), {}, 1e-6f);  // not before the step
  steps(1);
  expectNear(pushed.velocity(), kicked.velocity(), 1e-5f);
  Vector3 after = pushed.velocity();
  // A force that stayed on after its step would keep raising the velocity here.
  steps(3);
  expectNear(pushed.velocity(), after, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, OneStepForce,
                         ::testing::Values(ModePair{ForceMode::Force, ForceMode::Impulse},
                                           ModePair{ForceMode::Acceleration, ForceMode::VelocityChange}));

TEST_F(PhysicsTest, ImpulseChangesVelocityAtOnce) {
  auto& body = ball("ball", {}, false);
  // The expected 2 m/s follows from the fixture ball's mass of 0.45: 0.9 / 0.45.
  body.addForce({0, 0, 0.9f}, ForceMode::Impulse);
  expectNear(body.velocity(), {0, 0, 2}, 1e-5f);
}

TEST_F(PhysicsTest, ConstantForceCurlsTheBallUntilCleared) {
  auto& body = ball("ball", {}, false);
  auto& curl = body.gameObject().addComponent<engine::ConstantForce>();
  curl.force = {0.9f, 0, 0};  // 2 m/s² sideways
  body.setVelocity({0, 0, 10});
  // Fifty steps make one second, so z reaches 10 and x reaches 2 · 0.0004 · 1275 = 1.02. The exact
  // curve would give 1.00, which the tolerance tells apart.
  steps(50);
  Vector3 at = body.transform().position();
  EXPECT_NEAR(at.z, 10, 1e-3f);
  // Semi-implicit Euler: x = a·dt²·n(n+1)/2.
  EXPECT_NEAR(at.x, 2 * kFrame * kFrame * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 2, 1e-4f);
  // Clearing ends the acceleration but not the motion: the sideways 2 m/s must last through the
  // next ten steps.
  curl.clear();
  steps(10);
  EXPECT_NEAR(body.velocity().x, 2, 1e-4f);
}

TEST_F(PhysicsTest, RelativeForcesActInTheBodysOwnAxes) {
  auto& body = ball("ball", {}, false);
  body.transform().setRotation(engine::Quaternion::euler(0, 90, 0));  // forward is now +x
  auto& push = body.gameObject().addComponent<engine::ConstantForce>();
  // On a mass of 0.45 this is 1 m/s² along the body's own z, so one step adds kFrame to the
  // world's x.
  push.relativeForce = {0, 0, 0.45f};
  steps(1);
  expectNear(body.velocity(), {kFrame, 0, 0}, 1e-5f);
  push.clear();
  // The ball was turned about y only, so its own y axis still matches the world's. VelocityChange
  // shows without a step.
  body.addRelativeTorque({0, 1e-4f, 0}, ForceMode::VelocityChange);
  expectNear(body.angularVelocity(), {0, 1e-4f, 0}, 1e-6f);
}

TEST_F(PhysicsTest, AngularSpeedIsClampedAfterEachStep) {
  auto& body = ball("ball", {}, false);
  EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 7);
  body.setMaxAngularVelocity(20);
  // Goes well past the new limit of 20. The z check after the step shows that the clamp shortens
  // the spin without turning its axis.
  body.addTorque({0, 0, 50}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(body.angularVelocity().magnitude(), 20, 1e-3f);
  EXPECT_NEAR(body.angularVelocity().z, 20, 1e-3f);
  // A spin below the limit must pass through the step unchanged.
  body.setAngularVelocity({0, 3, 0});
  steps(1);
  EXPECT_NEAR(body.angularVelocity().y, 3, 1e-3f);
}

TEST_F(PhysicsTest, KinematicSwitchMidFlightHoldsTheBallThenReleasesItAtRest) {
  auto& body = ball("ball", {0, 5, 0});
  body.setVelocity({0, 4, 6});
  steps(10);
  body.setKinematic(true);
  Vector3 held = body.transform().position();
  steps(20);
  expectNear(body.transform().position(), held, 1e-6f);
  body.addForce({0, 100, 0}, ForceMode::Impulse);  // ignored while kinematic
  // Neither the speed from before the switch nor the impulse given meanwhile may come back on
  // release.
  body.setKinematic(false);
  expectNear(body.velocity(), {}, 1e-6f);
  steps(1);
  EXPECT_NEAR(body.velocity().y, -9.81f * kFrame, 1e-4f);
  // The old forward speed of 6 would have moved the ball 0.12 in this one step.
  EXPECT_NEAR(body.transform().position().z, held.z, 1e-6f);
}

TEST_F(PhysicsTest, CodeMovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  auto& body = ball("ball", {}, false);
  body.setVelocity({1, 0, 0});
  steps(5);
  // The step must first take over the new position and then integrate, so x ends at 0 + 1 · 0.02
  // rather than continuing from the old path.
  body.transform().setPosition({0, 3, -4});
  steps(1);
  expectNear(body.transform().position(), {kFrame, 3, -4}, 1e-5f);
  expectNear(body.velocity(), {1, 0, 0}, 1e-6f);
}

TEST_F(PhysicsTest, DragTakesItsShareOfSpeedEachStep) {
  auto& body = ball("ball", {}, false);
  body.setDrag(2);
  body.setVelocity({0, 0, 10});
  steps(1);
  // Drag is a linear share per step: 10 · (1 - 0.04) = 9.6. An exponential decay would give about
  // 9.608, outside the tolerance.
  EXPECT_NEAR(body.velocity().z, 10 * (1 - 2 * kFrame), 1e-3f);
}

TEST_F(PhysicsTest, BadValuesAreLoggedAndReplaced) {
  engine::LogCapture capture;
  auto& body = ball("ball", {}, false);
  body.setMass(-3);
  // The replacement is the fixed value 1, not the mass the ball had before the call.
  EXPECT_FLOAT_EQ(body.mass(), 1);
  body.setDrag(std::nanf(""));
  EXPECT_FLOAT_EQ(body.drag(), 0);
  // Were this impulse let in, the velocity would turn into NaN and stay so, and the comparison
  // after the steps would fail.
  body.addForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
  body.gameObject().getComponent<engine::SphereCollider>()->setRadius(-1);
  steps(2);
  expectNear(body.velocity(), {}, 1e-6f);
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "invalid mass"));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "invalid sphere radius"));
}

}  // namespace
}  // namespace test
