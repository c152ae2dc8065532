// The match's set-up: the scene dressed when it is created, the match prepared from the
// career on its first frame, the kick-off, the match speed, and the quit while playing.
#include <algorithm>
#include <array>
#include <string>

#include "core/audio_manager.h"
#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/sfx_manager.h"
#include "core/shirt_number.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/render/cloth_net.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/ball_target.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/goal_keeper_level.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/crowd_animation.h"
#include "match/pelota.h"

namespace {

// The goalkeeper kits of home matches.
constexpr std::array<const char*, 4> kPorteroTexturas = {
    "TexturasPortero/portero_azuloscuro1", "TexturasPortero/portero_gris1", "TexturasPortero/portero_rojoynegro1",
    "TexturasPortero/portero_rosa1"};
// Given to both teams, so CalcularPosesion starts each debug minute from 85 * 100 / 170 = 50 for
// either side.
constexpr int kDebugStrength = 85;
constexpr int kDebugPlays = 9;
// Lies within the 66 to 99 that EmpezarPartido derives from the career's potencia.
constexpr float kDebugFuerza = 76;

// Shirt numbers as the two digits the shirt shows: right 0 and left 1 read 10; a left digit
// of 10 marks a one-digit number.
struct Dorsal {
  int derecha, izquierda;
  bool operator==(const Dorsal&) const = default;
};
// These read as 10, 9 and 11. The replacements below read as 7, 12 and 8.
constexpr Dorsal kDiez{0, 1}, kNueve{9, 10}, kOnce{1, 1};
// Teammates 0, 1 and 2, and the number each wears when the user wears it already.
constexpr std::array<std::array<Dorsal, 2>, 3> kDorsalesCompaneros = {{
    {{kDiez, {7, 10}}},
    {{kNueve, {2, 1}}},
    {{kOnce, {8, 10}}},
}};
// Single digits, so they are worn with 10 as the left digit.
constexpr std::array<int, 4> kDorsalesDefensas = {2, 3, 4, 5};

// The row of a 1-based slot of the player's league, or nothing (logged) for a slot outside it.
const TeamsInfo* rowOfSlot(int slot, const char* what) {
  GameManager* gm = GameManager::Instance();
  // Slots count from 1 and the table from 0: slot 1 is row 0. The result points into the game
  // manager's table, and callers must handle null.
  if (gm && slot >= 1 && slot <= LeagueTable::kRows) return &gm->ligaJugador[slot - 1];
  engine::log::error(std::string("MatchSimulation: ") + what + " slot " + std::to_string(slot) +
                     " is not a club of the player's league");
  return nullptr;
}

engine::TexturePtr loadTexture(const std::string& path) {
  return engine::world().system<engine::TextureLibrary>().load(path);
}

engine::GameObject* findChildModel(engine::GameObject& holder, const char* child) {
  engine::Transform* found = holder.transform().find(child);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

// Runs before onFirstFrame and leaves it an active stadium, from which findPitchActors takes the
// crowd. Without a game manager the effects count as off and the matchday as 0, so there is no
// rain.
void MatchSimulation::onCreate() {
  GameManager* gm = GameManager::Instance();
  if (engine::GameObject* player = engine::GameObject::find(debug ? "PlayerDebug" : "PlayerNoDebug"))
    jugadorMover = player->getComponentInChildren<JugadorMover>();

  const bool vfx = gm && gm->Vfx();
  const int jornada = gm ? gm->GamePersistentData().Jornada() : 0;
  // Rain needs matchday 6 to 24 and effects on, and then falls in about 24% of matches (0.24 of a
  // range 0.99 wide). The conditions are tested in order, so the random number is drawn only when
  // the first ones hold.
  if (jornada >= 6 && jornada <= 24 && vfx && engine::world().random().range(0.01f, 1.0f) < 0.25f && lluvia)
    lluvia->setActive(true);
  // animateCloth also decides whether the outcomes of a play still the net again.
  animateCrowd = animateCloth = vfx;

  if (engine::GameObject* nets = engine::GameObject::find("PorteriaRedModelo")) {
    // The model's first child is the net shown with effects, the second the one shown without. The
    // child count is checked first, so a model lacking that child is left as it is.
    const int child = vfx ? 0 : 1;
    if (nets->transform().childCount() > child) nets->transform().child(child)->gameObject().setActive(true);
    if (vfx) {
      if (engine::GameObject* cloth = engine::GameObject::find("Clothporteria"))
        net = cloth->getComponent<engine::ClothNet>();
      // The net starts still; this does nothing when no cloth was found.
      DeactivateCloth();
    }
  }

  if (!debug && gm)
    if (const TeamsInfo* own = rowOfSlot(gm->GamePersistentData().Team(), "the user's club")) {
      // Indexed by division - 1, so division 2 shows campo2a. A division outside 1 to 3 activates
      // no stadium.
      const std::array<Ref<engine::GameObject>*, 3> campos = {&campo1a, &campo2a, &campo3a};
      if (own->division >= 1 && own->division <= 3 && *campos[own->division - 1])
        (*campos[own->division - 1])->setActive(true);
    }

  // Without effects goalVfx stays empty, and the goal sequence skips it.
  if (vfx)
    if (engine::GameObject* effect = engine::GameObject::find("VFX"))
      goalVfx = effect->getComponent<engine::ParticleSystem>();
}

// Looks the actors up by scene name. An object that is not found leaves its reference empty, which
// is why the code using them tests each one first.
void MatchSimulation::findPitchActors() {
  if (engine::GameObject* keeper = engine::GameObject::find("Porteraso")) {
    levelPortero = keeper->getComponent<GoalKeeperLevel>();
    portero = keeper->getComponent<GoalKeeper>();
    vueloPortero = keeper->getComponent<GoalKeeperHorizontalFly>();
  }
  if (engine::GameObject* target = engine::GameObject::find("Ball_intersection"))
    ballTarget = target->getComponent<BallTarget>();
  if (engine::GameObject* ball = engine::GameObject::find("BallGuapa")) disparo = ball->getComponent<Pelota>();
  // The ball stills the crowd of the stadium this match is played in.
  for (const Ref<engine::GameObject>* campo : {&campo1a, &campo2a, &campo3a})
    if (disparo && !disparo->crowd && *campo && (*campo)->activeInHierarchy())
      disparo->crowd = (*campo)->getComponentInChildren<CrowdAnimation>();
}

// Prepares everything the kick-off relies on: references first, then counters, strengths and
// sides, and last the kits and shirt numbers, which depend on the sides. Debug matches stop after
// the sides, and a match without two valid clubs stops before them.
void MatchSimulation::onFirstFrame() {
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    engine::log::error("MatchSimulation: no game manager; the match cannot be prepared");
    return;
  }
  GamePersistentData& record = gm->GamePersistentData();

  // With effects off the references are dropped, so every later play or stop on them is skipped by
  // its null test.
  if (!gm->Vfx()) {
    animateCrowd = animateCloth = false;
    flashes.reset();
    goalVfx.reset();
  }
  // A placeholder that keeps the stamina bar full (9 of 9) until EmpezarPartido sets the real
  // number of plays.
  resistencia = resistenciaMax = kDebugPlays;
  setSpeed(gm->MatchSpeed());
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
  findPitchActors();

  tiempo = team1Gol = team2Gol = 0;
  asistenciasJugador = minSinJugar = numParticipaciones = aciertos = pasesJugador = golesJugador = 0;
  startRoutine(animacionFlechasStart());

  // Debug matches skip the lookup, which would log an error for a career without a club.
  const TeamsInfo* own = debug ? nullptr : rowOfSlot(record.Team(), "the user's club");
  if (debug) {
    division = 1;
    if (con::sfx) con::sfx->PlayBackgroundCrowd(division);
  } else if (own && own->division >= 1 && own->division <= 3) {
    // Also selects the goal sound and, at kick-off, the keeper's level. With no valid division the
    // field keeps its value and no crowd sound starts.
    division = own->division;
    if (con::sfx) con::sfx->PlayBackgroundCrowd(division);
  }

  if (Ref<engine::GameObject> model = debug ? jugadorDebug : jugadorBueno)
    jugadorAnim = model->getComponentInChildren<engine::Animator>(true);

  if (debug) {
    if (jugadorDebug && posCuerpo)
      jugadorDebug->transform().setPositionAndRotation(posCuerpo->position(), posCuerpo->rotation());
    team1Value = team2Value = kDebugStrength;
  } else {
    const TeamsInfo* home = rowOfSlot(gm->localTemp, "home");
    const TeamsInfo* away = rowOfSlot(gm->visitanteTemp, "visiting");
    // rowOfSlot has already logged which side is missing. The strengths, kits and shirt numbers
    // below all need both rows.
    if (!home || !away) return;
    if (cuerpo) dressUser(record);
    // The mean of the two values, compared in EjecutarJugada with a draw from 1 to 99 whenever the
    // user's side leads possession. With 60 and 40 it is 50, so 50 of the 99 draws pass.
    liderazgo = (record.Entrenador() + record.Aficion()) * 0.5f;
    // While this is set, the minute loop only simulates and raises no play for the user.
    suplente = record.Suplente();
    capitan = record.Capitan();
    if (team1Name) team1Name->setText(engine::toUpper(home->name));
    if (team2Name) team2Name->setText(engine::toUpper(away->name));
    team1Value = home->teamValue;
    team2Value = away->teamValue;
    chooseKits(*home, *away);
  }
  // Decides the user's side from the club slot. It must be known before the kits are handed out
  // and the first entry is added to the event list.
  jugadorLocal = record.Team() == gm->localTemp;
  if (debug) return;

  // Kits on the pitch: the user's side and the rivals.
  const std::string& ours = jugadorLocal ? localKit_ : visitorKit_;
  // References to the kit names set by chooseKits, so that call has to come first.
  const std::string& theirs = jugadorLocal ? visitorKit_ : localKit_;
  const std::vector<Equipaciones>& kits = gm->equipaciones;
  // The user and the teammates share one kit; the defenders and the wall wear the other.
  if (cuerpo) footballer::DressKit(*cuerpo, kits, ours);
  if (jugadores) {
    for (auto& companero : jugadores->companeros)
      if (companero)
        if (engine::GameObject* model = findChildModel(companero->gameObject(), "CuerpoDelantero"))
          footballer::DressKit(*model, kits, ours);
    for (auto& defensa : jugadores->defensas)
      if (defensa)
        if (engine::GameObject* model = findChildModel(defensa->gameObject(), "CuerpoDefensa"))
          footballer::DressKit(*model, kits, theirs);
    for (auto& member : jugadores->barreraMesh)
      if (member) footballer::DressKit(*member, kits, theirs);
  }

  if (jugadorLocal) {
    // The upper bound is excluded, so this picks 0 to 3, matching the four entries of
    // kPorteroTexturas; change both together. In away matches the keeper keeps the model's own
    // texture.
    const int pick = engine::world().random().range(0, 4);
    if (engine::GameObject* keeperMesh = engine::GameObject::find("portero_mesh"))
      // The keeper is a footballer model: its kit is the body's kit material.
      if (auto* renderer = keeperMesh->getComponent<engine::Renderer>())
        renderer->material(footballer::kKitMaterial).mainTexture = loadTexture(kPorteroTexturas[pick]);
  }

  // Shirt numbers: the teammates give way to the user's number.
  if (jugadores) {
    const Dorsal user{record.DorsalDerecha(), record.DorsalIzquierda()};
    // Bounded by both lists, so teammates beyond the third keep whatever number their model has.
    for (size_t i = 0; i < jugadores->companeros.size() && i < kDorsalesCompaneros.size(); ++i)
      if (jugadores->companeros[i])
        if (engine::GameObject* model = findChildModel(jugadores->companeros[i]->gameObject(), "CuerpoDelantero")) {
          const auto& [usual, instead] = kDorsalesCompaneros[i];
          // With the user on 10, teammate 0 changes to 7 while the others keep 9 and 11. A
          // replacement is worn only when the user has the usual number, so it cannot clash with
          // the user's.
          const Dorsal worn = user == usual ? instead : usual;
          DressShirtNumber(*model, worn.derecha, worn.izquierda);
        }
    // The defenders belong to the rival side, so their numbers need no check against the user's.
    for (size_t i = 0; i < jugadores->defensas.size() && i < kDorsalesDefensas.size(); ++i)
      if (jugadores->defensas[i])
        if (engine::GameObject* model = findChildModel(jugadores->defensas[i]->gameObject(), "CuerpoDefensa"))
          DressShirtNumber(*model, kDorsalesDefensas[i], 10);
  }

  if (matchActions) {
    // Minute 0 gets one entry at most: a captain who starts on the bench is listed as on the
    // bench.
    if (suplente)
      matchActions->AddAction(userSide(), ActionTypes::BENCH, 0);
    else if (capitan)
      matchActions->AddAction(userSide(), ActionTypes::CAPTAIN, 0);
  }
  if (con::sfx) {
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the effects count as not muted.
    con::sfx->playSfx = !(audio && audio->EffectSoundMuted());
  }
}

// Requires cuerpo, which the caller has tested.
void MatchSimulation::dressUser(const GamePersistentData& record) {
  // The shared dressing rule's steps; the kit follows once the sides are known.
  footballer::DressSkin(*cuerpo, record.Textura());
  footballer::DressBoots(*cuerpo, record.Botas());
  // Hair needs both a style for the stored index and posCuerpo to place it; otherwise the model
  // goes without. The tint is applied only once the hair exists.
  if (std::optional<std::string> hair = GameManager::LoadPelo(record.PeloIndex()); hair && posCuerpo) {
    pelo = footballer::PutHairOn(*cuerpo, *posCuerpo, *hair);
    if (pelo) footballer::TintHair(*pelo, record.PeloIndex(), record.Color());
  }
  DressShirtNumber(*cuerpo, record.DorsalDerecha(), record.DorsalIzquierda());
}

// The home club wears its home kit. The visitors do too, unless both home kits have the same name;
// then they change to their away kit. Needs a game manager, which onFirstFrame has checked.
void MatchSimulation::chooseKits(const TeamsInfo& home, const TeamsInfo& away) {
  localKit_ = home.equipLocal;
  visitorKit_ = home.equipLocal == away.equipLocal ? away.equipVisitante : away.equipLocal;
  for (const Equipaciones& kit : GameManager::Instance()->equipaciones) {
    // Two separate tests rather than an else, because one kit can serve both sides when the
    // visitors' away kit has that same name too. A name missing from the list leaves that side's
    // textures and badges unchanged.
    if (kit.name == localKit_) {
      localTexture = loadTexture(kit.equipacion);
      localIcon_ = loadTexture(kit.iconoEquipacion);
      for (auto* image : {&localSprite, &localSpriteMarcador})
        if (*image) (*image)->sprite.texture = localIcon_;
    }
    if (kit.name == visitorKit_) {
      visitorTexture = loadTexture(kit.equipacion);
      visitorIcon_ = loadTexture(kit.iconoEquipacion);
      for (auto* image : {&visitorSprite, &visitorSpriteMarcador})
        if (*image) (*image)->sprite.texture = visitorIcon_;
    }
  }
}

// Turns the career's statistics into shot strength, precision, keeper level and number of plays,
// then starts the minute loop.
void MatchSimulation::EmpezarPartido() {
  // The button is hidden at kick-off; a second press in the same frame starts nothing.
  if (jugando || finished_) return;
  GameManager* gm = GameManager::Instance();
  int plays = kDebugPlays;
  if (debug) {
    if (levelPortero) levelPortero->setLevel(0);
    if (disparo) {
      disparo->rangoPrecision = 0;
      disparo->fuerza = kDebugFuerza;
    }
  } else if (gm) {
    GamePersistentData& record = gm->GamePersistentData();
    // Counted at kick-off, so a match left early is included in the total.
    record.TotalPartidos(record.TotalPartidos() + 1);
    // Division 1 gives level 2, division 2 level 1 and division 3 level 0.
    if (levelPortero && division >= 1 && division <= 3) levelPortero->setLevel(3 - division);
    // The stored statistics, not the capped getters, each kept within 0 to 100 here: a drink
    // taken with a low statistic leaves it below 0.
    const int potencia = std::clamp(record.potencia, 0, 100);
    const int precision = std::clamp(record.precision, 0, 100);
    const int stamina = std::clamp(record.resistencia, 0, 100);
    if (disparo) {
      // Integer division: 0 gives 66, 50 gives 16 + 66 = 82 and 100 gives 99.
      disparo->fuerza = static_cast<float>(potencia / 3 + 66);
      // Runs the other way: precision 0 gives 10, 50 gives 5, and 92 or more gives 0.
      disparo->rangoPrecision = static_cast<float>((101 - precision) / 10);
    }
    // Each play costs one point, so a stamina of 75 allows 7 plays. Below 10 it allows none, and
    // the first play due takes the user off instead.
    plays = stamina / 10;
  }
  resistencia = resistenciaMax = static_cast<float>(plays);

  if (panelFlechasStart) panelFlechasStart->setActive(false);
  // The routine waits matchSpeed before it counts a minute, so jugando, set a few lines below, is
  // in place before any play is raised.
  SimulateMatch();
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::BEGIN_MATCH);
  if (button) button->setActive(false);
  jugando = true;
  if (gm) gm->AnalyticsJuegaPartido();
}

