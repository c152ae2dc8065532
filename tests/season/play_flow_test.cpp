// The two presses of Play: the fixtures of the matchday, then one energy and the random-event
// decision on the way to the pre-match screen; without energy the fixtures stay; past the
// last matchday Play opens the season's end, also right after a restart.
#include <gtest/gtest.h>

#include <string>

#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/render/texture_library.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "season/event_decision.h"
#include "season_test.h"

namespace {

// ---- The event decision --------------------------------------------------------------

struct DecisionCase {
  const char* name;
  bool bonus;
  int sinceLast;
  float fans;
  // Scripted in every row, even where no draw is expected, so that an unwanted draw shows up as a
  // used value.
  int scripted;  // the draw from 1 to 99, when one is made
  bool comes;
  // Whether the decision uses up the scripted value, checked apart from its answer: an event can
  // be refused with a draw or without one.
  bool draws;
};

class EventDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(EventDecision, ComesByTheMatchdaysWithoutOneAndTheFans) {
  const DecisionCase& c = GetParam();
  GamePersistentData record;
  record.PlusEventos(c.bonus);
  record.JornadasSinEventos(c.sinceLast);
  record.Aficion(c.fans);
  engine::Random random;
  // Exactly one value is scripted, so none left afterwards means that the decision drew.
  random.script({static_cast<double>(c.scripted)});
  EXPECT_EQ(EventComes(record, random), c.comes);
  EXPECT_EQ(random.scriptedLeft() == 0, c.draws);
}

// Without the bonus, two matchdays since the last event refuse without drawing; from three on the
// fans are set against the draw. Fans at 30.5 let a 30 through and stop a 31, and with no fans
// even 40 matchdays do not force an event. With the bonus the count alone decides: one is too few,
// two bring the event with no fans and no draw.
INSTANTIATE_TEST_SUITE_P(Table, EventDecision,
                         ::testing::Values(DecisionCase{"TwoSinceTheLastNeverDraws", false, 2, 100, 1, false, false},
                                           DecisionCase{"ThreeAndFullFans", false, 3, 100, 99, true, true},
                                           DecisionCase{"ManyAndNoFans", false, 40, 0, 1, false, true},
                                           DecisionCase{"FansAboveTheDraw", false, 5, 30.5f, 30, true, true},
                                           DecisionCase{"FansBelowTheDraw", false, 5, 30.5f, 31, false, true},
                                           DecisionCase{"BonusAtNone", true, 0, 0, 1, false, false},
                                           DecisionCase{"BonusAtOne", true, 1, 0, 1, false, false},
                                           DecisionCase{"BonusAtTwo", true, 2, 0, 1, true, false}),
                         [](const ::testing::TestParamInfo<DecisionCase>& info) {
                           // The names become part of the test names, so they must be unique and
                           // hold only letters and digits.
                           return std::string(info.param.name);
                         });

// ---- The presses ---------------------------------------------------------------------

class PlayFlow : public test::SeasonTest {
 protected:
  // One press of Play and the time for the fixtures to slide in; the tests read the panel's
  // resting position straight after it.
  void press() {
    tap("BotonPlay");
    seconds(0.3);
  }
};

TEST_F(PlayFlow, TheFirstPressShowsTheMatchdaysFixturesAndRecordsThePlayersMatch) {
  startedCareerInTheMenu();
  record().Jornada(16);
  const int stamina = record().Stamina();
  press();
  ASSERT_TRUE(open(fixtures()));
  EXPECT_TRUE(fixtures().panelShowed);
  EXPECT_EQ(fixtures().jornadaText->text(), GameTextUpper("Partidos.Jornada") + " 16");
  // Matchday 16 repeats matchday 1 with home and away exchanged: 12-11 first.
  EXPECT_EQ(fixtures().partidos[0].local->text(), engine::toUpper(league()[11].name));
  EXPECT_EQ(fixtures().partidos[0].visitante->text(), engine::toUpper(league()[10].name));
  // The hand-over holds slots counted from 1, whereas league() is indexed from 0: the club at
  // index 11 above is slot 12.
  EXPECT_EQ(manager().localTemp, 1) << "matchday 1's 7-1, the other way round";
  EXPECT_EQ(manager().visitanteTemp, 7);
  EXPECT_EQ(record().Stamina(), stamina) << "the first press costs nothing";
  EXPECT_FLOAT_EQ(fixtures().transform().localPosition().y, 0) << "slid into place";
}

TEST_F(PlayFlow, TheSecondPressSpendsOneEnergyAndGoesToThePreMatchScreen) {
  startedCareerInTheMenu();
  // Set above zero so that the return to 0 after the second press can be seen.
  manager().limiteEntreno = 3;
  press();
  press();
  EXPECT_FALSE(open(fixtures()));
  EXPECT_FALSE(fixtures().panelShowed);
  EXPECT_TRUE(open(preMatch()));
  EXPECT_FALSE(shown("PanelPrincipal/PanelAbajo/BotonPlay"));
  // A started career has 15 energy, so 14 means that two presses cost one unit between them.
  EXPECT_EQ(record().Stamina(), 14);
  EXPECT_EQ(manager().limiteEntreno, 0) << "the matchday's trainings start again";
  EXPECT_EQ(record().JornadasSinEventos(), 1);
}

TEST_F(PlayFlow, WhenAnEventComesItOpensInsteadAndTheCountStartsAgain) {
  startedCareerInTheMenu();
  // Three matchdays without an event are the fewest that allow a draw, and with fans at 100 the
  // scripted 50 brings the event.
  record().JornadasSinEventos(3);
  record().Aficion(100);
  press();
  // Scripted between the presses so that the first value meets the decision, which belongs to the
  // second press. The 4 then picks the interview and the 2 is left for what the interview itself
  // draws.
  world.random().script({50, 4, 2});  // the decision, then an interview
  press();
  EXPECT_TRUE(open(events()));
  EXPECT_FALSE(open(preMatch()));
  EXPECT_EQ(events().eventAleatorio, EventosJuego::kEntrevista);
  EXPECT_EQ(record().JornadasSinEventos(), 0);
  EXPECT_EQ(record().Stamina(), 14);
}

TEST_F(PlayFlow, WithoutEnergyTheFixturesStayAndOnePressGoesOnOnceItIsBack) {
  startedCareerInTheMenu();
  record().Stamina(0);
  press();
  press();
  EXPECT_TRUE(shown("PanelNoEnergia"));
  EXPECT_TRUE(open(fixtures()));
  EXPECT_TRUE(fixtures().panelShowed);
  // A press refused for lack of energy does not count as a matchday without an event, so trying
  // again cannot bring one nearer.
  EXPECT_EQ(record().JornadasSinEventos(), 0);
  tap("PanelNoEnergia/Caja/BotonCerrar");
  record().Stamina(1);
  // The fixtures were still marked as shown, so this press acts as the second one and spends the
  // only unit of energy.
  press();
  EXPECT_TRUE(open(preMatch()));
  EXPECT_EQ(record().Stamina(), 0);
}

TEST_F(PlayFlow, BackFromTheFixturesReturnsToTheCardAndTheNextPressShowsThemAgain) {
  startedCareerInTheMenu();
  press();
  tap("TopBar/BotonAtras");
  EXPECT_FALSE(open(fixtures()));
  // Going back must clear this mark as well as close the panel; otherwise the next press would
  // count as the second, spend energy and skip the fixtures.
  EXPECT_FALSE(fixtures().panelShowed);
  press();
  EXPECT_TRUE(open(fixtures()));
  EXPECT_EQ(record().Stamina(), 15);
}

TEST_F(PlayFlow, PlayWithAMenuOpenClosesItFirst) {
  startedCareerInTheMenu();
  tap("Boton5");
  seconds(0.3);
  press();
  EXPECT_FALSE(open(standings()));
  EXPECT_TRUE(open(fixtures()));
}

TEST_F(PlayFlow, AtMatchdayThirtyOneRightAfterARestartPlayRanksTheLeagueAndOpensTheSeasonsEnd) {
  giveConsent();
  saveStartedCareer();
  // Slot 5 leads with 70 and slot 1 follows with 40, the rest falling to 25 in slot 16. The
  // player's club therefore ends second, a place that slot order alone would not give it.
  for (int i = 0; i < LeagueTable::kRows; ++i) league()[i].Puntos(i == 4 ? 70 : 40 - i);
  record().Jornada(31);
  // The points and the matchday have to be saved before the restart, which reads the career back
  // from storage.
  manager().SaveData();
  restartGame();
  openMainMenu();
  // This is the starting point that matters: with no positions after loading, Play itself has to
  // rank the league before the season's end can use it.
  EXPECT_EQ(league()[0].clasificacion, 0) << "positions are not saved";
  EXPECT_EQ(manager().localTemp, 0) << "no next match";
  const int stamina = record().Stamina();
  press();
  ASSERT_TRUE(open(seasonEnd()));
  EXPECT_FALSE(open(fixtures()));
  EXPECT_EQ(league()[4].clasificacion, 1);
  EXPECT_EQ(league()[0].clasificacion, 2) << "the real final position";
  EXPECT_EQ(record().Stamina(), stamina);
  EXPECT_EQ(record().JornadasSinEventos(), 0);
  EXPECT_EQ(record().Jornada(), 31);
}

TEST_F(PlayFlow, TwoClubsWithTheSameHomeKitShowTheAwayClubInItsAwayKit) {
  startedCareerInTheMenu();
  // Matchday 1, match 1: slot 11 at home to slot 12.
  league()[11].EquipLocal(league()[10].equipLocal);
  // Gives the shared home kit an icon whose texture has a known name, the last part of its path,
  // so that the home club's picture can be checked by name.
  manager().equipaciones.push_back({league()[10].equipLocal, "", "Iconos/estrella"});
  press();
  const MatchRow& row = fixtures().partidos[0];
  EXPECT_EQ(row.localEquip->sprite.texture->name(), "estrella") << "the home club in its home kit";
  const Equipaciones* away = nullptr;
  for (const Equipaciones& kit : manager().equipaciones)
    if (kit.name == league()[11].equipVisitante) away = &kit;
  // Stops the test here if the away kit is not in the list, since its icon is read through this
  // pointer next.
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(row.visitanteEquip->sprite.texture, world.system<engine::TextureLibrary>().load(away->iconoEquipacion))
      << "the away club in its away kit";
}

}  // namespace
