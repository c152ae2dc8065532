/*
 * Sets up a career and builds a match scene entirely in code, so that tests can run the match
 * simulation without the real pitch. The constructor fills the league and the user's record first;
 * buildMatch then places the objects and wires them into the simulation, and kickOff runs the
 * preparing frame and starts the match. Objects are also given names and parents, since some are
 * looked up that way. While the match runs, a small behaviour on the scene ends each play it sees
 * as a failure, which lets the minutes go on.
 */
#pragma once
// A career in a Spanish third-division club and a small match scene of plain parts: the
// match simulation with its registry, event lists, labels and end-screen parts, the ball,
// the goalkeeper, the user's body and two of each kind of pitch actor, each a real figure.
// The whole game's world (a game test, not launched) with the platform's test doubles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/macro_ads_manager.h"
#include "core/sfx_manager.h"
#include "core/shake_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/services/services.h"
#include "engine/render/cloth_net.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/actions_handler.h"
#include "match/ball_target.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/controller.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/goal_keeper_level.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/tutorial.h"
#include "match/ui_shot_indicator.h"
#include "assets/figures/footballer_figure.h"
#include "core/club_rows.h"
#include "tests/support/game_test.h"

namespace match_test {

// Event lines per club. Texts and icon anchors are created in the same loop, so both lists have
// this length and index i means the same line in each.
inline constexpr int kLines = 5;

// Stands in for the pitch of this small scene, which has no goal nor swipes: a while after each
// play starts it reports a failure, as a shot that comes to nothing does.
class PlayReporter : public engine::Behaviour {
 public:
  // Read when a report starts waiting, so a change affects the plays that start afterwards.
  float secondsToReport = 1;

  void onFrame() override {
    MatchSimulation* sim = con::sim.get();
    // The counter tells one play from the next. When the first play raises it to 1, playsSeen_ is
    // still 0 and a report starts; on later frames both are 1 and nothing more happens, though the
    // play is still active.
    if (!sim || !sim->jugadaActiva || sim->numParticipaciones == playsSeen_) return;
    // Stored before the routine starts, so that the next frame does not start a second report for
    // the same play.
    playsSeen_ = sim->numParticipaciones;
    startRoutine(Report());
  }

 private:
  engine::Routine Report() {
    co_await engine::waitSeconds(secondsToReport);
    // Looked up again after the wait, because the simulation may have gone while the routine
    // slept. The 0 reports a failure.
    if (MatchSimulation* sim = con::sim.get()) sim->LlamarFin(0);
  }
  int playsSeen_ = 0;
};
// The constructor registers a template under each of these names and the actions handler receives
// the same list, so a name added here is available to both.
inline const std::vector<std::string> kIconTemplates = {"Test/IconoCambio", "Test/IconoTarjeta", "Test/IconoGol"};

class MatchTest : public test::GameTest {
 protected:
  // The first club of the Spanish third division, as a new career fills its league.
  static constexpr int kFirstKey = 33;

  MatchTest() {
    // Each icon template is just a rect and an empty image, enough for an event's icon to be
    // created and placed without the game's own assets.
    for (const std::string& name : kIconTemplates)
      world.resources().addTemplate(name, [](engine::GameObject& root) {
        root.addComponent<engine::RectTransform>();
        root.addComponent<engine::Image>();
      });
    gm = GameManager::Instance();
    // Must come before the team values are set below: it fills whole rows of the league, the first
    // two included.
    fillLeague();
    GamePersistentData& r = record();
    r.Iniciado(true);
    r.Tutorial(true);
    r.Team(1);
    r.potencia = r.precision = r.resistencia = 50;
    r.Entrenador(50);
    r.Aficion(50);
    r.Edad(18);
    r.Jornada(1);
    r.PeloIndex(3);
    r.Textura("piel2");
    r.Botas("rojas");
    r.DorsalDerecha(7);
    r.DorsalIzquierda(10);
    // Equal values give neither club an advantage in strength. A test that wants one changes a row
    // before the match is prepared.
    row(1).TeamValue(60);
    row(2).TeamValue(60);
    // Slots as row() counts them, from 1. The record's team is also 1, so the user's club plays at
    // home.
    gm->localTemp = 1;
    gm->visitanteTemp = 2;
  }

  // ---- the career ----------------------------------------------------------------------
  GamePersistentData& record() { return gm->GamePersistentData(); }
  // Slots count from 1 and the array from 0, so row(1) is ligaJugador[0]. A slot must lie between
  // 1 and LeagueTable::kRows.
  TeamsInfo& row(int slot) { return gm->ligaJugador[slot - 1]; }
  void fillLeague() {
    // Rows take consecutive keys of the club table: row 0 takes 33, row 1 takes 34, and so on.
    for (int i = 0; i < LeagueTable::kRows; ++i) FillRowFromClubTable(gm->ligaJugador[i], kFirstKey + i);
  }

