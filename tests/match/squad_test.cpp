// Teammates and defenders on the real pitch, a play open: the teammates' support runs, the
// chase point and who chases, the outcome of a ball on a teammate's feet, body or head before
// and after a goal, and the celebration run; the defenders' marking runs, their chase and
// blocks and their dejection.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "match/companero_cabeza.h"
#include "match/companero_cuerpo.h"
#include "match/companero_pies.h"
#include "match/cuerpo_defensa.h"
#include "match/piernas_defensas.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

// Puts a teammate, a defender and the ball at chosen spots in an open play, then checks what they
// decide and how far they run. Most touch tests call the trigger and contact handlers directly, so
// the result does not wait for the physics to bring the bodies together. The handlers leave their
// results in the simulation's flags, the player's own flags and the ball's velocity, and the tests
// read them from there. Tests of movement and timing let frames or seconds run and compare
// positions before and after.
class Squad : public match_test::PlayTest {
 protected:
  // The play must be open before the pointers are taken and any test starts. A failed assertion
  // here keeps the test body from running. Both pointers are borrowed, not owned.
  void SetUp() override {
    kickOff();
    penalty();
    ASSERT_TRUE(aimAllowed());
    set = sim->jugadores.get();
    body = ball->gameObject().getComponent<engine::Rigidbody>();
  }
  CompaneroAtacante& mate(size_t i) { return *set->companeros[i]; }
  Defensa& defender(size_t i) { return *set->defensas[i]; }
  // Fills in only the object that was touched; the contact's other fields keep their defaults.
  engine::Contact ballContact() {
    engine::Contact c;
    c.gameObject = &ball->gameObject();
    return c;
  }
  engine::Collider& ballCollider() { return *ball->gameObject().getComponent<engine::Collider>(); }
  // The ball kicked and flying at `velocity` from `from`.
  void flying(Vector3 from, Vector3 velocity) {
    ball->SetLock(false);
    ball->transform().setPosition(from);
    body->setVelocity(velocity);
    // No swipe kicks the ball here, so the kick flag is set by hand.
    sim->chutado = true;
  }
  std::string stateOf(engine::Animator* a) { return std::string(a->currentStateName()); }

  ColocarJugadoresCampo* set = nullptr;
  engine::Rigidbody* body = nullptr;
};

// ---- teammates ------------------------------------------------------------------------------

TEST_F(Squad, ASupportRunCoversItsDistanceInItsTime) {
  // The first tuple names the element type, which lets the next one be written as bare braces.
  for (auto [tipo, distance, duration] : {std::tuple{Tipo::PASE, 5.5f, 1.733f}, {Tipo::FALTA, 8.0f, 3.133f}}) {
    mover->SetTipoTiro(tipo);
    CompaneroAtacante& c = mate(0);
    c.transform().setPosition({-5, 0, -20});
    c.Desmarque();
    // Read after the call, so a shift made by the call itself would not count as distance run.
    const Vector3 start = c.transform().position();
    EXPECT_TRUE(c.desmarque);
    EXPECT_TRUE(c.animAtac->getBool("CorrerDesmarque"));
    seconds(duration / 2);
    // Half the distance at half the time means a steady pace: 2.75 of 5.5 units for a pass, give
    // or take 0.2.
    EXPECT_NEAR(c.transform().position().z - start.z, distance / 2, 0.2f);
    // The extra 0.1 seconds shows that the run stops. At 5.5 units in 1.733 seconds, a runner who
    // kept going would be about 0.3 too far, well outside the 0.001 allowed.
    seconds(duration / 2 + 0.1);
    EXPECT_NEAR(c.transform().position().z - start.z, distance, 1e-3f);
    const Vector3 toward = (Vector3::forward() - start).normalized();
    EXPECT_NEAR(Vector3::dot(c.transform().forward(), {toward.x, 0, toward.z}), 1, 1e-3f) << "facing the goal's point";
    // Ends the run so that the next kind of play starts the same teammate afresh.
    c.StopDesmarque(true);
  }
}

