// The outcomes of a play as the pitch reports them: failures, passes, assist chances and
// goals with their delays and bookings, the goal sequence, and reports that come too late.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/shake_ui.h"
#include "match_fixture.h"

namespace {

// Plays one handed-over play to its end by calling the simulation's report methods directly, with
// the play's own movement switched off so that nothing else reports. Each test starts with
// openPlay, makes one or more reports, lets simulated seconds pass and then reads the simulation's
// counters, flags and commentary and the career record. A report starts a delay and the booking
// comes when it runs out, so the checks stand just before and just after that moment. Many tests
// end by asking whether the minute loop runs again, since a booked play must hand the match back
// to it.
class Outcomes : public match_test::MatchTest {
 protected:
  // A play handed to the user at minute 22; the play stand-in is off, the test reports.
  void openPlay() {
    buildMatch();
    play->setEnabled(false);
    kickOff();
    // The clock stands at 21 so that the play comes in the next minute, which is why the goal
    // lines below read 22'.
    sim->tiempo = 21;
    sim->minSinJugar = 21;
    // The first three draws are the minute's own, two for the possession and one for the marker;
    // the fourth picks the play's kind.
    world.random().script({0, 1, 0, 1});
    ASSERT_TRUE(runUntil([&] { return sim->jugadaActiva; }, 1));
    ASSERT_TRUE(sim->playOpen());
  }
  // What the goal line does when the ball crosses it.
  void ballCrossesTheLine() {
    // The team's score goes up at the crossing itself, while the user's golesJugador waits for the
    // booking.
    ++sim->team1Gol;
    sim->LlamarGoal(0);
    sim->goal = true;
  }
  // Whether the minute loop is running: a minute passes within the next second.
  bool loopRuns() {
    const int before = sim->tiempo;
    return runUntil([&] { return sim->tiempo > before; }, 1);
  }
  ShakeUI& shake() { return *sim->mensaje->gameObject().getComponent<ShakeUI>(); }
};

TEST_F(Outcomes, AFailureIsBookedWhenItsDelayHasPassed) {
  openPlay();
  sim->LlamarFin(4.5f);
  // The two waits straddle the 4.5 s delay: still active at 4.4 s, booked by 4.6 s.
  seconds(4.4);
  EXPECT_TRUE(sim->jugadaActiva);
  seconds(0.2);
  EXPECT_FALSE(sim->jugadaActiva);
  EXPECT_FALSE(sim->playOpen());
  EXPECT_TRUE(sim->panelPartido->activeSelf());
  EXPECT_EQ(sim->aciertos, 0);
  // A failed play still counts as a participation, though not as a success.
  EXPECT_EQ(sim->numParticipaciones, 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(Outcomes, ALaterReportReplacesThePendingOne) {
  openPlay();
  sim->LlamarFin(4.5f);
  seconds(0.3);
  sim->LlamarFin(1);  // a defender's block
  // At this point 1.2 s have passed since the kick but 0.9 s since the block; the next wait brings
  // the block to 1.1 s.
  seconds(0.9);
  EXPECT_TRUE(sim->jugadaActiva);
  seconds(0.2);
  EXPECT_FALSE(sim->jugadaActiva) << "1 s after the block, not 4.5 s after the kick";
}

TEST_F(Outcomes, ACompletedPassCountsASuccessfulPlayAndACareerPass) {
  openPlay();
  sim->LlamarPase(2);
  seconds(1.9);
  EXPECT_TRUE(sim->jugadaActiva);
  EXPECT_TRUE(sim->pase);
  seconds(0.2);
  EXPECT_FALSE(sim->jugadaActiva);
  EXPECT_EQ(sim->aciertos, 1);
  EXPECT_EQ(sim->pasesJugador, 1);
  EXPECT_EQ(record().TotalPases(), 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(Outcomes, AGoalShowsTheShakingMessageAndIsBookedAfterTenSeconds) {
  openPlay();
  ballCrossesTheLine();
  frame();
  EXPECT_TRUE(sim->mensaje->gameObject().activeSelf());
  EXPECT_EQ(sim->mensaje->text(), "GOAL");
  EXPECT_EQ(sim->mensaje->fontSize, 300);
  EXPECT_TRUE(shake().playing());
  EXPECT_GT(sim->mensaje->transform().localScale().x, 1) << "the message starts large";
  seconds(1);
  EXPECT_FLOAT_EQ(sim->mensaje->transform().localScale().x, 1) << "and settles";
  // With the second above this makes 9.8 s, just short of the booking; the next 0.3 s carry the
  // clock past ten.
  seconds(8.8);
  EXPECT_EQ(sim->golesJugador, 0);
  seconds(0.3);
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_EQ(sim->aciertos, 1);
  EXPECT_EQ(record().TotalGoals(), 1);
  EXPECT_EQ(lines(1)[0], "22' GOAL");
  EXPECT_EQ(sim->resultado->text(), "1     0");
  EXPECT_FALSE(shake().playing());
  EXPECT_FALSE(sim->playOpen());
  EXPECT_TRUE(loopRuns());
}

TEST_F(Outcomes, CuttingTheCelebrationShortBooksTheGoalAtOnceAndOnlyOnce) {
  openPlay();
  ballCrossesTheLine();
  seconds(2);
  sim->Gol();
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_TRUE(sim->panelPartido->activeSelf());
  // Runs beyond the moment when the interrupted sequence would have booked the goal, so a second
  // booking would show up here.
  seconds(10);
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_EQ(record().TotalGoals(), 1);
  const std::vector<std::string> home = lines(1);
  EXPECT_EQ(std::count(home.begin(), home.end(), "22' GOAL"), 1) << "one goal line";
}

TEST_F(Outcomes, APassNearGoalThatTheTeammateScoresIsTheUsersAssist) {
  openPlay();
  sim->PaseAsis();
  // The chance counts its pass and its success at once and ends the active phase, but the play
  // stays open to see what the teammate makes of it.
  EXPECT_FALSE(sim->jugadaActiva);
  EXPECT_TRUE(sim->asistencia);
  EXPECT_EQ(sim->aciertos, 1);
  EXPECT_EQ(sim->pasesJugador, 1);
  EXPECT_EQ(record().TotalPases(), 1);
  // Without a further report the chance would fail after two seconds; this report and then the
  // goal take the place of that failure.
  sim->LlamarFin(3);  // the teammate shoots
  seconds(0.5);
  ballCrossesTheLine();
  frame();
  EXPECT_EQ(sim->mensaje->text(), "ASSIST!");
  EXPECT_EQ(sim->mensaje->fontSize, 165);
  EXPECT_FALSE(shake().playing()) << "an assist does not shake";
  seconds(10.1);
  EXPECT_EQ(sim->asistenciasJugador, 1);
  EXPECT_EQ(sim->golesJugador, 0);
  EXPECT_EQ(sim->aciertos, 1) << "the assist chance counted it already";
  EXPECT_EQ(record().TotalAsistencias(), 1);
  EXPECT_EQ(lines(1)[0], "22' GOAL");
  EXPECT_FALSE(sim->asistencia);
}

TEST_F(Outcomes, AnAssistChanceThatComesToNothingFailsAfterTwoSeconds) {
  openPlay();
  sim->PaseAsis();
  sim->PaseAsis();  // the ball reaches a second teammate near goal
  seconds(1.9);
  EXPECT_TRUE(sim->playOpen());
  seconds(0.2);
  EXPECT_FALSE(sim->playOpen());
  EXPECT_FALSE(sim->asistencia);
  EXPECT_EQ(sim->aciertos, 1) << "one chance, counted once";
  EXPECT_EQ(sim->pasesJugador, 1);
}

TEST_F(Outcomes, AFailureReportWhileAPassIsPendingBooksThePass) {
  openPlay();
  sim->LlamarPase(2);
  seconds(0.5);
  sim->LlamarFin(1);
  // The failure's delay runs out 1.5 s after the pass report and the check comes at 1.6 s, before
  // the pass's own 2 s: the pass is booked on the later report's timer.
  seconds(1.1);
  EXPECT_FALSE(sim->playOpen());
  EXPECT_EQ(sim->pasesJugador, 1);
  EXPECT_TRUE(loopRuns()) << "the match goes on";
}

TEST_F(Outcomes, AReportAfterThePlayWasBookedChangesNothing) {
  openPlay();
  sim->LlamarPase(0.1f);
  seconds(0.2);
  ASSERT_FALSE(sim->playOpen());
  sim->LlamarFin(0.1f);  // the ball's timer from the kick
  sim->LlamarPase(0.1f);
  sim->PaseAsis();
  // Longer than both 0.1 s delays, so a late report that had been accepted would have been booked
  // by now.
  seconds(0.2);
  EXPECT_EQ(sim->pasesJugador, 1);
  EXPECT_FALSE(sim->asistencia);
  EXPECT_TRUE(loopRuns()) << "the minute loop was not stopped";
}

TEST_F(Outcomes, AFailureReportAfterTheGoalLetsTheGoalSequenceRunOn) {
  openPlay();
  ballCrossesTheLine();
  seconds(1);
  sim->LlamarFin(1.5f);  // the keeper touches the ball in the net
  // The check falls 10.2 s after the crossing. The failure's 1.5 s ran out long before, at 2.5 s,
  // without ending the sequence.
  seconds(9.2);
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(Outcomes, NothingIsBookedAfterTheFinalWhistle) {
  openPlay();
  ballCrossesTheLine();
  seconds(1);
  sim->FinalPartido();
  seconds(10);
  EXPECT_EQ(sim->golesJugador, 0);
  // With no delay, either report would act at once if the finished match still took it.
  sim->LlamarFin(0);
  sim->LlamarGoal(0);
  const int minute = sim->tiempo;
  seconds(2);
  EXPECT_EQ(sim->tiempo, minute) << "no minute after the end";
  EXPECT_FALSE(sim->jugando);
}

}  // namespace
