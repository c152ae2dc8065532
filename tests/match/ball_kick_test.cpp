// The ball's kick on the real pitch, a penalty placed: the force and spread by the swipe's
// duration, the lift, the curve's impulse, spin and curl, the curl the ground drains, the
// reactions to the keeper and the posts, and what the kick reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "match/goal_keeper.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

class BallKick : public match_test::PlayTest {
 protected:
  static constexpr float kFuerza = 80;

  void SetUp() override {
    kickOff();
    penalty();
    ASSERT_TRUE(aimAllowed());
    body = ball->gameObject().getComponent<engine::Rigidbody>();
    curl = ball->gameObject().getComponent<engine::ConstantForce>();
    ball->fuerza = kFuerza;
    ball->rangoPrecision = 4;
  }
  // The kick of this shot from the spot as a play of this type, and the ball's velocity after
  // the physics step.
  Vector3 kick(ShootInfo shot, double sidewaysDraw = 0, Tipo tipo = Tipo::PENALTY) {
    ball->ColocarParaPenalty();
    mover->currentMove = tipo;
    ball->currentShoot = shot;
    ball->kickEnabled = true;
    world.random().script({sidewaysDraw});
    ball->Chutar();
    frame();
    return body->velocity();
  }
  // Back up the pitch, where nothing meets the ball before its play times out.
  static constexpr Vector3 kAway{0, 0.3f, -1};

  static ShootInfo shotOf(float seconds, Vector3 force = {0, 0, 1}, float height = 1, float curve = 0) {
    ShootInfo shot;
    shot.Force = force.normalized();
    shot.PerpendicularForce = {1, 0, 0};
    shot.gestureTime = seconds;
    shot.gestureHeight = height;
    shot.Curve = curve;
    return shot;
  }
  // The speed a force acting for one physics step gives the ball.
  float speedOf(float force) const { return force * engine::world().time().fixedDeltaTime / body->mass(); }
  float gravityStep() const { return 9.81f * engine::world().time().fixedDeltaTime; }
  engine::Contact contactWith(const char* object) {
    engine::Contact c;
    c.gameObject = engine::GameObject::find(object);
    return c;
  }

  engine::Rigidbody* body = nullptr;
  engine::ConstantForce* curl = nullptr;
};

struct Band {
  float seconds, deltaF, horizontalDivisor, spreadOfPrecision;
};

class ForceBands : public BallKick, public ::testing::WithParamInterface<Band> {};

TEST_P(ForceBands, TheSwipesDurationSetsTheShotsStrengthAndSpread) {
  const Band b = GetParam();
  const Vector3 v = kick(shotOf(b.seconds));
  EXPECT_NEAR(v.z, speedOf((kFuerza + b.deltaF) / b.horizontalDivisor), 0.01f * v.z) << b.seconds << " s";
  // The sideways error reaches the band's spread and never beyond.
  float widest = 0;
  for (int i = 0; i < 40; ++i) {
    const double r = (i % 2 ? 1 : -1) * b.spreadOfPrecision * ball->rangoPrecision * (i / 39.0);
    widest = std::max(widest, std::fabs(kick(shotOf(b.seconds), r).x));
  }
  EXPECT_NEAR(widest, speedOf(b.spreadOfPrecision * ball->rangoPrecision), 0.02f + 0.01f * widest) << b.seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Seconds, ForceBands,
                         ::testing::Values(Band{0.3f, 30, 1, 2}, Band{0.5f, 30, 1, 2}, Band{0.75f, 20, 1, 1},
                                           Band{1, 15, 1, 1}, Band{2, -5, 2, 0.5f}, Band{3, -5, 3, 0}));

TEST_F(BallKick, AQuickSwipeKicksLowAndHardAndASlowOneLiftsByItsHeight) {
  // A flat quick shot gets a rise of 7.5 with the fixed lift.
  EXPECT_NEAR(kick(shotOf(0.3f)).y, speedOf(7.5f + 20) - gravityStep(), 0.05f);
  // A quick shot already rising keeps half of its rise.
  const Vector3 rising = Vector3{0, 0.5f, 1}.normalized();
  EXPECT_NEAR(kick(shotOf(0.3f, rising)).y, speedOf(rising.y * (kFuerza + 30) * 0.5f + 20) - gravityStep(), 0.05f);
  // A slow one rises by its height alone.
  EXPECT_NEAR(kick(shotOf(0.8f, {0, 0, 1}, 2)).y, speedOf(2 * ball->factorAltura) - gravityStep(), 0.05f);
}

TEST_F(BallKick, ABicycleKickKeepsItsOwnRise) {
  EXPECT_NEAR(kick(shotOf(0.3f), 0, Tipo::CHILENA).y, speedOf(20) - gravityStep(), 0.05f);
}

