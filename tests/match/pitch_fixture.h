#pragma once
// The real match scene before kick-off, its actors at hand, and shots sent
// at the goal as a kick leaves them: from a spot, over a time of flight, at a point of the
// goal's mouth. A shot ends in the goal, saved (stopped, held or turned away) or wide.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/ball_target.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_clone.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/goal_keeper_level.h"
#include "match/pelota.h"
#include "tests/support/game_test.h"
#include "tests/support/match_career.h"

namespace match_test {

class PitchTest : public test::GameTest {
 public:
  enum class Outcome { Goal, Saved, Wide };

  static constexpr float kGravity = 9.81f;
  static constexpr engine::Vector3 kPenaltySpot{0, 0.11f, -9};

  void SetUp() override {
    test::careerForAHomeMatch(manager());
    world.loadNow(kMatchScene);
    frames(2);
    auto* keeperObject = engine::GameObject::find("Porteraso");
    portero = keeperObject->getComponent<GoalKeeper>();
    vuelo = keeperObject->getComponent<GoalKeeperHorizontalFly>();
    level = keeperObject->getComponent<GoalKeeperLevel>();
    marker = engine::GameObject::find("Ball_intersection")->getComponent<BallTarget>();
    ball = engine::GameObject::find("BallGuapa")->getComponent<Pelota>();
    body = ball->gameObject().getComponent<engine::Rigidbody>();
  }

  // The velocity that carries the ball from `from` to `to` in `seconds` under gravity.
  static engine::Vector3 velocityFor(engine::Vector3 from, engine::Vector3 to, float seconds) {
    return (to - from) / seconds + engine::Vector3{0, 0.5f * kGravity * seconds, 0};
  }

  // Ball and keeper placed for a shot from `from`; the keeper back on its line.
  void placeFor(engine::Vector3 from) {
    ball->_onHands = false;
    ball->SetLock(false);
    ball->RemoveMovimiento();
    ball->transform().setPosition(from);
    portero->reset();
    portero->GoalKeeperSave(false);
    vuelo->_isShoot = false;
    frame();
  }

  // The kick: the ball leaves at `velocity` and the keeper, its flight and its marker see
  // the shot start, as the ball's kick tells them.
  void kick(engine::Vector3 velocity) {
    body->setVelocity(velocity);
    marker->SetPosition({0, 0, 0});
    portero->eventShootBegin();
    vuelo->eventShoot();
    marker->event_shoot();
  }

  void endShot() {
    portero->_isShootEnd = true;
    vuelo->_isShoot = false;
    marker->shootFinish(false);
  }

  Outcome shoot(engine::Vector3 from, engine::Vector3 at, float seconds) {
    placeFor(from);
    kick(velocityFor(from, at, seconds));
    Outcome outcome = Outcome::Saved;
    runUntil(
        [&] {
          const engine::Vector3 p = ball->transform().position();
          if (p.z > 0.15f) {
            outcome = std::abs(p.x) < 3.66f && p.y < 2.44f ? Outcome::Goal : Outcome::Wide;
            return true;
          }
          return false;
        },
        seconds + 1.2);
    endShot();
    return outcome;
  }

  GoalKeeper* portero = nullptr;
  GoalKeeperHorizontalFly* vuelo = nullptr;
  GoalKeeperLevel* level = nullptr;
  BallTarget* marker = nullptr;
  Pelota* ball = nullptr;
  engine::Rigidbody* body = nullptr;
};

}  // namespace match_test
