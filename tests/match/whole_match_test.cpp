// A whole match headless, as a user plays it: from the main menu's way into a match,
// through the kick-off, the minute loop and every play taken with a swipe, to the end screen
// and back to the main menu, with what the match leaves in the career and the game manager.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "match/match_simulation.h"
#include "tests/support/game_test.h"
#include "tests/support/leagues.h"
#include "tests/support/play_swiper.h"

namespace {

class WholeMatch : public test::GameTest {
 protected:
  // A career in the Spanish third division, at home to the second club of the league.
  void careerAtTheMenu(int speed) {
    giveConsent();
    launch();
    ASSERT_TRUE(runUntilScene("MainMenu"));
    frame();  // the menu sets up a new career on its first frame
    GameManager& gm = manager();
    test::fillLeaguesFromClubTable(gm);
    gm.ligaJugador = *gm.Liga("España", 3);
    GamePersistentData& record = gm.GamePersistentData();
    record.Team(1);
    record.Tutorial(true);
    record.Entrenador(60);
    record.Aficion(60);
    record.potencia = record.precision = record.resistencia = 60;
    record.Textura("piel3");
    record.Botas("azules");
    record.GainedCoins(40);
    record.Coins(100);
    gm.localTemp = 1;
    gm.visitanteTemp = 2;
    gm.MatchSpeed(speed);
  }
  // Into the match through the main menu's loading screen.
  void intoTheMatch() {
    manager().CargarPartido();
    ASSERT_TRUE(runUntilScene("PlayScenePruebas", 5));
    frame();
    sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    ASSERT_NE(sim, nullptr);
  }
  // Lets the match run with every play taken by a swipe, until the condition holds.
  template <class Condition>
  bool playUntil(Condition condition, double maxSeconds) {
    return runUntil(condition, maxSeconds, [this] { swiper.beforeFrame(); });
  }
  bool visible(const char* name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object && object->activeInHierarchy();
  }

  MatchSimulation* sim = nullptr;
  test::PlaySwiper swiper{world};
};

class AtEachSpeed : public WholeMatch, public ::testing::WithParamInterface<int> {};

TEST_P(AtEachSpeed, AMatchRunsFromTheMenuToTheEndScreenAndBackIntoTheCareer) {
  careerAtTheMenu(GetParam());
  intoTheMatch();
  EXPECT_TRUE(visible("PanelInicio")) << "the kick-off panel waits";
  seconds(1);
  EXPECT_EQ(sim->tiempo, 0) << "nothing is simulated before the kick-off";

  tap("BotonEmpezar");
  EXPECT_FALSE(visible("PanelInicio"));
  EXPECT_TRUE(sim->jugando);
  // Each play waits for its swipe, and is booked after it.
  ASSERT_TRUE(playUntil([&] { return sim->finished(); }, 600)) << "the match reaches its end screen";
  EXPECT_GE(sim->tiempo, 90);
  EXPECT_LE(sim->tiempo, 95);
  EXPECT_TRUE(visible("PanelFin"));
  EXPECT_GE(sim->numParticipaciones, 3) << "at least the forced plays";
  EXPECT_GE(swiper.swipes, sim->numParticipaciones) << "every play was taken with a swipe";
  EXPECT_GE(sim->golesJugador, 1) << "a keeper who stands still concedes some";

  const GamePersistentData& record = manager().GamePersistentData();
  EXPECT_EQ(record.TotalPartidos(), 1);
  EXPECT_EQ(record.TotalGoals(), sim->golesJugador);
  EXPECT_EQ(record.TotalAsistencias(), sim->asistenciasJugador);
  EXPECT_EQ(record.TotalPases(), sim->pasesJugador);
  EXPECT_EQ(manager().gollocal, sim->team1Gol);
  EXPECT_EQ(manager().golvisit, sim->team2Gol);
  EXPECT_EQ(manager().tempGoles, sim->golesJugador);
  EXPECT_EQ(manager().tempParticipaciones, sim->numParticipaciones);

  ASSERT_TRUE(runUntil([&] { return visible("BotonParaFin"); }, 10));
  seconds(2);  // the salary has counted up
  tap("BotonParaFin");
  ASSERT_TRUE(runUntilScene("MainMenu", 3));
  EXPECT_TRUE(manager().aftermatch);
  EXPECT_EQ(manager().sueldoACobrar, 40);
  EXPECT_EQ(manager().GamePersistentData().Coins(), 140);
  EXPECT_EQ(manager().MatchSpeed(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Speeds, AtEachSpeed, ::testing::Values(1, 2, 3));

TEST_F(WholeMatch, TheSpeedButtonChangesTheMatchSpeedAndTheSettingKeepsIt) {
  careerAtTheMenu(1);
  intoTheMatch();
  tap("BotonEmpezar");
  tap("BotonVelocidad");
  tap("BotonVelocidad");
  EXPECT_EQ(textOf("CanvasPartido/Estado/BotonVelocidad/Velocidad"), "X3");
  EXPECT_EQ(manager().MatchSpeed(), 3);
}

TEST_F(WholeMatch, TheDoubleSalaryOfferPaysTwiceTheSalaryAfterTheVideo) {
  careerAtTheMenu(3);
  intoTheMatch();
  tap("BotonEmpezar");
  ASSERT_TRUE(playUntil([&] { return sim->finished(); }, 600));
  ASSERT_TRUE(runUntil([&] { return visible("BotonX2"); }, 10));
  const int adsBefore = services.advertising().interstitialRequests();
  tap("BotonX2");
  ASSERT_TRUE(runUntil([&] { return !visible("BotonX2"); }, 10)) << "the offer goes once the video is answered";
  EXPECT_EQ(services.advertising().interstitialRequests(), adsBefore + 1);
  ASSERT_TRUE(runUntil([&] { return visible("BotonParaFin"); }, 10));
  seconds(2);
  EXPECT_EQ(textOf("CanvasFin/PanelFin/Sueldo"), "SALARY: +80");
  tap("BotonParaFin");
  ASSERT_TRUE(runUntilScene("MainMenu", 3));
  EXPECT_EQ(manager().sueldoACobrar, 80);
  EXPECT_EQ(manager().GamePersistentData().Coins(), 180);
}

}  // namespace