  // ---- the scene ---------------------------------------------------------------------
  engine::Text& label(const std::string& name, engine::Transform* parent = nullptr) {
    // The object belongs to the scene; callers keep only a reference to its text. Without a parent
    // it becomes a root object.
    auto& object = engine::GameObject::create(name, parent);
    object.addComponent<engine::RectTransform>();
    return object.addComponent<engine::Text>();
  }
  engine::Image& image(const std::string& name, engine::Transform* parent = nullptr) {
    auto& object = engine::GameObject::create(name, parent);
    object.addComponent<engine::RectTransform>();
    return object.addComponent<engine::Image>();
  }
  engine::GameObject& figure(const std::string& name, engine::Transform* parent = nullptr) {
    auto& object = engine::GameObject::create(name, parent);
    assets::figures::buildFootballer(object, {});
    return object;
  }
  // A coach or fan panel with the parts the end screen fades in.
  engine::GameObject& ratingPanel(const std::string& name) {
    // Names such as "Panel", "Text" and "Image" occur under several parents, so a part is
    // identified by its path and not by its name alone. Moving or renaming one changes which part
    // a lookup by path finds.
    auto& panel = engine::GameObject::create(name);
    panel.addComponent<engine::RectTransform>();
    // Every part gets an Image, even those named as texts, so that each has a colour to fade.
    auto part = [](const char* partName, engine::Transform& parent, engine::Color colour) -> engine::Transform& {
      auto& object = engine::GameObject::create(partName, &parent);
      object.addComponent<engine::RectTransform>();
      object.addComponent<engine::Image>().color = colour;
      return object.transform();
    };
    // The alpha of all four colours is 0: the parts start invisible, and a fade shows as a rise
    // from there.
    const engine::Color white{1, 1, 1, 0}, blue{0, 0, 1, 0}, black{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 0};
    engine::Transform& top = part("Panel", panel.transform(), grey);
    part("Text", top, white);
    part("Image", top, white);
    engine::Transform& middle = part("Panel (1)", panel.transform(), white);
    part("Image", middle, blue);
    part("Image (1)", middle, white);
    engine::Transform& bottom = part("Panel (2)", panel.transform(), white);
    engine::Transform& verdict = part("Panel", bottom, blue);
    part("Text", verdict, white);
    part("Text (2)", verdict, white);
    engine::Transform& numbers = part("Panel (1)", bottom, black);
    for (const char* n : {"Text (1)", "Text (2)", "Image", "Image (1)"}) part(n, numbers, white);
    return panel;
  }

