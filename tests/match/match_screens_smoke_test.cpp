// The match's screens in a real window, in Spanish, English and German: the kick-off panel,
// the scoreboard while the minutes run, a penalty waiting for its swipe with the shot bar, the
// goal message, the celebration with its skip control and the end screen, each saved as a
// screenshot and checked for its texts, drawn and fitting their boxes; every kind of play as
// it is set up, a ball in flight with the shot bar, and a rainy day in the third division.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "play_fixture.h"
#include "tests/support/leagues.h"
#include "tests/support/play_swiper.h"
#include "tests/support/window_shots.h"

namespace {

class MatchScreensSmoke : public test::WindowShotTest<>, public ::testing::WithParamInterface<const char*> {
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
    listener = engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListener>();
    // The captain takes the set pieces this test hands him.
    sim->capitan = true;
  }
  // The next minute hands this play; true once the user may aim.
  bool handPlay(std::vector<double> draws) {
    match_test::scriptPlay(world, *sim, std::move(draws));
    return runUntil([&] { return sim->jugadaActiva; }, 2) && runUntil([&] { return listener->canShoot; }, 5);
  }
  // Lets the match run with every play taken by a swipe, until the condition holds.
  template <class Condition>
  bool playUntil(Condition condition, double maxSeconds) {
    return runUntil(condition, maxSeconds, [this] { swiper.beforeFrame(); });
  }
  void swipeAt(engine::Vector3 place, float seconds) {
    const engine::Vector3 end = engine::Camera::main()->worldToScreenPoint(place);
    const float w = static_cast<float>(world.input().screenWidth()),
                h = static_cast<float>(world.input().screenHeight());
    match_test::swipeOn(*this, {w * 0.5f, h * 0.1f}, {end.x, end.y}, seconds);
  }

 public:
  using test::WindowShotTest<>::frame;
  using test::WindowShotTest<>::world;
  static constexpr float kFrame = test::WindowShotTest<>::kFrame;
  MatchSimulation* sim = nullptr;
  ShootGestureListener* listener = nullptr;
  test::PlaySwiper swiper{world};
};

TEST_P(MatchScreensSmoke, EveryMatchScreenShowsItsTextsInTheLanguage) {
  intoTheMatch();
  shoot("kickoff");
  expectLocalised("CanvasPartido/PanelInicio/Tarjeta/BotonEmpezar/Text", "Match.Empezar");
  expectGlyphsOn("CanvasPartido/Marcador/Team1Name");

  tap("BotonEmpezar");
  // Just after a minute has passed without a play, so the next frame starts none; the plays
  // before are taken with swipes.
  int minute = sim->tiempo;
  ASSERT_TRUE(playUntil(
      [&] {
        const bool ticked = sim->tiempo != minute;
        minute = sim->tiempo;
        return ticked && sim->tiempo >= 15 && !sim->playOpen();
      },
      120));
  // A few events of each kind, to see both lists with their icons.
  using Kind = ActionsHandler::ActionTypes;
  for (auto [team, kind, at] : {std::tuple{1, Kind::GOAL, 3},
                                {2, Kind::YELLOW_CARD, 7},
                                {1, Kind::RED_CARD, 9},
                                {2, Kind::GOAL, 12},
                                {1, Kind::SUBSTITUTED, 14}})
    sim->matchActions->AddAction(team, kind, at);
  shoot("scoreboard");
  expectGlyphsOn("CanvasPartido/PanelPartido/Tiempo");
  expectLocalised("CanvasPartido/PanelPartido/EtiquetaPosesion", "Match.Posesion");

  ASSERT_TRUE(handPlay(match_test::penaltyDraws()));
  seconds(0.8);
  shoot("play");
  expectGlyphsOn("CanvasPartido/Marcador/MarcadorLocal");
  expectLocalised("CanvasPartido/PanelDisparo/EtiquetaDisparo", "Match.Disparo");

  // The goal's screens are the point here, not the first division's keeper.
  engine::GameObject::find("Porteraso")->setActive(false);
  swipeAt({2.6f, 0.9f, 0}, 0.3f);
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 5));
  seconds(0.7);
  shoot("goal");
  expectLocalised("CanvasPartido/Mensaje", "Match.Goal");
  seconds(2.5);
  shoot("celebration");
  expectLocalised("CanvasPartido/BotonSaltarCelebracion/Text", "Match.SaltarCelebracion");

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