TEST_F(BallKick, ABentSwipeCurvesSpinsAndCurlsTheBallAndAStraightOneDoesNot) {
  kick(shotOf(0.3f));
  EXPECT_EQ(curl->force, Vector3{});
  EXPECT_LT(body->angularVelocity().magnitude(), 1e-3f);

  const float bend = 20;
  const Vector3 v = kick(shotOf(0.3f, {0, 0, 1}, 1, bend));
  const Vector3 c = Vector3{1, 0, 0} * (bend * ball->factor);
  EXPECT_LT((curl->force - c).magnitude(), 1e-5f) << "the curl stays on the ball";
  // The impulse sends it the other way than the curl pulls it back.
  EXPECT_NEAR(v.x, (bend * ball->impulso) / body->mass() + speedOf(c.x), 0.02f);
  EXPECT_GT(body->angularVelocity().magnitude(), 1) << "spin";
  EXPECT_LE(body->angularVelocity().magnitude(), Pelota::kMaxAngularSpeed + 1e-3f);
}

TEST_F(BallKick, TheGroundDrainsFourFifthsOfTheCurlEveryHalfSecondOfRolling) {
  kick(shotOf(0.3f, {0, 0, 1}, 1, 20));
  const Vector3 full = curl->force;
  sim->chutado = false;
  const engine::Contact ground = contactWith("Suelo");
  ball->onContactEnter(ground);
  for (int step = 0; step < 24; ++step) ball->onContactStay(ground);
  EXPECT_EQ(curl->force, full) << "not yet half a second rolling";
  ball->onContactStay(ground);
  ball->onContactStay(ground);
  EXPECT_LT((curl->force - full / 5).magnitude(), 1e-6f);
  EXPECT_TRUE(sim->chutado);
}

TEST_F(BallKick, TheKickReportsTheShotsEndAndASecondKickEventDoesNothing) {
  const Vector3 v = kick(shotOf(0.3f, kAway));
  EXPECT_TRUE(sim->chutado);
  EXPECT_FALSE(ball->kickEnabled);
  EXPECT_FALSE(listener->canShoot);
  ball->Chutar();
  frame();
  EXPECT_NEAR(body->velocity().z, v.z, 0.1f - 0.01f * v.z) << "no second push";
  // Nothing else ends the play: it fails 4.5 s after the kick.
  seconds(4.4);
  EXPECT_TRUE(sim->playOpen());
  seconds(0.2);
  EXPECT_FALSE(sim->playOpen());
}

TEST_F(BallKick, TheKeepersTouchesReportOnceInHalfASecond) {
  kick(shotOf(0.3f, kAway));
  seconds(0.6);
  const engine::Contact keeper = contactWith("CuerpoPortero");
  ball->onContactEnter(keeper);
  seconds(0.3);
  ball->onContactEnter(keeper);  // within half a second: no new report
  EXPECT_FALSE(ball->_onHands) << "far from the hand";
  seconds(1.25);
  EXPECT_FALSE(sim->playOpen()) << "1.5 s after the first touch, not the second";
  EXPECT_EQ(sim->aciertos, 0);
}

TEST_F(BallKick, TheKeepersHandTakesTheBallItReaches) {
  kick(shotOf(0.3f));
  ball->transform().setPosition(ball->handBone->position());
  ball->onContactEnter(contactWith("CuerpoPortero"));
  EXPECT_TRUE(ball->_onHands);
  EXPECT_TRUE(body->isKinematic());
  frames(3);
  EXPECT_LT((ball->transform().position() - ball->handBone->position()).magnitude(), 1e-4f) << "it rides on the hand";
}

TEST_F(BallKick, TouchesAfterTheGoalOrWithNoPlayOpenAreNotReports) {
  kick(shotOf(0.3f, kAway));
  sim->goal = true;
  ball->onContactEnter(contactWith("CuerpoPortero"));
  seconds(2);
  EXPECT_TRUE(sim->playOpen()) << "no failure after a goal of the play";
  sim->goal = false;
  sim->jugadaActiva = false;
  sim->chutado = false;
  ball->onContactEnter(contactWith("Palo"));
  EXPECT_FALSE(sim->chutado);
  sim->jugadaActiva = true;
  ball->onContactEnter(contactWith("Palo"));
  EXPECT_TRUE(sim->chutado) << "a post touched in play";
}

TEST_F(BallKick, BeforeTheFirstMatchsTutorialIsDoneASwipeKicksNothing) {
  manager().GamePersistentData().Tutorial(false);
  swipeAt({1, 1, 0});
  seconds(2);
  EXPECT_TRUE(body->isKinematic()) << "still on the spot";
  EXPECT_FALSE(listener->canShoot) << "until the tutorial enables it again";
}

}  // namespace