  // Builds the scene as a scene builder does: the parts are created once all of them are
  // in place; the first frame prepares the match.
  void buildMatch() {
    // Between beginBuild and endBuild the components are not yet created in the engine's sense.
    // This lets placeParts add the simulation first and fill in its fields afterwards; outside a
    // build its start-up could run with those fields still null.
    world.beginBuild(&world.activeScene());
    placeParts();
    world.endBuild();
  }
  void placeParts() {
    engine::GameObject::create("MacroAdsManager").addComponent<MacroAdsManager>();
    auto& manager = engine::GameObject::create("MatchManager");
    auto& actions = manager.addComponent<ActionsHandler>();
    // The conditional picks the club's own list or parent to write to, so one loop body fills both
    // sides.
    for (int team = 1; team <= 2; ++team) {
      auto& parent = engine::GameObject::create("Iconos" + std::to_string(team));
      (team == 1 ? actions.parentT1 : actions.parentT2) = &parent.transform();
      for (int i = 0; i < kLines; ++i) {
        (team == 1 ? actions.actionsTextT1 : actions.actionsTextT2).push_back(&label("Linea"));
        auto& anchor = engine::GameObject::create("Ancla");
        // Each anchor has its own place, so an icon's position tells its club and line: club 2,
        // line index 3 is at (200, 120).
        anchor.transform().setPosition({team * 100.0f, i * 40.0f, 0});
        (team == 1 ? actions.actionsImageT1 : actions.actionsImageT2)
            .push_back(&anchor.addComponent<engine::RectTransform>());
      }
    }
    actions.ActionTemplates = kIconTemplates;

    auto& sfxObject = engine::GameObject::create("SFX");
    sfxManager = &sfxObject.addComponent<SFXManager>();
    sfxManager->backgroundSource = &sfxObject.addComponent<engine::AudioSource>();
    sfxManager->sfxSource = &sfxObject.addComponent<engine::AudioSource>();

    auto& ball = engine::GameObject::create("BallGuapa");
    // The ball's radius is 0.11, so at this height it starts 0.02 above the ground, 18 m out from
    // the goal line at z = 0.
    ball.transform().setPosition({0, 0.13f, -18});
    ball.addComponent<engine::SphereCollider>().setRadius(0.11f);
    ball.addComponent<engine::Rigidbody>();
    pelota = &ball.addComponent<Pelota>();
    auto& ground = engine::GameObject::create("Suelo");
    // The box is 1 high and centred at -0.5, which puts its top face at height 0. It reaches 50 m
    // each way from the origin.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({100, 1, 100});

    auto& keeper = figure("Porteraso");
    keeper.addComponent<GoalKeeper>();
    keeper.addComponent<GoalKeeperHorizontalFly>();
    level = &keeper.addComponent<GoalKeeperLevel>();
    // The mesh has to be found under the figure's own name before the next line renames it.
    keeperMesh = keeper.transform().find(assets::figures::kBodyRenderer);
    keeperMesh->gameObject().setName("portero_mesh");
    engine::GameObject::create("Ball_intersection").addComponent<BallTarget>();

    auto& player = engine::GameObject::create("PlayerNoDebug");
    mover = &player.addComponent<JugadorMover>();
    // The body and its place are children of the player, so they move with it. The simulation gets
    // all three below.
    auto& body = figure("Cuerpo", &player.transform());
    auto& place = engine::GameObject::create("PosCuerpo", &player.transform());

    auto& defenders = engine::GameObject::create("Defensas");
    auto& players = defenders.addComponent<ColocarJugadoresCampo>();
    for (int i = 0; i < 3; ++i) {
      // The behaviour sits on an empty parent and the figure hangs below it, for the team-mates as
      // for the defenders.
      auto& mate = engine::GameObject::create("Delantero" + std::to_string(i));
      figure("CuerpoDelantero", &mate.transform());
      players.companeros.push_back(&mate.addComponent<CompaneroAtacante>());
    }
    for (int i = 0; i < 4; ++i) {
      auto& defender = engine::GameObject::create("Defensa" + std::to_string(i));
      figure("CuerpoDefensa", &defender.transform());
      players.defensas.push_back(&defender.addComponent<Defensa>());
    }
    players.barreraMesh.push_back(&figure("Barrera0"));

    sim = &manager.addComponent<MatchSimulation>();
    auto& controller = manager.addComponent<Controller>();
    controller.sim = sim;
    controller.sfx = sfxManager;
    sim->matchActions = &actions;
    sim->jugadores = &players;
    sim->cuerpo = &body;
    sim->jugadorBueno = &player;
    sim->posCuerpo = &place.transform();
    sim->button = &engine::GameObject::create("BotonEmpezar");
    sim->panelPartido = &engine::GameObject::create("PanelPartido");
    sim->panelFlechasStart = &engine::GameObject::create("Flechas");
    sim->flecha1 = &image("Flecha1", &sim->panelFlechasStart->transform());
    sim->flecha2 = &image("Flecha2", &sim->panelFlechasStart->transform());
    sim->animMov = engine::AnimationCurve::linear(0, 0, 1, -40);
    sim->animColor = engine::AnimationCurve::linear(0, 1, 1, 0);
    sim->animScale = engine::AnimationCurve::constant(0, 1, 1);
    // Each entry pairs the address of a simulation field with the name of the label it receives.
    // Only the first spells out std::pair; the element type is deduced from it, so the others can
    // be plain braces.
    for (auto [field, name] : {std::pair{&sim->team1Name, "Team1"},
                               {&sim->team2Name, "Team2"},
                               {&sim->time, "Tiempo"},
                               {&sim->resultado, "Resultado"},
                               {&sim->speedShow, "Velocidad"},
                               {&sim->marcadorInGameLocal, "MarcadorLocal"},
                               {&sim->marcadorInGameVisit, "MarcadorVisit"},
                               {&sim->nombreTeam1, "NombreTeam1"},
                               {&sim->nombreTeam2, "NombreTeam2"},
                               {&sim->mensajeFin, "MensajeFin"},
                               {&sim->resultadoFinLocal, "FinLocal"},
                               {&sim->resultadoFinVisit, "FinVisit"},
                               {&sim->valEntrenador, "ValEntrenador"},
                               {&sim->valEntrenaInt, "ValEntrenaInt"},
                               {&sim->afinidadGanadaEntrenador, "AfinEntrenador"},
                               {&sim->valAficionados, "ValAficion"},
                               {&sim->valAficionInt, "ValAficionInt"},
                               {&sim->afinidadGanadaAficion, "AfinAficion"},
                               {&sim->intTotalParticipaciones, "Jugadas"},
                               {&sim->intPasesBuenos, "Pases"},
                               {&sim->intAsistencias, "Asistencias"},
                               {&sim->intGoles, "Goles"}})
      *field = &label(name);
    // Kept out of the table because it also needs an image as its child; the message below needs
    // its shaking component.
    sim->sueldo = &label("Sueldo");
    image("Image", &sim->sueldo->transform());
    sim->mensaje = &label("Mensaje");
    sim->mensaje->gameObject().addComponent<ShakeUI>();
    for (auto [field, name] : {std::pair{&sim->localSprite, "LocalSprite"},
                               {&sim->visitorSprite, "VisitorSprite"},
                               {&sim->localSpriteMarcador, "LocalMarcador"},
                               {&sim->visitorSpriteMarcador, "VisitorMarcador"},
                               {&sim->team1Icon, "Team1Icon"},
                               {&sim->team2Icon, "Team2Icon"}})
      *field = &image(name);
    sim->barraResistencia = &engine::GameObject::create("Barra").addComponent<engine::RectTransform>();
    sim->balon = &engine::GameObject::create("Balon").addComponent<engine::RectTransform>();
    for (auto* globo : {&sim->globoPases, &sim->globoGoles, &sim->globoAsistencias, &sim->globoParticipaciones})
      *globo = &engine::GameObject::create("Globo");
    // The end panel and the two buttons start inactive, so a test can tell when the match shows
    // them.
    sim->panelFin = &engine::GameObject::create("PanelFin");
    sim->panelFin->setActive(false);
    sim->botonParaFin = &engine::GameObject::create("BotonParaFin");
    sim->botonParaFin->setActive(false);
    sim->BotonX2 = &engine::GameObject::create("BotonX2");
    sim->BotonX2->setActive(false);
    sim->PanelValEntrenador = &ratingPanel("PanelValEntrenador");
    sim->PanelValAficion = &ratingPanel("PanelValAficion");
    sim->animGlobos = engine::AnimationCurve::linear(0, 0, 1, 1);
    sim->animCuadrosVal = engine::AnimationCurve::linear(0, 0, 1, 1);
    // Falls from 2 to 1 in half a second, so a text begins at double size and is at 1.5 after a
    // quarter.
    sim->animacionTexto = engine::AnimationCurve::linear(0, 2, 0.5f, 1);
    sim->animacionTextoRot = engine::AnimationCurve::linear(0, 0, 0.5f, 1);
    sim->speedAnimGlobos = 4;
    sim->tiempoEsperaAnimaciones = 0.2f;

    auto inactive = [](const char* name, engine::Transform* parent = nullptr) {
      auto& object = engine::GameObject::create(name, parent);
      object.setActive(false);
      return &object;
    };
    // The rain and all three pitches start inactive, so whichever is active later was switched on
    // by the match.
    sim->lluvia = inactive("Lluvia");
    sim->campo1a = inactive("campo1a");
    sim->campo2a = inactive("campo2a");
    sim->campo3a = inactive("campo3a");
    // Both nets start inactive below one parent, and only the cloth one carries the simulated net.
    auto& nets = engine::GameObject::create("PorteriaRedModelo");
    inactive("Clothporteria", &nets.transform())->addComponent<engine::ClothNet>();
    inactive("RedEstatica", &nets.transform());

    // Kept for tests that change how long a play lasts before its failure is reported.
    play = &engine::GameObject::create("Pitch").addComponent<PlayReporter>();
  }

