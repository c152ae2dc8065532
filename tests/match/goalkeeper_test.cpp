// The goalkeeper: its marker on the goal plane, the dive it picks by the marker's side and
// distance and when it fires, its side steps by level, its hold after a central dive and its
// parries; and shots against each level, where the share saved rises with the level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/physics/contact.h"
#include "engine/base/log.h"
#include "pitch_fixture.h"
#include "match/goal_keeper_root_motion.h"

namespace {

using engine::Vector3;
using KeeperTest = match_test::PitchTest;
using Outcome = KeeperTest::Outcome;

// Tally of one series. A shot that ends neither saved nor in the goal raises shots alone, so saved
// and goals together may stay below shots.
struct Share {
  int shots = 0, saved = 0, goals = 0;
  // The casts keep the division from truncating: 45 saved of 60 gives 0.75, not 0. An empty series
  // gives 0 instead of dividing by zero.
  float savedShare() const { return shots ? float(saved) / float(shots) : 0; }
};

class KeeperLevels : public KeeperTest {
 protected:
  // Shots at points spread over the goal's mouth, the same series for every level.
  Share series(int level, Vector3 from, float flight, int count) {
    this->level->setLevel(level);
    seconds(0.6);  // the copy takes its stretch
    // Seeded after the wait, so that random draws made during it cannot shift the series and every
    // level starts from the same sequence.
    world.random().seed(99);
    Share share;
    for (int i = 0; i < count; ++i) {
      // The braces evaluate x before y, which keeps the order of the draws fixed. The ranges keep
      // the aim between the posts, about 3.7 m either side, and under the bar, at about 2.5 m.
      const Vector3 at{world.random().range(-3.3f, 3.3f), world.random().range(0.2f, 2.2f), 0};
      const Outcome o = shoot(from, at, flight);
      ++share.shots;
      if (o == Outcome::Saved) ++share.saved;
      if (o == Outcome::Goal) ++share.goals;
    }
    return share;
  }
};

// ---- the marker ------------------------------------------------------------------------------

struct MarkerCase {
  const char* what;
  Vector3 from, velocity, expected;
};

TEST_F(KeeperTest, TheMarkerSitsWhereTheFlightCrossesTheKeepersPlaneWithinTheGoalsReach) {
  const float plane = engine::GameObject::find("PuntoFinal")->transform().position().z;
  const Vector3 before{1, 1, plane};
  ball->SetLock(false);
  for (const MarkerCase& c : {
           MarkerCase{"straight on", {1, 1, -9}, {0, 0, 20}, {1, 1, plane}},
           {"across", {0, 1, -8.5f}, {4, 0, 16}, {2, 1, plane}},
           {"far wide: on the side bound", {0, 1, -8.5f}, {20, 0, 10}, {5, 1, plane}},
           {"over the bar: on the top bound", {0, 1, -8.5f}, {0, 10, 10}, {0, 3, plane}},
           {"into the ground: at its height 0", {0, 0.5f, -8.5f}, {0, -5, 10}, {0, 0, plane}},
           {"going away: it stays", {0, 1, -8.5f}, {3, 0, -10}, before},
           {"at rest: at the origin", {0, 1, -8.5f}, {0.05f, 0, 0.05f}, {0, 0, 0}},
       }) {
    // Put back before every case, so that "it stays" has a known place to stay at, away from the
    // origin that the case at rest expects.
    marker->SetPosition(before);
    ball->transform().setPosition(c.from);
    body->setVelocity(c.velocity);
    marker->event_shoot();
    marker->onFixedStep();
    const Vector3 m = marker->transform().position();
    EXPECT_NEAR(m.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(m.y, c.expected.y, 1e-3f) << c.what;
    EXPECT_NEAR(m.z, c.expected.z, 1e-3f) << c.what;
  }
  marker->shootFinish(false);
  marker->SetPosition(before);
  ball->transform().setPosition({0, 1, -8});
  body->setVelocity({0, 0, 20});
  marker->onFixedStep();
  EXPECT_NEAR(marker->transform().position().x, 1, 1e-4f) << "no tracking once the shot is over";
}

TEST_F(KeeperTest, TheKeeperStandsOnTheBallsLineAtItsDepthAndAtThePostForACorner) {
  for (const Vector3 b : {Vector3{0, 0.11f, -9}, Vector3{-8, 0.11f, -20}, Vector3{10, 0.11f, -10}}) {
    ball->transform().setPosition(b);
    portero->reset();
    const Vector3 k = portero->transform().position();
    EXPECT_FLOAT_EQ(k.z, -0.5f);
    // For the ball at x = -8, z = -20 this is -8 * 0.5 / 20 = -0.2; for x = 10, z = -10 it is 0.5.
    EXPECT_NEAR(k.x, b.x * 0.5f / -b.z, 1e-4f) << "on the line from the ball to the goal's centre";
    EXPECT_EQ(k.y, 0);
  }
  // With z at 0 the formula above would divide by zero, and EXPECT_EQ also fails on a NaN.
  ball->transform().setPosition({0, 0.11f, 0});
  portero->reset();
  EXPECT_EQ(portero->transform().position().x, 0) << "a ball on the goal line: a number, in the centre";
  portero->ColocarParaCornerIzq();
  EXPECT_FLOAT_EQ(portero->transform().position().x, portero->paloIzq->position().x);
}

// ---- the dive --------------------------------------------------------------------------------

struct DiveCase {
  const char* what;
  float markerX;         // from the keeper
  Vector3 ballVelocity;  // from 5 m out
  const char* state;     // "" for no dive
};

// The ball starts 5 m from the keeper's plane. At 12 m/s it arrives in 0.42 s, inside the dive's
// 0.5 s, so the keeper dives; at 4.5 m/s it needs 1.11 s and the keeper waits. Among the dives
// only the marker's distance differs: 0.5 is central, 0.65 is not.
TEST_F(KeeperTest, TheDiveFiresOnlyWhenTheBallArrivesWithinItsLengthAndIsCentralOnlyNearTheKeeper) {
  auto* anim = portero->_animator.get();
  for (const DiveCase& c : {
           DiveCase{"to the side", 1.5f, {0, 0, 12}, "save"},
           {"just outside the middle", 0.65f, {0, 0, 12}, "save"},
           {"in the middle", 0.5f, {0, 0, 12}, "save center"},
           {"too early: a second away", 1.5f, {0, 0, 4.5f}, ""},
           {"going away", 1.5f, {0, 0, -12}, ""},
       }) {
    placeFor({0, 1, -5.5f});
    anim->play("idle");
    const float keeperX = portero->transform().position().x;
    marker->SetPosition({keeperX + c.markerX, 1, -0.5f});
    body->setVelocity(c.ballVelocity);
    portero->eventShootBegin();
    portero->onFixedStep();
    EXPECT_EQ(std::string(anim->currentStateName()), *c.state ? c.state : "idle") << c.what;
    if (*c.state) {
      // The later the dive, the further into its clip it starts. At 12 m/s this is (0.5 - 0.417) *
      // 2 = 0.167, the doubling being a division by the half-second length.
      const float timeLeft = 5.0f / c.ballVelocity.z;
      EXPECT_NEAR(portero->_startTime, (portero->_jumpDuration - timeLeft) * 2, 1e-4f) << c.what;
    }
    portero->_isShootEnd = true;
  }
}

TEST_F(KeeperTest, TheDivesLengthIsTheCopysDiveStateWhateverStateTheCopyIsIn) {
  placeFor({0, 1, -5.5f});
  portero->_animatorSave->play("no such state");  // stays where it is
  marker->SetPosition({1.5f, 1, -0.5f});
  body->setVelocity({0, 0, 1});
  portero->eventShootBegin();
  portero->onFixedStep();
  EXPECT_NEAR(portero->_jumpDuration, 0.5f, 1e-5f);
  portero->_isShootEnd = true;
}

TEST_F(KeeperTest, TheHeightSentMovesAtMostAStepPerPhysicsStep) {
  placeFor({0, 1, -9});
  portero->_animHeight = 0;
  // The target is far above the three steps checked, so the limit of 0.15 a step decides each
  // value. The ball's tiny speed keeps it coming toward the goal, but much too far off in time for
  // a dive.
  marker->SetPosition({0, 3, -0.5f});
  body->setVelocity({0, 0, 0.001f});
  portero->eventShootBegin();
  for (float expected : {0.15f, 0.3f, 0.45f}) {
    portero->onFixedStep();
    EXPECT_NEAR(portero->_animator->getFloat("height"), expected, 1e-5f);
  }
  portero->_isShootEnd = true;
}

struct LevelCase {
  int level;
  float flyDistance, sideStep;
};

TEST_F(KeeperTest, EachLevelFliesItsDistanceBeyondTheHandsAndSideStepsAtItsSpeed) {
  for (const LevelCase& c : {LevelCase{0, 1.0f, 0.32f}, {1, 1.5f, 0.52f}, {2, 2.0f, 0.92f}}) {
    level->setLevel(c.level);
    seconds(0.6);
    placeFor({0, 0.11f, -30});
    marker->SetPosition({4.5f, 1, -0.5f});
    body->setVelocity({0, 0, 0.5f});  // a minute away: the keeper only steps
    portero->eventShootBegin();
    vuelo->eventShoot();
    seconds(0.3);
    EXPECT_NEAR(vuelo->deltaX, c.flyDistance, 1e-4f) << "level " << c.level << ": a marker out of reach";
    // Taken after the first 0.3 s and compared one full second later, so the difference is the
    // keeper's side speed in metres per second.
    const float x0 = portero->transform().position().x;
    seconds(1);
    EXPECT_NEAR(portero->transform().position().x - x0, c.sideStep, 0.02f) << "level " << c.level;
    endShot();
  }
  engine::LogCapture log;
  // Levels run from 0 to 2, so 3 leaves the level at 2 and logs the message. The text is compared
  // letter by letter, its spelling included.
  level->setLevel(3);
  EXPECT_EQ(level->level(), 2);
  EXPECT_TRUE(log.contains("Level 3 excceed tha max level : 3"));
}

// ---- the ball meets the keeper -------------------------------------------------------------

TEST_F(KeeperTest, ACentralDiveHoldsTheBallAnyOtherContactOnlyStopsIt) {
  for (const bool central : {true, false}) {
    placeFor({0, 1, -3});
    body->setVelocity({0, 0, 15});
    portero->eventShootBegin();
    // Overwritten after the shot has begun, so that this value and not the marker decides whether
    // the contact counts as central.
    portero->_distance = central ? 0.05f : 0.5f;
    engine::Contact touch;
    touch.gameObject = &ball->gameObject();
    portero->onContactEnter(touch);
    EXPECT_EQ(body->velocity().sqrMagnitude(), 0) << central;
    EXPECT_EQ(ball->_onHands, central);
    EXPECT_EQ(portero->_animator->getBool("hasBall"), central);
    EXPECT_EQ(portero->_isTouchedTheBall, 0);
    portero->_isShootEnd = true;
  }
}

TEST_F(KeeperTest, InTrainingOnlyTheBallsOwnContactStopsIt) {
  GameManager::Instance()->entrPotencia = true;
  placeFor({0, 1, -3});
  body->setVelocity({0, 0, 15});
  engine::Contact other;
  other.gameObject = &engine::GameObject::create("Cono");
  portero->onContactEnter(other);
  EXPECT_EQ(body->velocity().z, 15) << "a touch of something else leaves the ball in flight";
  engine::Contact touch;
  touch.gameObject = &ball->gameObject();
  portero->onContactEnter(touch);
  EXPECT_EQ(body->velocity().sqrMagnitude(), 0);
  // The setting lives on the shared manager, so it is switched back here. The checks above are
  // EXPECTs, which go on after a failure, so this line is still reached.
  GameManager::Instance()->entrPotencia = false;
}

TEST_F(KeeperTest, EachSavesSlideAfterwardsRunsItsOwnSecond) {
  level->setLevel(1);
  seconds(0.6);
  // Two saves in a row, because a timer left over from the first would end the second one's slide
  // early. Each is checked 0.6 s and 1.2 s after the save, on either side of its second.
  for (int save = 0; save < 2; ++save) {
    placeFor(kPenaltySpot);
    kick(velocityFor(kPenaltySpot, {3.3f, 0.3f, 0}, 0.38f));
    ASSERT_TRUE(runUntil([&] { return vuelo->justFinishSaving; }, 2)) << "save " << save;
    seconds(0.6);
    EXPECT_TRUE(vuelo->_isShoot) << "save " << save << " still sliding";
    seconds(0.6);
    EXPECT_FALSE(vuelo->_isShoot) << "save " << save << " slid its second";
    endShot();
  }
}

TEST_F(KeeperTest, TheLevelNotificationLeavesNoHandlerOfADestroyedKeeper) {
  // The event is static and outlives a scene. This count, with one keeper present, is the
  // baseline: the same after a reload, one less once the new keeper is destroyed.
  const size_t withKeeper = GoalKeeperLevel::EventChangeLevel.size();
  world.loadNow(kMatchScene);
  frames(2);
  EXPECT_EQ(GoalKeeperLevel::EventChangeLevel.size(), withKeeper) << "a new scene's keeper replaces the old one";
  world.destroy(*engine::GameObject::find("Porteraso")->getComponent<GoalKeeperRootMotion>());
  frame();
  EXPECT_EQ(GoalKeeperLevel::EventChangeLevel.size(), withKeeper - 1);
  GoalKeeperLevel::EventChangeLevel.invoke(GoalKeeperLevel::_levels[1], 1);  // calls nobody gone
}

TEST_F(KeeperLevels, TheShareSavedRisesWithTheLevel) {
  std::printf("level  penalties saved  free kicks saved\n");
  float penalties[3], freeKicks[3];
  for (int l = 0; l < 3; ++l) {
    const Share p = series(l, kPenaltySpot, 0.38f, 60);
    const Share f = series(l, {-5, 0.11f, -20}, 0.85f, 60);
    penalties[l] = p.savedShare();
    freeKicks[l] = f.savedShare();
    std::printf("%5d  %15.2f  %16.2f\n", l, penalties[l], freeKicks[l]);
  }
  // The comparisons are strict, so a tie fails. With 60 shots a share moves in steps of 1/60,
  // about 0.017.
  EXPECT_LT(penalties[0], penalties[1]);
  EXPECT_LT(penalties[1], penalties[2]);
  EXPECT_LT(freeKicks[0], freeKicks[1]);
  EXPECT_LT(freeKicks[1], freeKicks[2]);
}

}  // namespace