struct ClosestCase {
  const char* what;
  // The path runs from p1 through p2, entity is where the teammate stands, and expected takes its
  // height from the entity.
  Vector3 p1, p2, entity, expected;
};

// The projection is made in plan, without height. In the high ball case the teammate at z 5 is
// level with the middle of a path from z 0 to 10, so the answer is z 5; projecting along the
// sloping path would give 56/104 of the way, about z 5.4.
TEST_F(Squad, TheChasePointIsThePathsNearestPointAtTheTeammatesHeightAndANumberForABallAtRest) {
  engine::Transform& at = mate(0).transform();
  for (const ClosestCase& c : {
           ClosestCase{"across", {0, 1, 0}, {10, 1, 0}, {4, 0, 3}, {4, 0, 0}},
           {"beyond the segment's end, not clamped", {0, 1, 0}, {2, 1, 0}, {6, 0, 1}, {6, 0, 0}},
           {"a high ball taken at the teammate's height", {0, 3, 0}, {0, 1, 10}, {2, 0, 5}, {0, 0, 5}},
           {"a ball with no speed", {1, 0.1f, 2}, {1, 0.1f, 2}, {5, 0, 5}, {1, 0, 2}},
           {"a ball going straight up", {1, 0.1f, 2}, {1, 5, 2}, {5, 0, 5}, {1, 0, 2}},
       }) {
    at.setPosition(c.entity);
    const Vector3 p = CompaneroAtacante::ClosestPointToSegment(c.p1, c.p2, at, true);
    // The last two cases have a path of no length in plan, where a plain projection would divide
    // zero by zero and give a value that is not a number.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.what;
    EXPECT_NEAR((p - c.expected).magnitude(), 0, 1e-4f) << c.what;
  }
}

TEST_F(Squad, OnlyTheTeammateNearestTheBallChasesItAndOnlyOnceItIsKicked) {
  mate(0).transform().setPosition({-2, 0, -12});
  mate(1).transform().setPosition({2, 0, -11});
  mate(2).transform().setPosition({20, 0, -30});
  for (size_t i = 0; i < 3; ++i) mate(i).ResetAnim();
  sim->chutado = false;
  ball->SetLock(false);
  // Here the ball is equally far from the first two teammates, so only the missing kick is under
  // test.
  ball->transform().setPosition({0, 0.3f, -11.5f});
  mate(0).onTriggerEnter(ballCollider());
  EXPECT_FALSE(mate(0).mover) << "not kicked yet";
  flying({1.5f, 0.3f, -11.5f}, {2, 0, 2});
  // The farther teammate, about 3.5 from the ball against 0.7, is told first and again last, so
  // neither the order of arrival nor a later stay event may hand it the chase.
  mate(0).onTriggerEnter(ballCollider());
  mate(1).onTriggerEnter(ballCollider());
  mate(0).onTriggerStay(ballCollider());
  EXPECT_FALSE(mate(0).mover);
  EXPECT_TRUE(mate(1).mover) << "the nearer one";
  EXPECT_TRUE(mate(0).animAtac->getBool("correrDelantero")) << "the other stands ready";
  const Vector3 before = mate(0).transform().position();
  frame();
  EXPECT_EQ(mate(0).transform().position(), before);
}

TEST_F(Squad, AChaseEndsNearItsPointOrWhenADefenderIsAlongside) {
  CompaneroAtacante& c = mate(0);
  c.transform().setPosition({-4, 0, -12});
  flying({0, 0.2f, -12}, {0.1f, 0, 0.1f});  // slow: it runs at the ball itself
  // A decoy: of each unit run toward it only about 0.53 would be gained in x, against nearly all
  // of it when running at the ball.
  c.puntoIntersect = {9, 0, 9};
  c.mover = true;
  c.t = 0;
  frames(10);
  EXPECT_GT(c.transform().position().x, -4 + 0.9f) << "toward the ball, at 6 per second";
  ASSERT_TRUE(runUntil([&] { return !c.mover; }, 1));
  EXPECT_LT(std::fabs(c.transform().position().x - ball->transform().position().x), 2.5f) << "within reach";
  c.mover = true;
  // Half a unit off on both axes is about 0.71 away, inside the one unit that ends the chase.
  defender(0).transform().setPosition(c.transform().position() + Vector3{0.5f, 0, 0.5f});
  frame();
  EXPECT_FALSE(c.mover) << "a defender within a unit";
}

