// The match's screens in a real window, in Spanish, English and German: the kick-off panel,
// the scoreboard while the minutes run and during a play, the goal message and the end
// screen, each saved as a screenshot and checked for its texts, drawn and fitting their
// boxes; and a rainy day in the third division.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "match/match_simulation.h"
#include "match/play_stand_in.h"
#include "tests/support/leagues.h"
#include "tests/support/window_shots.h"

namespace {

class MatchScreensSmoke : public test::WindowShotTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { openWindow("match_screens", GetParam()); }

  void intoTheMatch(int division = 1) {
    giveConsent();
    launch();
    ASSERT_TRUE(runUntilScene("MainMenu"));
    frame();
    GameManager& gm = manager();
    test::fillLeaguesFromClubTable(gm);
    gm.ligaJugador = *gm.Liga("España", division);
    GamePersistentData& record = gm.GamePersistentData();
    record.Team(3);
    record.Tutorial(true);
    record.Entrenador(60);
    record.Aficion(60);
    record.potencia = record.precision = record.resistencia = 60;
    record.Textura("piel2");
    record.Botas("rojas");
    record.PeloIndex(4);
    record.Color(engine::Color::bytes(70, 45, 25));
    record.GainedCoins(120);
    // The longest name of the league visits.
    gm.localTemp = 3;
    gm.visitanteTemp = 9;
    gm.MatchSpeed(3);
    gm.CargarPartido();
    ASSERT_TRUE(runUntilScene("PlayScenePruebas", 5));
    frames(3);
    sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    standIn = engine::GameObject::find("JugadaProvisional")->getComponent<PlayStandIn>();
  }

  MatchSimulation* sim = nullptr;
  PlayStandIn* standIn = nullptr;
};

TEST_P(MatchScreensSmoke, EveryMatchScreenShowsItsTextsInTheLanguage) {
  intoTheMatch();
  shoot("kickoff");
  expectLocalised("CanvasPartido/PanelInicio/Tarjeta/BotonEmpezar/Text", "Match.Empezar");
  expectGlyphsOn("CanvasPartido/Marcador/Team1Name");

  tap("BotonEmpezar");
  // Just after a minute has passed without a play, so the next frame starts none.
  int minute = sim->tiempo;
  ASSERT_TRUE(runUntil([&] {
    const bool ticked = sim->tiempo != minute;
    minute = sim->tiempo;
    return ticked && sim->tiempo >= 15 && !sim->jugadaActiva;
  }, 20));
  // A few events of each kind, to see both lists with their icons.
  using Kind = ActionsHandler::ActionTypes;
  for (auto [team, kind, at] : {std::tuple{1, Kind::GOAL, 3}, {2, Kind::YELLOW_CARD, 7}, {1, Kind::RED_CARD, 9},
                                {2, Kind::GOAL, 12}, {1, Kind::SUBSTITUTED, 14}})
    sim->matchActions->AddAction(team, kind, at);
  shoot("scoreboard");
  expectGlyphsOn("CanvasPartido/PanelPartido/Tiempo");
  expectLocalised("CanvasPartido/PanelPartido/EtiquetaPosesion", "Match.Posesion");

  standIn->outcomes = {PlayStandIn::Outcome::Goal};
  sim->minSinJugar = MatchSimulation::kMinutosSinJugarMax;
  ASSERT_TRUE(runUntil([&] { return sim->jugadaActiva; }, 2));
  frames(2);
  shoot("play");
  expectGlyphsOn("CanvasPartido/Marcador/MarcadorLocal");

  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 5));
  seconds(0.7);
  shoot("goal");
  expectLocalised("CanvasPartido/Mensaje", "Match.Goal");

  ASSERT_TRUE(runUntil([&] { return sim->golesJugador == 1; }, 11)) << "the goal is booked";
  sim->FinalPartido();
  ASSERT_TRUE(runUntil([&] { return sim->botonParaFin->activeInHierarchy(); }, 10));
  seconds(3);
  shoot("end");
  expectLocalised("CanvasFin/PanelFin/BotonParaFin/Text", "Match.Continuar");
  expectLocalised("CanvasFin/PanelFin/PanelValEntrenador/Panel/Text", "Match.Entrenador");
  expectGlyphsOn("CanvasFin/PanelFin/Sueldo");
  expectGlyphsOn("CanvasFin/PanelFin/MensajeFin");
}

TEST_P(MatchScreensSmoke, AThirdDivisionMatchIsPlayedByDayAndMayRain) {
  if (std::string(GetParam()) != "English") GTEST_SKIP() << "one language shows the look";
  intoTheMatch(3);
  engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>()->lluvia->setActive(true);
  tap("BotonEmpezar");
  sim->minSinJugar = MatchSimulation::kMinutosSinJugarMax;
  ASSERT_TRUE(runUntil([&] { return sim->jugadaActiva; }, 2));
  seconds(1);
  shoot("third_division_rain");
  expectGlyphsOn("CanvasPartido/Marcador/Team2Name");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchScreensSmoke, ::testing::Values("Spanish", "English", "German"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
