// The minute loop: each simulated minute recomputes the possession, moves the marker and
// makes one draw (a goal or a card for a club, the user's entry from the bench, or a play
// for the user); the scoreboard every frame; the kick-off arrows.
#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/sfx_manager.h"
#include "engine/anim/animator.h"
#include "engine/services/services.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/goal_keeper.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/tutorial.h"

namespace {

// Where the possession marker runs along its bar, and how far it jumps up and down.
constexpr float kMarcadorMinX = -242, kMarcadorMaxX = 300;
constexpr int kMarcadorMinY = -12, kMarcadorMaxY = 174;
// The user may come off the bench from this minute on, one chance in five per minute.
constexpr int kMinutoEntrada = 66;
constexpr int kFinalMinute = 90, kLastMinute = 95;
constexpr int kDebugLastMinute = 9000;
constexpr float kDebugStamina = 1000;
constexpr const char* kSeparadorResultado = "     ";

engine::Random& draws() { return engine::world().random(); }

// Both ends included, as the match's draws are written.
int drawInclusive(int from, int to) { return draws().range(from, to + 1); }

}  // namespace

void MatchSimulation::SimulateMatch() { startRoutine(SimulateMatchRoutine()); }

engine::Routine MatchSimulation::SimulateMatchRoutine() {
  if (mensaje) mensaje->gameObject().setActive(false);
  co_await engine::waitSeconds(matchSpeed);
  ++tiempo;
  if (time) time->setText(std::to_string(tiempo) + "'");

  const int a = drawInclusive(0, 10);
  const int b = drawInclusive(1, 2);
  CalcularPosesion();
  const float shift = static_cast<float>(b == 1 ? a : -a);
  team1Por += shift;
  team2Por -= shift;

  const bool goOn =
      debug ? tiempo < kDebugLastMinute : tiempo < kFinalMinute || (tiempo < kLastMinute && drawInclusive(1, 3) != 1);
  if (goOn) {
    ActualizarBarraPos();
    EjecutarJugada();
  } else {
    FinalPartido();
  }
}

void MatchSimulation::CalcularPosesion() {
  const int sum = team1Value + team2Value;
  team1Por = sum == 0 ? 0.0f : static_cast<float>(team1Value * 100 / sum);
  team2Por = sum == 0 ? 0.0f : static_cast<float>(team2Value * 100 / sum);
}

void MatchSimulation::ActualizarBarraPos() {
  // A possession shifted beyond 0 or 100 keeps the marker on its bar.
  const float x = engine::lerp(kMarcadorMinX, kMarcadorMaxX, std::clamp(team1Por / 100.0f, 0.0f, 1.0f));
  const int y = drawInclusive(kMarcadorMinY, kMarcadorMaxY);
  if (balon) balon->transform().setLocalPosition({x, static_cast<float>(y), 0});
}

void MatchSimulation::showResult() {
  if (resultado) resultado->setText(std::to_string(team1Gol) + kSeparadorResultado + std::to_string(team2Gol));
}

void MatchSimulation::score(int team) {
  (team == 1 ? team1Gol : team2Gol) += 1;
  if (matchActions) matchActions->AddAction(team, ActionTypes::GOAL, tiempo);
  showResult();
}

void MatchSimulation::card(int team) {
  const ActionTypes kind = drawInclusive(1, 4) == 1 ? ActionTypes::RED_CARD : ActionTypes::YELLOW_CARD;
  if (matchActions) matchActions->AddAction(team, kind, tiempo);
}

void MatchSimulation::EjecutarJugada() {
  if (disparo) disparo->PelotaKinematic();
  // The event draw runs from 1 to cantidadDeEventos - 1 and the play draw from 1 to
  // opcionesDeJugar - 1; a range of nothing draws 1.
  auto drawEvent = [this] { return draws().range(1, cantidadDeEventos); };

  if (suplente) {
    GamePersistentData* record = GameManager::Instance() ? &GameManager::Instance()->GamePersistentData() : nullptr;
    if (record && record->Suplente() && tiempo >= kMinutoEntrada && drawInclusive(1, 5) == 1) {
      suplente = false;
      record->Suplente(false);
      if (matchActions) matchActions->AddAction(userSide(), ActionTypes::ENTER_FIELD, tiempo);
    }
    const int leading = team1Por >= team2Por ? 1 : 2;
    const int other = 3 - leading;
    switch (drawEvent()) {
      case 1: score(leading); break;
      case 2:
        if (drawInclusive(1, 9) == 1) score(other);
        break;
      case 3: card(other); break;
      default: ++minSinJugar; break;
    }
    SimulateMatch();
    return;
  }

  if (minSinJugar >= kMinutosSinJugarMax) {
    JuegaJugador();
    minSinJugar = 0;
    return;
  }
  const bool userLeads = jugadorLocal ? team1Por > team2Por : team1Por < team2Por;
  if (userLeads && liderazgo >= static_cast<float>(drawInclusive(1, 99))) {
    if (draws().range(1, opcionesDeJugar) == 1) {
      JuegaJugador();
    } else {
      SimulateMatch();
      ++minSinJugar;
    }
    return;
  }
  // On equal possession the rivals of the user lead.
  int leading;
  if (team1Por != team2Por)
    leading = team1Por > team2Por ? 1 : 2;
  else
    leading = jugadorLocal ? 2 : 1;
  const int other = 3 - leading;
  switch (drawEvent()) {
    case 1: score(leading); break;
    case 2:
      if (drawInclusive(1, 4) == 1) score(other);
      break;
    case 3: card(other); break;
    default: break;
  }
  ++minSinJugar;
  SimulateMatch();
}