struct TouchCase {
  const char* part;  // "feet", "body", "head"
  float fromGoal;    // the teammate's distance up the pitch from the aim
  bool afterGoal;
  const char* outcome;  // "shot", "pass", "nothing"
};

class Touches : public Squad, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(Touches, ABallOnATeammateIsAShotNearGoalAPassFartherAndNothingAfterAGoal) {
  const TouchCase t = GetParam();
  CompaneroAtacante& c = mate(0);
  c.transform().setPosition({-2.6f, 0, -t.fromGoal});
  c.ResetAnim();
  flying(c.transform().position() + Vector3{0, 1, -1}, {0, 0, 10});
  if (t.afterGoal) {
    // The goal is under way before the touch arrives, so the touch must leave both the assist and
    // pass flags alone.
    sim->goal = true;
    sim->LlamarGoal(2);
  }
  const engine::Contact touch = ballContact();
  auto* cuerpo = c.gameObject().getComponentInChildren<CompaneroCuerpo>();
  if (std::string(t.part) == "feet") {
    c.gameObject().getComponentInChildren<CompaneroPies>()->onContactEnter(touch);
  } else if (std::string(t.part) == "body") {
    // A value no real aim would have, so the comparison below fails unless the body's touch
    // replaces it.
    c.pies()->direccion = {99, 99, 99};  // an older aim
    cuerpo->onContactEnter(touch);
  } else {
    auto* head = c.gameObject().getComponentInChildren<CompaneroCabeza>();
    head->onTriggerEnter(ballCollider());
    head->onContactEnter(touch);
  }
  // The assist flag is looked at first, so a touch that set both flags would count as a shot.
  const std::string outcome = sim->asistencia ? "shot" : sim->pase ? "pass" : "nothing";
  EXPECT_EQ(outcome, t.outcome);
  EXPECT_FALSE(c.mover);
  if (std::string(t.part) == "body" && outcome == "shot") {
    EXPECT_EQ(c.pies()->direccion, cuerpo->direccion) << "the feet shoot the body's aim";
  }
  // The two passes differ in the kick flag: it stays set after one from the feet and is cleared
  // after one from the body.
  if (std::string(t.part) == "feet" && outcome == "pass") {
    EXPECT_TRUE(sim->chutado);
  }
  if (std::string(t.part) == "body" && outcome == "pass") {
    EXPECT_FALSE(sim->chutado);
  }
  if (std::string(t.part) == "head" && outcome == "shot") {
    EXPECT_GT(body->velocity().z, 5) << "headed at goal";
  }
  if (t.afterGoal) {
    // The goal's sequence runs on and books the goal, once.
    ASSERT_TRUE(playBooked(12));
    EXPECT_EQ(sim->golesJugador, 1);
  }
}

// The head has no pass: at 25 it does nothing even before a goal, where feet and body both pass.
INSTANTIATE_TEST_SUITE_P(Cases, Touches,
                         ::testing::Values(TouchCase{"feet", 10, false, "shot"}, TouchCase{"feet", 25, false, "pass"},
                                           TouchCase{"feet", 10, true, "nothing"}, TouchCase{"body", 10, false, "shot"},
                                           TouchCase{"body", 25, false, "pass"}, TouchCase{"body", 25, true, "nothing"},
                                           TouchCase{"head", 10, false, "shot"},
                                           TouchCase{"head", 25, false, "nothing"},
                                           TouchCase{"head", 10, true, "nothing"}),
                         [](const auto& info) {
                           const TouchCase& t = info.param;
                           // The 17 only separates the distances 10 and 25 for the names, as in
                           // feetNearAfterAGoal. Names must stay unique, so a new case needs a
                           // different part, side or goal state.
                           return std::string(t.part) + (t.fromGoal < 17 ? "Near" : "Far") +
                                  (t.afterGoal ? "AfterAGoal" : "");
                         });