  // ---- running ---------------------------------------------------------------------
  // Prepared and kicked off.
  void kickOff() {
    // This frame prepares the match and must come before the start. buildMatch has to have run
    // already, since sim is null until then.
    frame();
    sim->EmpezarPartido();
  }
  // The next simulated minutes draw nothing but quiet minutes for both clubs.
  void quietMinutes(int minutes, int a = 0, int b = 1, int marker = 0, int event = 10) {
    // A minute takes four draws, in the order a, b, marker, event. Two minutes with the defaults
    // script 0, 1, 0, 10, 0, 1, 0, 10. Any further draw taken in between would shift all the
    // values after it.
    std::vector<double> draws;
    for (int i = 0; i < minutes; ++i) draws.insert(draws.end(), {double(a), double(b), double(marker), double(event)});
    world.random().script(draws);
  }
  std::vector<std::string> lines(int team) const {
    // Copies of the texts in list order, one for each line, so a test can compare them with a
    // later state.
    std::vector<std::string> out;
    for (auto& line : team == 1 ? sim->matchActions->actionsTextT1 : sim->matchActions->actionsTextT2)
      out.push_back(line->text());
    return out;
  }

  // Set in the constructor. The pointers below stay null until buildMatch has placed the parts,
  // and the scene owns what they point to.
  GameManager* gm = nullptr;
  MatchSimulation* sim = nullptr;
  SFXManager* sfxManager = nullptr;
  Pelota* pelota = nullptr;
  GoalKeeperLevel* level = nullptr;
  engine::Transform* keeperMesh = nullptr;
  JugadorMover* mover = nullptr;
  PlayReporter* play = nullptr;
};

}  // namespace match_test
