// The minute loop: possession and its marker, the minute's draw for either club, the entry
// from the bench, the plays handed to the user, the end between minutes 90 and 95, the speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "match_fixture.h"
#include "tests/support/expect_near.h"

namespace {

// Drives the match clock one simulated minute at a time and checks what each minute leaves in the
// simulation. A test sets club values and career state, calls startAt to build the match and set
// its clock, then calls minute with the random draws that minute should consume. Career values are
// written before startAt wherever both are used. Draw order is the contract here: two for
// possession, usually one for the marker, then those of the branch taken. Longer runs use runUntil
// instead of scripted minutes.
class MinuteLoop : public match_test::MatchTest {
 protected:
  // Plays one simulated minute with these draws.
  void minute(std::vector<double> draws) {
    // The script has to be in place before the wait, because the minute may fall on any frame
    // after it. A leftover draw afterwards means the minute took another branch than the one
    // scripted.
    world.random().script(std::move(draws));
    const int before = sim->tiempo;
    ASSERT_TRUE(runUntil([&] { return sim->tiempo == before + 1; }, 2)) << "no minute passed";
    EXPECT_EQ(world.random().scriptedLeft(), 0u) << "the minute made fewer draws than scripted";
  }
  // The argument is the minute already on the clock, so the next one played is one later:
  // startAt(10) makes the following call to minute play the 11th.
  void startAt(int minuteBefore) {
    buildMatch();
    kickOff();
    sim->tiempo = minuteBefore;
  }
  // The minutes at which the user was handed a play, over a whole match.
  std::vector<int> playMinutes() {
    std::vector<int> minutes;
    int seen = 0;
    // The count of plays is polled every time the predicate runs and the clock is read on the same
    // pass, so a change is recorded with the minute that caused it. The predicate turns true only
    // at the match's end; 200 seconds is the cap.
    runUntil(
        [&] {
          if (sim->numParticipaciones != seen) {
            seen = sim->numParticipaciones;
            minutes.push_back(sim->tiempo);
          }
          return sim->finished();
        },
        200);
    return minutes;
  }
};

// Club values, the two possession draws, then the expected shares and marker position. Draw a is
// the size of the shift and b its direction: 1 adds it to the home club and takes it from the away
// club, 2 does the reverse.
struct PossessionCase {
  int value1, value2, a, b;
  float por1, por2, markerX;
};

class Possession : public MinuteLoop, public ::testing::WithParamInterface<PossessionCase> {};

TEST_P(Possession, FollowsTheClubsStrengthsShiftedByTheMinutesDraw) {
  const PossessionCase c = GetParam();
  row(1).TeamValue(c.value1);
  row(2).TeamValue(c.value2);
  record().Team(2);  // away, and never ahead in these cases: no leadership draw
  startAt(10);
  // The third draw belongs to the marker, and the closing 10 is an event draw that produces
  // nothing.
  minute({double(c.a), double(c.b), 100, 10});
  EXPECT_FLOAT_EQ(sim->team1Por, c.por1);
  EXPECT_FLOAT_EQ(sim->team2Por, c.por2);
  test::expectNear(sim->balon->transform().localPosition(), {c.markerX, 100, 0}, 1e-3f);
  EXPECT_EQ(sim->time->text(), "11'");
}

// Values 70 and 30 give shares of 70 and 30; a shift of 5 makes them 75 and 25, or 65 and 35. The
// marker follows -242 + 5.42 times the home share: 75 gives 164.5 and 50 gives 29. A share of 110
// would give 354.2, so the expected 300 is the bar's limit.
INSTANTIATE_TEST_SUITE_P(Values, Possession,
                         ::testing::Values(PossessionCase{70, 30, 5, 1, 75, 25, 164.5f},
                                           PossessionCase{70, 30, 5, 2, 65, 35, 110.3f},
                                           PossessionCase{2, 1, 0, 1, 66, 33, 115.72f},  // whole-number shares
                                           PossessionCase{50, 50, 0, 1, 50, 50, 29},
                                           PossessionCase{100, 0, 10, 1, 110, -10, 300},  // the marker stays on its bar
                                           PossessionCase{0, 0, 0, 1, 0, 0, -242}));      // no strength at all

// In no case is the user's club ahead on possession, so the event draw follows directly after the
// possession and marker draws. The two lines are the first text expected in each club's list,
// empty when nothing happened to it.
struct DrawCase {
  bool userHome;
  int value1, value2;
  std::vector<double> eventDraws;  // after the possession and marker draws
  int goals1, goals2;
  const char* line1;
  const char* line2;
};

class MinuteDraw : public MinuteLoop, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(MinuteDraw, GivesGoalsToTheLeaderOrRarelyTheOtherAndCardsToTheOther) {
  const DrawCase c = GetParam();
  row(1).TeamValue(c.value1);
  row(2).TeamValue(c.value2);
  record().Team(c.userHome ? 1 : 2);
  startAt(30);
  // A shift of 0 keeps the shares at the clubs' plain strengths, so value1 and value2 alone decide
  // who leads.
  std::vector<double> draws = {0, 1, 0};
  draws.insert(draws.end(), c.eventDraws.begin(), c.eventDraws.end());
  minute(draws);
  EXPECT_EQ(sim->team1Gol, c.goals1);
  EXPECT_EQ(sim->team2Gol, c.goals2);
  EXPECT_EQ(lines(1)[0], c.line1);
  EXPECT_EQ(lines(2)[0], c.line2);
  EXPECT_EQ(sim->minSinJugar, 1);
  if (c.goals1 + c.goals2 > 0) {
    EXPECT_EQ(sim->resultado->text(), std::to_string(c.goals1) + "     " + std::to_string(c.goals2));
  }
}

// The first event draw picks the branch: 1 is a goal for the leader, 2 a possible goal for the
// other club, 3 a card for the other club, 4 nothing. After 2, a second draw of 1 scores; after 3,
// a 1 is a red card and the 2 and 3 tried here are yellow.
INSTANTIATE_TEST_SUITE_P(
    Draws, MinuteDraw,
    ::testing::Values(DrawCase{false, 70, 30, {1}, 1, 0, "31' GOAL", ""},     // the stronger home club scores
                      DrawCase{false, 70, 30, {2, 1}, 0, 1, "", "31' GOAL"},  // one in four for the other
                      DrawCase{false, 70, 30, {2, 2}, 0, 0, "", ""},
                      DrawCase{false, 70, 30, {3, 1}, 0, 0, "", "31' RED CARD"},  // a card for the other
                      DrawCase{false, 70, 30, {3, 3}, 0, 0, "", "31' YELLOW CARD"},
                      DrawCase{false, 50, 50, {1}, 1, 0, "31' GOAL", ""},  // level: the user's rivals lead
                      DrawCase{true, 50, 50, {1}, 0, 1, "", "31' GOAL"},
                      DrawCase{true, 30, 70, {3, 2}, 0, 0, "31' YELLOW CARD", ""},
                      DrawCase{false, 70, 30, {4}, 0, 0, "", ""}));

TEST_F(MinuteLoop, AUserAheadOnPossessionIsHandedAPlayByLeadership) {
  row(1).TeamValue(70);
  row(2).TeamValue(30);
  record().Entrenador(100);
  record().Aficion(100);
  startAt(5);
  // Both career values at 100 give a leadership that 99 still passes.
  minute({0, 1, 0, 99, 1});  // the leadership test passes even at 99; the play draw gives 1
  EXPECT_TRUE(sim->jugadaActiva);
  EXPECT_EQ(sim->numParticipaciones, 1);
  EXPECT_FALSE(sim->panelPartido->activeSelf());
}

TEST_F(MinuteLoop, AFailedPlayDrawOrLeadershipTestLeavesTheMinuteQuietOrToTheEventDraw) {
  row(1).TeamValue(70);
  row(2).TeamValue(30);
  record().Entrenador(40);
  record().Aficion(40);
  startAt(5);
  // No event draw is scripted after the failed play draw: passing the leadership test uses up the
  // minute even when no play comes of it.
  minute({0, 1, 0, 30, 2});  // the test passes, the play draw fails
  EXPECT_FALSE(sim->jugadaActiva);
  EXPECT_EQ(sim->minSinJugar, 1);
  minute({0, 1, 0, 41, 1});  // leadership 40 below 41: the event draw follows, the user's club scores
  EXPECT_EQ(sim->team1Gol, 1);
  EXPECT_EQ(sim->minSinJugar, 2);
}

TEST_F(MinuteLoop, WithoutLeadershipTheUserGetsOnlyTheForcedPlaysEveryTwentyTwoMinutes) {
  record().Entrenador(0);
  record().Aficion(0);
  gm->MatchSpeed(3);
  buildMatch();
  kickOff();
  // With leadership at 0, plays come only when the count of minutes without one forces them. The
  // next after 88 would be minute 110, past the latest possible end.
  EXPECT_EQ(playMinutes(), (std::vector<int>{22, 44, 66, 88}));
  EXPECT_GE(sim->tiempo, 90);
  EXPECT_LE(sim->tiempo, 95);
}

TEST_F(MinuteLoop, ABenchedUserGetsNoPlayAndComesOnFromMinuteSixtySixWithOneChanceInFive) {
  record().Suplente(true);
  record().Team(2);
  startAt(64);
  // The final 10 is the event draw, which still runs while he is benched. From minute 66 the entry
  // draw goes in just before it.
  minute({0, 1, 0, 10});  // minute 65: no entry draw yet
  EXPECT_TRUE(sim->suplente);
  minute({0, 1, 0, 2, 10});  // 66: the entry draw fails
  EXPECT_TRUE(sim->suplente);
  minute({0, 1, 0, 1, 10});  // 67: he comes on
  EXPECT_FALSE(sim->suplente);
  // Coming on clears the flag in the career record as well as the one in the simulation.
  EXPECT_FALSE(record().Suplente());
  EXPECT_EQ(lines(2)[0], "ON THE BENCH");
  EXPECT_EQ(lines(2)[1], "67' ON THE PITCH");
  EXPECT_EQ(sim->numParticipaciones, 0);
}

TEST_F(MinuteLoop, OnTheBenchAllMatchNoPlayComesAndOnlyTheEventDrawRuns) {
  record().Suplente(true);
  gm->MatchSpeed(3);
  buildMatch();
  kickOff();
  sim->tiempo = 0;
  world.random().seed(7);
  // Stops at 65 because the entry draw starts at 66, after which a seeded run could bring him on
  // and hand him plays.
  runUntil([&] { return sim->tiempo >= 65; }, 60);
  EXPECT_EQ(sim->numParticipaciones, 0);
}

struct EndCase {
  std::vector<double> endDraws;  // one per minute from 90 on
  int lastMinute;
};

class MatchEnd : public MinuteLoop, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MatchEnd, ComesFromMinuteNinetyWithOneChanceInThreeAndAtNinetyFiveAlways) {
  const EndCase c = GetParam();
  startAt(89);
  for (size_t i = 0; i < c.endDraws.size(); ++i) {
    const bool ends = c.endDraws[i] == 1;
    // The end draw comes straight after possession and before the marker, so a minute that ends
    // the match makes three draws and one that goes on makes five. For {2, 3, 1} minutes 90 and 91
    // go on and 92 ends.
    minute(ends ? std::vector<double>{0, 1, c.endDraws[i]} : std::vector<double>{0, 1, c.endDraws[i], 0, 10});
    if (ends) break;
  }
  // Minute 95 ends without an end draw, so only the possession pair is scripted.
  if (c.lastMinute == 95) minute({0, 1});
  EXPECT_EQ(sim->tiempo, c.lastMinute);
  EXPECT_TRUE(sim->finished());
  EXPECT_FALSE(sim->jugando);
  EXPECT_TRUE(sim->panelFin->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Minutes, MatchEnd,
                         ::testing::Values(EndCase{{1}, 90}, EndCase{{2, 3, 1}, 92}, EndCase{{2, 2, 2, 2, 2}, 95}));

class Speeds : public MinuteLoop, public ::testing::WithParamInterface<std::pair<int, double>> {};

// A minute ends on the first frame at or after its time.
TEST_P(Speeds, NinetyMinutesWithoutPlaysTakeNinetyTimesTheMinute) {
  const auto [speed, seconds] = GetParam();
  gm->MatchSpeed(speed);
  buildMatch();
  frame();
  sim->suplente = true;  // substituted: no plays and no way back
  sim->EmpezarPartido();
  const double start = world.time().time;
  runUntil([&] { return sim->tiempo >= 90; }, 40);
  EXPECT_GE(world.time().time - start, seconds - 1e-3);
  // Each minute can overrun by up to one frame, and the overruns add up over ninety minutes. The
  // durations work out at 0.3, 0.2 and 0.1 seconds a minute.
  EXPECT_LE(world.time().time - start, seconds + 90 * kFrame + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(X1X2X3, Speeds, ::testing::Values(std::pair{1, 27.0}, std::pair{2, 18.0}, std::pair{3, 9.0}));

TEST_F(MinuteLoop, NoStaminaSubstitutesTheUserAtTheFirstPlayAndTheLoopGoesOn) {
  record().resistencia = 9;
  startAt(21);
  // With 21 minutes counted without a play, the next minute forces one whatever the leadership, so
  // no leadership draw is scripted.
  sim->minSinJugar = 21;
  minute({0, 1, 0});
  EXPECT_EQ(lines(1)[0], "22' SUBSTITUTED");
  EXPECT_TRUE(sim->suplente);
  EXPECT_FALSE(sim->jugadaActiva) << "no play stays raised";
  EXPECT_FALSE(sim->playOpen());
  EXPECT_EQ(sim->numParticipaciones, 0);
  minute({0, 1, 0, 10});
  EXPECT_EQ(sim->tiempo, 23) << "the minutes go on";
  EXPECT_FLOAT_EQ(sim->barraResistencia->transform().localScale().x, 0) << "no plays: an empty bar";
}

TEST_F(MinuteLoop, TheFirstMatchHandsTheTutorialPlayEvenWithoutStaminaAndTheBarStaysInRange) {
  // False means the tutorial is still to be played.
  record().Tutorial(false);
  record().resistencia = 15;
  startAt(21);
  sim->minSinJugar = 21;
  minute({0, 1, 0});
  EXPECT_TRUE(sim->jugadaActiva);
  EXPECT_EQ(sim->numParticipaciones, 1);
  EXPECT_FLOAT_EQ(sim->resistencia, 0);
  // Closes the open play so that the clock can reach another minute. The count is then set to 21
  // again to force a second play with the stamina already at 0.
  sim->LlamarFin(0);
  frame();
  sim->minSinJugar = 21;
  minute({0, 1, 0});
  EXPECT_EQ(sim->numParticipaciones, 2) << "the tutorial's play again, not a substitution";
  EXPECT_FLOAT_EQ(sim->resistencia, 0);
  frame();
  EXPECT_FLOAT_EQ(sim->barraResistencia->transform().localScale().x, 0);
}

TEST_F(MinuteLoop, TheStaminaBarShowsThePlaysLeft) {
  record().resistencia = 40;
  startAt(21);
  frame();
  EXPECT_FLOAT_EQ(sim->barraResistencia->transform().localScale().x, 1);
  sim->minSinJugar = 21;
  minute({0, 1, 0, 1});
  frame();
  // One play takes a quarter of a bar that started full from 40.
  EXPECT_FLOAT_EQ(sim->barraResistencia->transform().localScale().x, 0.75f);
}

TEST_F(MinuteLoop, TheGoalMessageIsHiddenAtTheStartOfEveryMinute) {
  startAt(3);
  sim->mensaje->gameObject().setActive(true);
  // An event draw of 10 brings no goal, so nothing in this minute shows the message again after it
  // is hidden.
  minute({0, 1, 0, 10});
  EXPECT_FALSE(sim->mensaje->gameObject().activeSelf());
}

TEST_F(MinuteLoop, TheDeveloperKeyStartsTheEndScreenOnlyWithTheDeveloperSetting) {
  startAt(3);
  const auto press = [&] {
    world.input().keyEvent(engine::Key::U, true);
    frame();
    world.input().keyEvent(engine::Key::U, false);
    seconds(0.2);
  };
  press();
  EXPECT_FLOAT_EQ(sim->globoPases->transform().localScale().x, 1) << "untouched";
  EXPECT_FALSE(sim->finished());
  services.settings().set(engine::setting::kDeveloper, "1");
  // Shrunk by hand first, so that any growth after the second press shows up against 0.1.
  sim->globoPases->transform().setLocalScale({0.1f, 1, 1});
  press();
  EXPECT_GT(sim->globoPases->transform().localScale().x, 0.1f) << "the passes balloon grows";
}

TEST_F(MinuteLoop, QuittingDuringTheMatchCountsAnAbandonedMatchButNotOnceItIsOver) {
  auto abandoned = [&] {
    const auto& events = services.analytics().events();
    return std::count_if(events.begin(), events.end(),
                         [](auto& e) { return e.name == "Salir del juego - En medio de un Partido"; });
  };
  startAt(10);
  sim->onQuit();
  EXPECT_EQ(abandoned(), 1);
  sim->FinalPartido();
  sim->onQuit();
  // The count covers the whole event list, so a total still at 1 means the second quit added
  // nothing.
  EXPECT_EQ(abandoned(), 1);
}

}  // namespace