TEST_F(Squad, TouchesOutsideAPlayBookNothing) {
  sim->LlamarFin(0);
  ASSERT_TRUE(playBooked(1));
  CompaneroAtacante& c = mate(0);
  // At 25 both the body and the feet would pass in an open play, so a touch that was not ignored
  // would show in the flags.
  c.transform().setPosition({-2.6f, 0, -25});
  c.gameObject().getComponentInChildren<CompaneroCuerpo>()->onContactEnter(ballContact());
  c.gameObject().getComponentInChildren<CompaneroPies>()->onContactEnter(ballContact());
  EXPECT_FALSE(sim->pase);
  EXPECT_FALSE(sim->asistencia);
  EXPECT_TRUE(loopRuns());
}

TEST_F(Squad, AFootShotGoesAtTheAimAtOneAndAHalfToTwoAndAHalfTimesItsDistance) {
  CompaneroAtacante& c = mate(0);
  c.transform().setPosition({-2.6f, 0, -10});
  flying(c.transform().position() + Vector3{0, 0.3f, -1}, {0, 0, 8});
  auto* feet = c.gameObject().getComponentInChildren<CompaneroPies>();
  feet->onContactEnter(ballContact());
  ASSERT_TRUE(sim->asistencia);
  EXPECT_TRUE(feet->gameObject().getComponent<engine::CapsuleCollider>()->isTrigger()) << "the ball stays at the feet";
  ASSERT_TRUE(runUntil([&] { return body->velocity().z > 5; }, 2)) << "the kick clip's contact frame";
  const Vector3 v = body->velocity();
  // Velocity over aim gives the strength factor: an aim of 10 in z must leave at 15 to 25.
  EXPECT_GE(v.z / feet->direccion.z, 1.5f - 0.05f);
  EXPECT_LE(v.z / feet->direccion.z, 2.5f + 0.05f);
  // Dividing x by z cancels the strength, leaving only the direction to compare.
  EXPECT_NEAR(v.x / v.z, feet->direccion.x / feet->direccion.z, 0.05f) << "along the aim";
}

TEST_F(Squad, ACelebrationRunLastsThreeToFourSecondsOrEndsAtTheBounds) {
  CompaneroAtacante& c = mate(2);
  c.transform().setPosition({0, 0, -20});
  c.StartCelebration({0, 0, -60});
  seconds(2.9);
  EXPECT_TRUE(c.celebrar);
  // Together 4.1 seconds, so the two checks bracket an end between 3 and 4.
  seconds(1.2);
  EXPECT_FALSE(c.celebrar);
  EXPECT_TRUE(stateOf(c.animAtac.get()).rfind("Celebracion", 0) == 0);
  c.transform().setPosition({21, 0, -10});
  c.StartCelebration({40, 0, -10});
  // Far short of the 3 second minimum, so only the bounds can have ended this run. The 0.2 below
  // allows for the last step past 23.
  seconds(0.5);
  EXPECT_FALSE(c.celebrar) << "out at x 23";
  EXPECT_LT(c.transform().position().x, 23.2f);
}

// ---- defenders ----------------------------------------------------------------------------

TEST_F(Squad, AMarkingRunCoversItsDistanceAndAMarkerOfTheUserStaysOnThePitchSide) {
  for (auto [tipo, distance, duration] : {std::tuple{Tipo::PASE, 4.0f, 1.733f}, {Tipo::FALTA, 6.5f, 3.133f}}) {
    mover->SetTipoTiro(tipo);
    Defensa& d = defender(0);
    d.Desmarque({-6, 0, -22});
    // The call itself places the defender, up to 1 to either side and at least 1.5 farther up than
    // the point given, so the run is measured from there.
    const Vector3 start = d.transform().position();
    EXPECT_NEAR(start.x, -6, 1.01f);
    EXPECT_GE(start.z, -22 + 1.5f);
    seconds(duration + 0.1);
    EXPECT_NEAR(d.transform().position().z - start.z, distance, 1e-3f);
  }
  mover->transform().setPosition({0, 0, -4});
  Defensa& marker = defender(3);
  marker.Desmarque({});
  EXPECT_TRUE(marker.defiendeJugador);
  EXPECT_EQ(marker.transform().position().z, 1) << "beyond z 0.5 it is put at 1";
}