TEST_P(MatchScreensSmoke, EveryKindOfPlayIsSetUpOnThePitchAndTheBallFliesWithTheShotBar) {
  if (std::string(GetParam()) != "English") GTEST_SKIP() << "one language shows the pitch";
  intoTheMatch();
  manager().GamePersistentData().resistencia = 100;  // stamina for all of them
  tap("BotonEmpezar");
  const std::pair<const char*, std::vector<double>> plays[] = {
      {"setup_penalty", match_test::penaltyDraws()},
      {"setup_free_kick", match_test::freeKickDraws(-8, -19)},
      {"setup_corner", match_test::cornerDraws(true)},
      {"setup_wing_cross", match_test::openPlayDraws(2, {-9, 18})},
      {"setup_dribble", match_test::openPlayDraws(4, {9, -17})},
      {"setup_chest_control", match_test::openPlayDraws(1, {1, 8, -20})},
      {"setup_bicycle_kick", match_test::openPlayDraws(5, {8, -2, -5})},
  };
  for (const auto& [name, draws] : plays) {
    ASSERT_TRUE(handPlay(draws)) << name;
    shoot(name);
    sim->LlamarFin(0);
    ASSERT_TRUE(runUntil([&] { return !sim->playOpen(); }, 2)) << name;
  }
  // A chip at the far post, seen as it flies, the shot bar's marker where the swipe ended.
  ASSERT_TRUE(handPlay(match_test::freeKickDraws(14, -19)));
  swipeAt({-3, 2, 0}, 0.8f);
  engine::Rigidbody* body = engine::GameObject::find("BallGuapa")->getComponent<engine::Rigidbody>();
  ASSERT_TRUE(runUntil([&] { return !body->isKinematic() && body->velocity().sqrMagnitude() > 25; }, 3));
  seconds(0.25);
  shoot("ball_in_flight");
  expectLocalised("CanvasPartido/PanelDisparo/EtiquetaDisparo", "Match.Disparo");
}

TEST_P(MatchScreensSmoke, AThirdDivisionMatchIsPlayedByDayAndMayRain) {
  if (std::string(GetParam()) != "English") GTEST_SKIP() << "one language shows the look";
  intoTheMatch(3);
  engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>()->lluvia->setActive(true);
  tap("BotonEmpezar");
  ASSERT_TRUE(handPlay(match_test::freeKickDraws(-17, -12)));
  shoot("third_division_rain");
  expectGlyphsOn("CanvasPartido/Marcador/Team2Name");
}

TEST_P(MatchScreensSmoke, TheOpponentsOnThePitch) {
  if (std::string(GetParam()) != "English") GTEST_SKIP() << "one language shows the pitch";
  intoTheMatch();
  tap("BotonEmpezar");
  // The keeper at full stretch for a penalty at the lower corner.
  ASSERT_TRUE(handPlay(match_test::penaltyDraws()));
  seconds(0.8);
  swipeAt({-2.2f, 0.6f, 0}, 0.3f);
  engine::Animator* keeper = engine::GameObject::find("Porteraso")->getComponent<engine::Animator>();
  ASSERT_TRUE(runUntil([&] { return keeper->currentStateName() == "save" && keeper->normalizedTime() > 0.75f; }, 3));
  shoot("keeper_dive");
  sim->LlamarFin(0);
  ASSERT_TRUE(runUntil([&] { return !sim->playOpen(); }, 2));

  // The wall in the air.
  ASSERT_TRUE(handPlay(match_test::freeKickDraws(0, -20)));
  swipeAt({-0.3f, 1.85f, 0}, 0.75f);
  std::vector<engine::Animator*> members;
  for (engine::Animator* a : engine::GameObject::find("Barrera")->getComponentsInChildren<engine::Animator>())
    members.push_back(a);
  ASSERT_TRUE(runUntil(
      [&] {
        for (engine::Animator* a : members)
          if (a->currentStateName() == "BarreraSalto" && a->normalizedTime() > 0.45f) return true;
        return false;
      },
      4));
  shoot("wall_jump");
  sim->LlamarFin(0);
  ASSERT_TRUE(runUntil([&] { return !sim->playOpen(); }, 2));

  // The stands from a corner, the one behind the goal cheering.
  ASSERT_TRUE(handPlay(match_test::cornerDraws(false)));
  shoot("stands");
  sim->LlamarFin(0);
  ASSERT_TRUE(runUntil([&] { return !sim->playOpen(); }, 2));

  // A goal's celebration camera, the teammates running and the defenders dejected.
  engine::GameObject::find("Porteraso")->setActive(false);
  ASSERT_TRUE(handPlay(match_test::penaltyDraws()));
  seconds(0.8);
  swipeAt({2.6f, 0.8f, 0}, 0.3f);
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 4));
  engine::Camera* celebration =
      engine::GameObject::find("PlayerNoDebug")->getComponent<JugadorMover>()->celebracion.get();
  ASSERT_TRUE(runUntil([&] { return celebration->gameObject().activeSelf(); }, 3));
  seconds(1.6);
  shoot("celebration_camera");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchScreensSmoke, ::testing::Values("Spanish", "English", "German"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
