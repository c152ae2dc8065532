// Plays taken with swipes through the real match scene, headless and seeded: each is booked
// with its outcome and the minute loop goes on.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace {

using engine::Vector3;

class InteractivePlay : public match_test::PlayTest {};

TEST_F(InteractivePlay, APenaltyShotIntoTheCornerIsAGoal) {
  kickOff();
  penalty();
  EXPECT_EQ(mover->GetTipoTiro(), Tipo::PENALTY);
  ASSERT_TRUE(aimAllowed());
  seconds(0.8);  // the approach
  swipeAt({2.6f, 0.8f, 0});
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 4)) << "ball at " << ball->transform().position().x << ","
                                                      << ball->transform().position().y << "," << ball->transform().position().z;
  EXPECT_EQ(sim->team1Gol, 1);
  ASSERT_TRUE(playBooked(11));
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_TRUE(loopRuns());
}

}  // namespace
