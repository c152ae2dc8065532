// The free-kick wall: who jumps at the kick by the user's division, and each jump's rise and
// fall.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_manager.h"
#include "match/barrera_animations.h"
#include "match/logica_barrera.h"
#include "pitch_fixture.h"

namespace {

using engine::Vector3;

// Checks which of the four wall members jump at a free kick in each division, and the course of a
// single jump. The fixture finds the wall on the pitch and places it, and jumpsOver then repeats
// reset, shot and count on it. The division has to be set before the shot, and a fixed random seed
// makes the counts repeatable.
class Wall : public match_test::PitchTest {
 protected:
  void SetUp() override {
    PitchTest::SetUp();
    wall = engine::GameObject::find("Barrera")->getComponent<LogicaBarrera>();
    wall->transform().setPosition({0, 0.01f, -3});
  }
  bool jumping(size_t member) const { return wall->jugadoresAnimator[member]->currentStateName() == "BarreraSalto"; }
  // How often each member jumps over `kicks` free kicks in the division.
  std::array<int, 4> jumpsOver(int division, int kicks) {
    manager().ligaJugador[0].division = division;
    std::array<int, 4> jumps{};
    for (int k = 0; k < kicks; ++k) {
      wall->ResetBarrera();
      frame();
      wall->PlayerShot();
      frame();
      for (size_t m = 0; m < jumps.size(); ++m) jumps[m] += jumping(m);
    }
    return jumps;
  }
  LogicaBarrera* wall = nullptr;
};

struct DivisionCase {
  int division;
  // Both bounds are inclusive, so equal values demand an exact count: 0 means never, 200 means at
  // each kick.
  std::array<int, 4> least, most;  // jumps of each member over 200 kicks
};

TEST_F(Wall, WhoJumpsAtTheKickFollowsTheDivision) {
  world.random().seed(5);
  ASSERT_EQ(wall->jugadoresAnimator.size(), 4u);
  // An even chance gives about 100 jumps in 200 kicks with a standard deviation near 7, so 70 to
  // 130 allows for luck yet rules out never and always.
  for (const DivisionCase& c : {DivisionCase{1, {70, 70, 70, 70}, {130, 130, 130, 130}},
                                {2, {0, 200, 200, 0}, {0, 200, 200, 0}},
                                {3, {0, 70, 70, 0}, {0, 130, 130, 0}}}) {
    const std::array<int, 4> jumps = jumpsOver(c.division, 200);
    for (size_t m = 0; m < 4; ++m) {
      EXPECT_GE(jumps[m], c.least[m]) << "division " << c.division << ", member " << m;
      EXPECT_LE(jumps[m], c.most[m]) << "division " << c.division << ", member " << m;
    }
  }
}

TEST_F(Wall, AJumpRisesHalfAMetreAndLandsWhereItTookOff) {
  // In division 2 the second member jumps at each kick, so this test needs no seed.
  manager().ligaJugador[0].division = 2;
  auto& member = *wall->jugadoresAnimator[1]->gameObject().getComponent<BarreraAnimations>();
  const Vector3 ground = member.transform().position();
  wall->PlayerShot();
  float top = ground.y;
  double airborne = 0;
  for (int i = 0; i < 60; ++i) {
    frame();
    const float y = member.transform().position().y;
    top = std::max(top, y);
    // The small margin keeps rounding at ground level from counting as flight.
    if (y > ground.y + 1e-4f) airborne += kFrame;
  }
  EXPECT_NEAR(top, ground.y + 0.5f, 1e-3f);
  EXPECT_NEAR(airborne, 2 * 0.34733334, 0.05) << "two halves";
  EXPECT_NEAR(member.transform().position().y, ground.y, 1e-5f);
  EXPECT_FALSE(member.jumping());
}

}  // namespace