void MatchSimulation::raisePlay() {
  jugadaActiva = true;
  playOpen_ = true;
  pase = goal = false;
  stopAllRoutines();
  if (disparo) disparo->PelotaKinematic();
  if (jugadorAnim) jugadorAnim->setEnabled(true);
  // A run-up or dribble of the play before, cut short by its outcome, would carry the
  // footballer away from this play's start.
  if (jugadorMover) jugadorMover->StopRoutinesDeEsteScript();
}

void MatchSimulation::JuegaJugador() {
  if (jugadorAnim) jugadorAnim->setBool("correrEntreno", false);
  pase = goal = false;
  if (debug) resistencia = kDebugStamina;
  for (auto* effect : {&flashes, &goalVfx})
    if (*effect) (*effect)->stop();
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::WHISTLE_PLAY);

  GameManager* gm = GameManager::Instance();
  const bool firstMatch = !debug && gm && !gm->GamePersistentData().Tutorial();
  if (firstMatch) {
    // Every play of the first match is the tutorial's, until the tutorial is done.
    if (tuto) tuto->Show();
    raisePlay();
    if (jugadorAnim) jugadorAnim->setTrigger("ResetToIdle");
    ++numParticipaciones;
    if (portero) portero->reset();
    if (disparo) disparo->ColocarBalonEnCampo(4);
    if (jugadores) jugadores->ColocarJugadores(4);
    resistencia = std::max(resistencia - 1, 0.0f);
    if (panelPartido) panelPartido->setActive(false);
    if (portero) portero->reset();
    return;
  }

  // No stamina left: the user comes off, and the loop goes on without a play being raised.
  if (resistencia <= 0) {
    if (matchActions) matchActions->AddAction(userSide(), ActionTypes::SUBSTITUTED, tiempo);
    suplente = true;
    SimulateMatch();
    return;
  }

  raisePlay();
  if (jugadorAnim) {
    for (const char* trigger : {"Celebracion1", "Celebracion2", "Celebracion3", "Celebracion4", "Celebracion5"})
      jugadorAnim->resetTrigger(trigger);
    jugadorAnim->setTrigger("ResetToIdle");
  }
  ++numParticipaciones;
  if (portero) portero->reset();
  if (debug) capitan = true;

  if (!capitan) {
    const int k = drawInclusive(1, 5);
    if (disparo) disparo->ColocarBalonEnCampo(k);
    if (jugadores) jugadores->ColocarJugadores(k);
  } else {
    const int k = drawInclusive(1, 9);
    corner = false;
    auto freeKick = [this] {
      if (disparo) disparo->ColocarParaFalta();
      if (jugadores) jugadores->ColocarJugadoresFalta();
    };
    if (k == 7) {
      if (drawInclusive(1, 4) == 4) {
        if (disparo) disparo->ColocarParaPenalty();
        if (jugadores) jugadores->ColocarJugadoresPenalty();
      } else {
        freeKick();
      }
      if (portero) portero->reset();
    } else if (k == 8) {
      freeKick();
      if (portero) portero->reset();
    } else if (k == 9) {
      // The corner puts the keeper at a post itself.
      if (disparo) disparo->ColocarParaCorner();
      if (jugadores) jugadores->ColocarJugadoresCorner();
      corner = true;
    } else {
      if (disparo) disparo->ColocarBalonEnCampo(k);
      if (jugadores) jugadores->ColocarJugadores(k);
      if (portero) portero->reset();
    }
  }
  resistencia -= 1;
  if (panelPartido) panelPartido->setActive(false);
}

void MatchSimulation::onFrame() {
  if (marcadorInGameLocal) marcadorInGameLocal->setText(std::to_string(team1Gol));
  if (marcadorInGameVisit) marcadorInGameVisit->setText(std::to_string(team2Gol));
  if (barraResistencia) {
    // No plays at kick-off (a stamina below 10) shows an empty bar.
    const float share = resistenciaMax > 0 ? std::clamp(resistencia / resistenciaMax, 0.0f, 1.0f) : 0.0f;
    barraResistencia->transform().setLocalScale({share, 1, 1});
  }
  // A developer key: a phone has no keyboard, and players never get the setting.
  if (engine::world().input().keyDown(engine::Key::U) &&
      engine::services().settings().flag(engine::setting::kDeveloper))
    StartAnimaciones();
}

engine::Routine MatchSimulation::animacionFlechasStart() {
  startRoutine(animacionFlecha(flecha1));
  co_await engine::waitSeconds(diferenciaFlechas);
  startRoutine(animacionFlecha(flecha2));
}

engine::Routine MatchSimulation::animacionFlecha(Ref<engine::Image> flecha) {
  for (;;) {
    float t = 0;
    while (t < 1) {
      t += engine::world().time().deltaTime * speedMov;
      if (!flecha) co_return;
      flecha->transform().setLocalPosition({0, animMov.evaluate(t), 0});
      engine::Color c = flecha->color;
      c.a = animColor.evaluate(t);
      flecha->color = c;
      const float s = animScale.evaluate(t);
      flecha->transform().setLocalScale({s, s, s});
      co_await engine::nextFrame();
    }
  }
}
