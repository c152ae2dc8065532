// What the match camera shows of every kind of play, taken with a swipe through the real
// scene: as the user aims, the goal's mouth and the whole footballer; from the kick until the
// outcome, the ball and the goal's mouth.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "play_fixture.h"
#include "tests/support/play_swiper.h"

namespace {

using engine::Vector3;

struct PlayCase {
  const char* what;
  std::vector<double> draws;
  friend void PrintTo(const PlayCase& play, std::ostream* out) { *out << play.what; }
};

class CameraFraming : public match_test::PlayTest, public ::testing::WithParamInterface<PlayCase> {
 protected:
  // A point is on the screen when it lies in front of the match camera and inside its picture,
  // kept a little away from the edges, where a point is as good as lost to the eye.
  static constexpr float kMargin = 0.04f;

  engine::Camera& matchCamera() const {
    return *engine::GameObject::find("Camera")->getComponentInChildren<engine::Camera>(true);
  }
  ::testing::AssertionResult onScreen(const char* what, Vector3 point) const {
    const Vector3 v = matchCamera().worldToViewportPoint(point);
    if (v.z > 0 && v.x >= kMargin && v.x <= 1 - kMargin && v.y >= kMargin && v.y <= 1 - kMargin)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at (" << v.x << ", " << v.y << ", depth " << v.z << ")";
  }
  // The goal's mouth: the foot of each post and the middle of the bar, seen under the match's
  // panels at the top of the screen, not behind them.
  ::testing::AssertionResult goalOnScreen() const {
    const float underThePanels =
        engine::GameObject::find("CanvasPartido/PanelDisparo")->getComponent<engine::RectTransform>()->screenRect().y /
        match_test::kHeight;
    for (const Vector3& p : {Vector3{-3.66f, 0, 0}, Vector3{3.66f, 0, 0}, Vector3{0, 2.44f, 0}}) {
      if (auto seen = onScreen("the goal's mouth", p); !seen) return seen;
      if (const Vector3 v = matchCamera().worldToViewportPoint(p); v.y > underThePanels)
        return ::testing::AssertionFailure() << "the goal's mouth behind the panels at (" << v.x << ", " << v.y << ")";
    }
    return ::testing::AssertionSuccess();
  }
  // Frames in which something was off the screen, and the first of them.
  struct Losses {
    int frames = 0;
    std::string first;
    void note(const ::testing::AssertionResult& seen, double at) {
      if (seen) return;
      if (!frames++) first = std::string(seen.message()) + " at " + std::to_string(at) + " s";
    }
  };
  // A hit: the ball's course across the pitch swung by more than 30 degrees, or its pace
  // across the pitch halved, in one frame.
  static bool turnedAway(Vector3 before, Vector3 now) {
    before.y = now.y = 0;
    if (before.sqrMagnitude() < 1) return false;
    return now.sqrMagnitude() < 0.25f * before.sqrMagnitude() ||
           Vector3::dot(before.normalized(), now.normalized()) < 0.866f;
  }
  bool kicked() const {
    auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
    return !body->isKinematic() && body->velocity().sqrMagnitude() > 1;
  }
};

TEST_P(CameraFraming, TheAimShowsTheGoalAndTheFootballerAndTheFlightTheBallAndTheGoal) {
  const PlayCase& play = GetParam();
  kickOff();
  handPlay(play.draws);
  ASSERT_TRUE(aimAllowed(6));
  // While the user aims: the goal, and the footballer from his boots to his head.
  EXPECT_TRUE(goalOnScreen()) << "at the set-up";
  const Vector3 boots = mover->transform().position();
  EXPECT_TRUE(onScreen("the footballer's boots", boots)) << "at the set-up";
  EXPECT_TRUE(onScreen("the footballer's head", boots + Vector3{0, 1.8f, 0})) << "at the set-up";

  // From the kick until the outcome: the ball in the goal or past its line, or turned away
  // by the keeper, the wall, a post or a head.
  test::PlaySwiper swiper(world);
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 6, [&] { swiper.beforeFrame(); })) << "the kick";
  auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
  Losses flight;
  Vector3 before = body->velocity();
  runUntil(
      [&] {
        const Vector3 now = body->velocity();
        if (!sim->playOpen() || sim->goal || ball->transform().position().z > 0 || turnedAway(before, now)) return true;
        before = now;
        flight.note(onScreen("the ball", ball->transform().position()), world.time().time);
        flight.note(goalOnScreen(), world.time().time);
        return false;
      },
      6);
  EXPECT_EQ(flight.frames, 0) << "in the flight: " << flight.first;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPlay, CameraFraming,
                         ::testing::Values(PlayCase{"penalty", match_test::penaltyDraws()},
                                           PlayCase{"free_kick_left", match_test::freeKickDraws(-8, -19)},
                                           PlayCase{"free_kick_right_wide", match_test::freeKickDraws(14, -19)},
                                           PlayCase{"corner_left", match_test::cornerDraws(true)},
                                           PlayCase{"corner_right", match_test::cornerDraws(false)},
                                           PlayCase{"dribble", match_test::openPlayDraws(4, {9, -17})},
                                           PlayCase{"chest_control_right", match_test::openPlayDraws(1, {1, 8, -20})},
                                           PlayCase{"chest_control_left", match_test::openPlayDraws(1, {0, -8, -20})},
                                           PlayCase{"wing_cross_right", match_test::openPlayDraws(2, {-9, 18})},
                                           PlayCase{"wing_cross_left", match_test::openPlayDraws(2, {-7, -18})},
                                           PlayCase{"wing_cross_by_the_goal_line",
                                                    match_test::openPlayDraws(2, {-5, -15.01})},
                                           PlayCase{"bicycle_kick", match_test::openPlayDraws(5, {8, 2, -5})}),
                         [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.what); });

}  // namespace