TEST_F(Squad, ADefenderChasesOnlyAKickedBallInItsZoneAndNotAfterAGoal) {
  Defensa& d = defender(1);
  d.ResetAnim();
  // Each refusal has one cause: first no kick, then a kick with the goal already scored.
  sim->chutado = false;
  d.onTriggerStay(ballCollider());
  EXPECT_FALSE(d.mover);
  sim->chutado = true;
  sim->goal = true;
  d.onTriggerStay(ballCollider());
  EXPECT_FALSE(d.mover);
  sim->goal = false;
  d.transform().setPosition({0, 0, -6});
  flying({2, 0.3f, -6}, {0.1f, 0, 0.1f});
  d.onTriggerStay(ballCollider());
  ASSERT_TRUE(d.mover);
  frames(5);
  // Five frames times 5 units per second times the length of a frame.
  EXPECT_NEAR(d.transform().position().x, 5 * 5 * kFrame, 0.05f) << "at 5 per second";
  d.onTriggerExit(ballCollider());
  EXPECT_FALSE(d.mover);
}

TEST_F(Squad, ABlockByTheBodyOrTheLegsEndsThePlayASecondLater) {
  for (const bool legs : {false, true}) {
    Defensa& d = defender(0);
    flying({0, 1, -8}, {0, 0, 20});
    if (legs)
      d.gameObject().getComponentInChildren<PiernasDefensas>()->onContactEnter(ballContact());
    else
      d.gameObject().getComponentInChildren<CuerpoDefensa>()->onContactEnter(ballContact());
    EXPECT_EQ(body->velocity().sqrMagnitude(), 0) << legs;
    EXPECT_EQ(sim->chutado, !legs) << "the legs clear the kick";
    // Still open at 0.9 seconds and booked by 1.1, which brackets the one second delay.
    seconds(0.9);
    EXPECT_TRUE(sim->playOpen()) << legs;
    ASSERT_TRUE(playBooked(0.2)) << legs;
    EXPECT_EQ(sim->aciertos, 0);
    // The block has closed the play, so the legs' turn, and the check after the loop, each need a
    // new one.
    penalty();
    ASSERT_TRUE(aimAllowed());
  }
  sim->goal = true;
  flying({0, 1, -8}, {0, 0, 20});
  defender(0).gameObject().getComponentInChildren<CuerpoDefensa>()->onContactEnter(ballContact());
  EXPECT_GT(body->velocity().z, 10) << "after a goal a block does nothing";
}

TEST_F(Squad, AfterAGoalEachDejectionIsEquallyLikely) {
  // A fixed seed makes the counts the same on each run.
  world.random().seed(3);
  std::array<int, 4> counts{};
  Defensa& d = defender(2);
  for (int i = 0; i < 400; ++i) {
    // Leaves the last dejection and lets a frame pass, so that the state read below comes from
    // this round's draw.
    d.ResetFalta();
    frame();
    d.EnfadoGolEncajado();
    frame();
    const std::string state = stateOf(d.animDefens.get());
    ASSERT_EQ(state.rfind("Defeat", 0), 0u) << state;
    // The character after the six letters of Defeat is the number, so Defeat3 adds to index 2.
    ++counts[size_t(state[6] - '1')];
  }
  // 400 draws over four states average 100 with a standard deviation of about 8.7, so 30 is some
  // three and a half deviations.
  for (int n : counts) EXPECT_NEAR(n, 100, 30);
}

}  // namespace
