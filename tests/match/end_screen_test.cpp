// The final whistle and the end screen: result, ratings and affinities, briefcase and
// drinks, the counters and the hand-over to the main menu, the salary count-up, the
// double-salary offer and leaving.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/text/text_case.h"
#include "engine/services/advertising_stand_in.h"
#include "engine/text/number_format.h"
#include "engine/ui/graphic.h"
#include "match_fixture.h"

namespace {

// Tests set up the user's record and the game manager first, then call kickedOff(), then
// whistle(). The whistle works out ratings, affinities and rewards at once, while the panels and
// the salary count need further frames to appear.
class EndScreen : public match_test::MatchTest {
 protected:
  void kickedOff() {
    buildMatch();
    kickOff();
  }
  // The match's counters as the plays left them, then the whistle.
  void whistle(int plays, int successes, int goals, int assists) {
    // The counters are written straight into the simulator, so no play has to be performed. They
    // must be set before FinalPartido(), which computes the results from them.
    sim->numParticipaciones = plays;
    sim->aciertos = successes;
    sim->golesJugador = goals;
    sim->asistenciasJugador = assists;
    sim->FinalPartido();
  }
  void pressLeave() {
    sim->ResetPartido();
    frame();
  }
};

// The goals are those of the home and the away side, whichever the user plays for; `wins` is the
// total of victories expected in the record afterwards.
struct ResultCase {
  bool userHome;
  int goals1, goals2;
  const char* message;
  int wins;
};

class Results : public EndScreen, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(Results, AreSeenFromTheUsersClub) {
  const ResultCase c = GetParam();
  // Club 1 plays at home here and club 2 away, so this choice alone turns the same 2-1 from a
  // victory into a defeat.
  record().Team(c.userHome ? 1 : 2);
  kickedOff();
  sim->team1Gol = c.goals1;
  sim->team2Gol = c.goals2;
  whistle(0, 0, 0, 0);
  EXPECT_EQ(sim->mensajeFin->text(), c.message);
  EXPECT_EQ(record().TotalGanados(), c.wins);
  EXPECT_EQ(sim->resultadoFinLocal->text(), std::to_string(c.goals1));
  EXPECT_EQ(sim->resultadoFinVisit->text(), std::to_string(c.goals2));
  EXPECT_EQ(gm->gollocal, c.goals1);
  EXPECT_EQ(gm->golvisit, c.goals2);
  EXPECT_EQ(sim->nombreTeam1->text(), engine::toUpper(row(1).name));
  EXPECT_TRUE(sim->panelFin->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scores, Results,
                         ::testing::Values(ResultCase{true, 2, 1, "VICTORY", 1}, ResultCase{false, 2, 1, "DEFEAT", 0},
                                           ResultCase{false, 0, 3, "VICTORY", 1}, ResultCase{true, 1, 1, "DRAW", 0}));

// The ratings and affinity changes are the exact label texts, with two decimals and a sign. The
// verdicts are localization keys, and `mean` is the average of the two ratings: 6.00 and 5.00 give
// 5.5.
struct RatingCase {
  int plays, successes, goals, assists, age;
  const char *coach, *coachDelta, *fans, *fansDelta;
  const char *coachVerdict, *fansVerdict;
  float mean;
};

class Ratings : public EndScreen, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(Ratings, ComeFromGoalsAssistsAndTheShareOfSuccessfulPlays) {
  const RatingCase c = GetParam();
  // Age is part of the cases because it selects the wording of the fans' verdict: 18 and 20 with
  // equal play differ in that key alone.
  record().Edad(c.age);
  kickedOff();
  whistle(c.plays, c.successes, c.goals, c.assists);
  EXPECT_EQ(sim->valEntrenaInt->text(), c.coach);
  EXPECT_EQ(sim->afinidadGanadaEntrenador->text(), c.coachDelta);
  EXPECT_EQ(sim->valAficionInt->text(), c.fans);
  EXPECT_EQ(sim->afinidadGanadaAficion->text(), c.fansDelta);
  EXPECT_EQ(sim->valEntrenador->text(), engine::toUpper(*Localization::GetString("English", c.coachVerdict)));
  EXPECT_EQ(sim->valAficionados->text(), engine::toUpper(*Localization::GetString("English", c.fansVerdict)));
  EXPECT_FLOAT_EQ(gm->tempValoracion, c.mean);
  EXPECT_EQ(gm->tempGoles, c.goals);
  EXPECT_EQ(gm->tempAsis, c.assists);
  EXPECT_EQ(gm->tempParticipaciones, c.plays);
  EXPECT_EQ(sim->intTotalParticipaciones->text(), std::to_string(c.plays));
  EXPECT_EQ(sim->intGoles->text(), std::to_string(c.goals));
  EXPECT_EQ(sim->intAsistencias->text(), std::to_string(c.assists));
}

// The base is ten times the share of successes. A goal adds 0.5 for the coach and 1 for the fans,
// an assist 1 and 0.5. So 2 of 5 with two assists gives 4 + 2 = 6 and 4 + 1 = 5; 2 of 4 with two
// goals gives 5 + 1 + 0.5 = 6.5 and 5 + 2 + 0.5 = 7.5. The affinity change is the rating minus 5,
// halves rounded up: 6.5 gives +2, 7.5 gives +3.
INSTANTIATE_TEST_SUITE_P(
    Matches, Ratings,
    ::testing::Values(
        // Two assists in five plays: success score 4.
        RatingCase{5, 2, 0, 2, 18, "6.00", "+1", "5.00", "+0", "Match.Entrenador.3", "Match.Aficion.3", 5.5f},
        RatingCase{5, 2, 0, 2, 20, "6.00", "+1", "5.00", "+0", "Match.Entrenador.3", "Match.Aficion.3.2", 5.5f},
        // No play at all: both ratings 0.
        RatingCase{0, 0, 0, 0, 18, "0.00", "-5", "0.00", "-5", "Match.Entrenador.1", "Match.Aficion.1", 0},
        // Two goals in four plays earn half a point more each.
        RatingCase{4, 2, 2, 0, 18, "6.50", "+2", "7.50", "+3", "Match.Entrenador.3", "Match.Aficion.3", 7},
        // Five goals and two assists, every play a success: both capped at 10.
        RatingCase{7, 7, 5, 2, 18, "10.00", "+5", "10.00", "+5", "Match.Entrenador.4", "Match.Aficion.4", 10},
        RatingCase{10, 3, 0, 0, 18, "3.00", "-2", "3.00", "-2", "Match.Entrenador.2", "Match.Aficion.2", 3}));

struct AffinityCase {
  float before;
  int plays, successes;  // a rating of 10 or 0
  float after;
};

class Affinities : public EndScreen, public ::testing::WithParamInterface<AffinityCase> {};

TEST_P(Affinities, StayWithinZeroAndAHundred) {
  const AffinityCase c = GetParam();
  // Both affinities start equal, and without goals or assists both ratings are equal too, so one
  // expected value serves for the two.
  record().Entrenador(c.before);
  record().Aficion(c.before);
  kickedOff();
  whistle(c.plays, c.successes, 0, 0);
  EXPECT_FLOAT_EQ(record().Entrenador(), c.after);
  EXPECT_FLOAT_EQ(record().Aficion(), c.after);
}

// A rating of 10 adds 5 and a rating of 0 takes 5 away: 98 + 5 is held at 100, 3 - 5 at 0, and 50
// + 5 = 55 shows the plain sum.
INSTANTIATE_TEST_SUITE_P(Ends, Affinities,
                         ::testing::Values(AffinityCase{98, 1, 1, 100}, AffinityCase{3, 0, 0, 0},
                                           AffinityCase{50, 1, 1, 55}));

TEST_F(EndScreen, ATakenBriefcaseFailsWithAMeanRatingOfTwoAndAHalfOrMore) {
  gm->maletin = true;
  kickedOff();
  // One success in four would be 2.5, but the score drops the fraction. That keeps the mean at 2,
  // under the limit.
  whistle(4, 1, 0, 0);  // success score 2, ratings 2 and 2
  EXPECT_FALSE(gm->maletinFail);
  EXPECT_FALSE(gm->maletin);
}

TEST_F(EndScreen, ABriefcaseWithAGoodMatchIsFound) {
  gm->maletin = true;
  kickedOff();
  // One goal in the same four plays lifts the mean to 2.75, over the limit. The briefcase itself
  // is used up in either case.
  whistle(4, 1, 1, 0);  // 2.5 and 3
  EXPECT_TRUE(gm->maletinFail);
  EXPECT_FALSE(gm->maletin);
}

TEST_F(EndScreen, DrinksWearOffAtTheWhistle) {
  record().PocionPotencia(true);
  record().PocionEnergia(true);
  // Less than the drink's worth, so taking the drink's effect back would go below zero if it were
  // not held there.
  record().potencia = 12;
  kickedOff();
  whistle(0, 0, 0, 0);
  EXPECT_EQ(record().potencia, 0) << "never below nothing";
  EXPECT_FALSE(record().PocionPotencia());
  EXPECT_FALSE(record().PocionEnergia());
  EXPECT_EQ(record().precision, 50) << "no precision drink";
}

// The pay is the coins gained times one plus the multiplier, rounded to the nearest: 30 * 1.25 =
// 37.5 pays 38, and 29 * 1.25 = 36.25 pays 36.
struct SalaryCase {
  int gained;
  float multiplier;
  int pay;
};

class Salary : public EndScreen, public ::testing::WithParamInterface<SalaryCase> {};

TEST_P(Salary, TheLabelCountsUpToThePayAndLeavingPaysIt) {
  const SalaryCase c = GetParam();
  record().GainedCoins(c.gained);
  record().XSueldo(c.multiplier);
  // Starting from 100 coins shows that the pay is added to what the user owns and does not replace
  // it.
  record().Coins(100);
  kickedOff();
  whistle(0, 0, 0, 0);
  ASSERT_TRUE(runUntil([&] { return sim->botonParaFin->activeSelf(); }, 10)) << "the leave button comes";
  // Allows 0.02 seconds for each coin of the count plus a second of margin: 1.76 seconds for a pay
  // of 38.
  seconds(c.pay * 0.02 + 1);
  EXPECT_EQ(sim->sueldo->text(), "SALARY: +" + engine::formatNumber(c.pay, "00"));
  EXPECT_EQ(sim->sueldoACobrar, c.pay);
  pressLeave();
  EXPECT_EQ(record().Coins(), 100 + c.pay);
  EXPECT_EQ(gm->sueldoACobrar, c.pay);
}

INSTANTIATE_TEST_SUITE_P(Pays, Salary,
                         ::testing::Values(SalaryCase{30, 0.25f, 38}, SalaryCase{29, 0.25f, 36}, SalaryCase{20, 0, 20},
                                           SalaryCase{0, 0.5f, 0}));

TEST_F(EndScreen, LeavingBeforeTheCountUpPaysWhatTheMatchEarnedOnce) {
  record().GainedCoins(30);
  record().XSueldo(0.25f);
  record().Coins(0);
  kickedOff();
  whistle(0, 0, 0, 0);
  // No frame has passed since the whistle, so the label has not counted yet and the pay must come
  // from the match's earnings. The second call must neither pay again nor ask for another
  // advertisement.
  sim->ResetPartido();
  sim->ResetPartido();
  EXPECT_EQ(record().Coins(), 38);
  EXPECT_TRUE(gm->aftermatch);
  EXPECT_EQ(services.advertising().interstitialRequests(), 1);
  // The change of scene shows only after a frame, so the active name is read after it.
  frame();
  EXPECT_EQ(world.scenes().activeName(), "CargaMenu") << "the return loading scene";
}

TEST_F(EndScreen, ThePartsComeOneAfterAnotherAndTheLeaveButtonLast) {
  kickedOff();
  whistle(3, 1, 0, 0);
  EXPECT_FALSE(sim->botonParaFin->activeSelf());
  // Seven pauses precede the button. It is checked shortly before their sum and again just after,
  // with a frame of allowance for each pause.
  seconds(7 * sim->tiempoEsperaAnimaciones - 0.05);
  EXPECT_FALSE(sim->botonParaFin->activeSelf());
  seconds(0.05 + 7 * kFrame);  // each pause ends on the first frame at or after its time
  EXPECT_TRUE(sim->botonParaFin->activeSelf());
  // Time for the balloons and panels to finish growing and fading in before their final scale and
  // colour are read.
  seconds(1);
  for (auto* globo : {&sim->globoPases, &sim->globoGoles, &sim->globoAsistencias, &sim->globoParticipaciones})
    EXPECT_FLOAT_EQ((*globo)->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(sim->intPasesBuenos->transform().localScale().x, 1) << "the counter grows with its balloon";
  engine::GameObject& coach = *sim->PanelValEntrenador;
  EXPECT_FLOAT_EQ(coach.transform().localScale().x, 1);
  const engine::Color verdictBox =
      coach.transform().find("Panel (2)/Panel")->gameObject().getComponent<engine::Graphic>()->color;
  EXPECT_EQ(verdictBox, (engine::Color{0, 0, 1, 1})) << "the panel's blue, now opaque";
  const engine::Color numbers =
      coach.transform().find("Panel (2)/Panel (1)/Text (1)")->gameObject().getComponent<engine::Graphic>()->color;
  EXPECT_EQ(numbers, engine::Color::white());
  EXPECT_TRUE(sim->BotonX2->activeSelf()) << "the double-salary offer";
}

TEST_F(EndScreen, TheDoubledSalaryReplacesTheSingleCountAndIsThePay) {
  record().GainedCoins(30);
  record().XSueldo(0);
  record().Coins(0);
  kickedOff();
  whistle(0, 0, 0, 0);
  ASSERT_TRUE(runUntil([&] { return sim->BotonX2->activeSelf(); }, 5));
  // Pressed twice before the first video is answered; the second press must not start another
  // request or double the pay again.
  sim->OroX2();
  sim->OroX2();
  ASSERT_TRUE(runUntil([&] { return !sim->BotonX2->activeSelf(); }, engine::AdvertisingStandIn::kAnswerTimeoutSeconds));
  EXPECT_EQ(sim->sueldoACobrar, 60);
  seconds(2);
  EXPECT_EQ(sim->sueldo->text(), "SALARY: +60");
  EXPECT_TRUE(sim->botonParaFin->activeSelf());
  EXPECT_EQ(services.advertising().interstitialRequests(), 1) << "one video however often pressed";
  pressLeave();
  // From 0 coins the user gets 60, not 30 + 60: the doubled amount takes the place of the single
  // one.
  EXPECT_EQ(record().Coins(), 60);
}

}  // namespace
