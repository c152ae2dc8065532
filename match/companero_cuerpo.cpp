/*
 * Turns a ball contact on the body into a pass or the start of a shot. The aim comes from the
 * parent attacker, and its squared length picks the branch. A near touch hands its aim to the feet
 * and marks haChutado, the flag body and feet both check so that one of them claims the shot.
 */
#include "match/companero_cuerpo.h"

#include "core/sfx_manager.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/companero_atacante.h"
#include "match/companero_pies.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/pelota.h"

void CompaneroCuerpo::onCreate() { padre = gameObject().getComponentInParent<CompaneroAtacante>(); }

void CompaneroCuerpo::SetSolid(bool solid) {
  if (auto* capsule = gameObject().getComponent<engine::CapsuleCollider>()) capsule->setTrigger(!solid);
}

void CompaneroCuerpo::onFrame() {
  if (!giroAPorteria || !padre || !porteria) return;
  // With the default minBallDistance of 2 the turn needs DistanceToBall() above 4, so it stops
  // once the ball is close.
  if (padre->DistanceToBall() > padre->minBallDistance * padre->minBallDistance)
    padre->turnToward(porteria->position(), engine::world().time().deltaTime);
}

void CompaneroCuerpo::onContactEnter(const engine::Contact& c) {
  // Once a header has set remateCabeza, the ball leaving through the body must not count as a new
  // touch.
  if (!padre || !c.gameObject || !c.gameObject->compareTag("Ball") || padre->remateCabeza) return;
  direccion = padre->ChooseAim();
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::PASS);
  padre->mover = false;
  if (!CompaneroAtacante::TouchCounts()) return;
  MatchSimulation* sim = con::sim.get();
  // Both sides are squared: an aim of (8, 0, 15) gives 289 and still shoots, while (9, 0, 15)
  // gives 306 and is a pass.
  if (direccion.sqrMagnitude() > CompaneroAtacante::kShotRange2) {
    CompaneroAtacante::CompletarPase(pelota.get());
    sim->chutado = false;
    giroAPorteria = false;
    return;
  }
  if (padre->haChutado) return;
  sim->StopCR();
  sim->PaseAsis();
  if (sim->jugadores) sim->jugadores->StopDefensas();
  if (pelota) pelota->RemoveMovimiento();
  padre->variacion = engine::world().random().range(1.0f, 2.5f);
  // The feet's shot follows the control: it takes this touch's aim, not an older one.
  if (CompaneroPies* feet = padre->pies()) {
    feet->SetSolid(false);
    feet->direccion = direccion;
  }
  if (padre->animAtac) padre->animAtac->setTrigger("chutarDelantero");
  giroAPorteria = true;
  padre->haChutado = true;
}

void CompaneroCuerpo::onContactStay(const engine::Contact&) {
  if (padre) padre->mover = false;
}

engine::Routine CompaneroCuerpo::Chutar() {
  engine::Ref<CompaneroCuerpo> self(this);
  co_await engine::endOfFrame();
  // The object may be destroyed during the wait, so self is tested before any member is read.
  if (!self || !padre) co_return;
  giroAPorteria = false;
  padre->ShootBall(direccion, false);
}