// Takes a step from 1 to 3 and clamps anything else, so a stored 0 plays as X1. matchSpeed is the
// wait in seconds for one simulated minute; animationSpeed is the step itself.
void MatchSimulation::setSpeed(int speed) {
  static constexpr float kSpeeds[] = {kSpeedX1, kSpeedX2, kSpeedX3};
  speed = std::clamp(speed, 1, 3);
  matchSpeed = kSpeeds[speed - 1];
  animationSpeed = static_cast<float>(speed);
  if (speedShow) speedShow->setText(std::string("X").append(std::to_string(speed)));
}

// Cycles X1, X2, X3 and back to X1, and stores the choice for later matches. The exact float
// comparison works because setSpeed assigns these very constants; any other value leaves the speed
// alone.
void MatchSimulation::Velocidad() {
  int next;
  if (matchSpeed == kSpeedX1)
    next = 2;
  else if (matchSpeed == kSpeedX2)
    next = 3;
  else if (matchSpeed == kSpeedX3)
    next = 1;
  else
    return;
  setSpeed(next);
  if (GameManager* gm = GameManager::Instance()) gm->MatchSpeed(next);
}

// net is set only with effects on and a cloth in the scene; otherwise this call and
// DeactivateCloth do nothing.
void MatchSimulation::ActivateCloth() {
  if (net) net->activate();
}

void MatchSimulation::DeactivateCloth() {
  if (net) net->deactivate();
}

void MatchSimulation::onQuit() {
  // Leaving from the end screen is no abandoned match: the result is already the career's.
  if (gameObject().activeInHierarchy() && !finished_)
    if (GameManager* gm = GameManager::Instance()) gm->AnalyticsPartidoAbandonado();
}

// Null until findPitchActors has found the ball, so callers have to test it.
Pelota* MatchSimulation::GetDisparo() const { return disparo.get(); }
