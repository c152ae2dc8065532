/*
 * Assembles the match scene from its builders in the order their results are needed: the stadium,
 * the goal area, then the actors, who take the area and the stadium's camera. One manager object
 * then carries the actions, the simulation and the controller, and the simulation receives the
 * values, the grounds and the players it works on. The screens come last, since they are built
 * around that simulation.
 */
#include "scenes/match/match_scene.h"

#include "assets/sounds/game_sounds.h"
#include "core/sfx_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/cloth_net.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "match/actions_handler.h"
#include "match/colocar_jugadores_campo.h"
#include "match/controller.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "scenes/match/match_cheats.h"
#include "scenes/match/match_end_screen.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_hud.h"
#include "scenes/match/match_pitch_actors.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_stadium.h"
#include "match/tutorial.h"
#include "scenes/match/match_tutorial.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// The end screen covers the screen during play.
constexpr int kEndScreenOrder = 5;

// Two sources on one object, one for the background and one for effects, so that a sound started
// on one need not replace what the other is playing.
SFXManager& pitchSounds() {
  auto& object = engine::GameObject::create("SFXManager");
  auto& sfx = object.addComponent<SFXManager>();
  sfx.backgroundSource = &object.addComponent<engine::AudioSource>();
  sfx.sfxSource = &object.addComponent<engine::AudioSource>();
  const assets::sounds::GameSounds& sounds = assets::sounds::gameSounds();
  sfx.sfxList = sounds.matchSounds();
  sfx.backgroundCrowds = sounds.crowdLoopList();
  sfx.crowdGoals = sounds.goalCheerList();
  return sfx;
}

// Copies plain values and curves; the scene's objects are assigned by the caller. The debug flag
// does not come from the data but is fixed here, so it starts off in every match scene.
void setSceneData(MatchSimulation& sim, const MatchSceneData& data) {
  sim.opcionesDeJugar = data.opcionesDeJugar;
  sim.cantidadDeEventos = data.cantidadDeEventos;
  sim.animMov = data.animMov;
  sim.animColor = data.animColor;
  sim.animScale = data.animScale;
  sim.speedMov = data.speedMov;
  sim.diferenciaFlechas = data.diferenciaFlechas;
  sim.animacionTexto = data.animacionTexto;
  sim.animacionTextoRot = data.animacionTextoRot;
  sim.animGlobos = data.animGlobos;
  sim.animCuadrosVal = data.animCuadrosVal;
  sim.speedAnimGlobos = data.speedAnimGlobos;
  sim.tiempoEsperaAnimaciones = data.tiempoEsperaAnimaciones;
  sim.animacionX2Speed = data.animacionX2Speed;
  sim.debug = false;
}

}  // namespace

void buildMatchScene(engine::Scene&) {
  const MatchSceneData& data = matchSceneData();
  const Stadium stadium = buildStadium(data);
  const GoalArea area = buildGoalArea(data);
  const PitchActors actors = buildPitchActors(data, area, *stadium.camera);
  // The cloth follows the ball through its transform and its radius of 0.11, so the actors must be
  // built before this. A net object without a cloth component is passed over.
  if (auto* cloth = stadium.clothNet->getComponent<engine::ClothNet>())
    cloth->addCollider(actors.pelota->transform(), data.radioPelota);

  SFXManager& sfx = pitchSounds();
  auto& manager = engine::GameObject::create("MatchManager");
  auto& actions = manager.addComponent<ActionsHandler>();
  auto& sim = manager.addComponent<MatchSimulation>();
  auto& controller = manager.addComponent<Controller>();
  controller.sim = &sim;
  controller.sfx = &sfx;
  setSceneData(sim, data);
  sim.matchActions = &actions;
  sim.campo1a = stadium.campo1a;
  sim.campo2a = stadium.campo2a;
  sim.campo3a = stadium.campo3a;
  sim.lluvia = stadium.lluvia;
  sim.flashes = stadium.flashes;
  sim.jugadorBueno = actors.player;
  sim.cuerpo = actors.body;
  sim.posCuerpo = actors.posCuerpo;
  sim.jugadores = actors.jugadores;
  // Closes the link that buildPitchActors leaves open, as the ball is made before the simulation
  // exists.
  actors.pelota->sim = &sim;

  engine::Transform& canvas = ui::canvas("CanvasPartido");
  buildMatchHud(canvas, sim, actions, data, *actors.relevos);
  sim.tuto = &buildMatchTutorial(canvas);
  buildMatchCheats(canvas, sim);
  buildEndScreen(ui::canvas("CanvasFin", kEndScreenOrder), sim);
}

SFXManager& buildPitchSounds() { return pitchSounds(); }

}  // namespace scenes
