/*
 * Decides what a ball at the feet becomes and later releases the shot. The contact stores the aim,
 * claims the shot through haChutado and starts the kick animation; Chutar then sends the ball
 * along the stored aim.
 */
#include "match/companero_pies.h"

#include "core/sfx_manager.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/companero_atacante.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/pelota.h"

namespace {

void playPass() {
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::PASS);
}

}  // namespace

void CompaneroPies::onCreate() { padre = gameObject().getComponentInParent<CompaneroAtacante>(); }

void CompaneroPies::SetSolid(bool solid) {
  if (auto* capsule = gameObject().getComponent<engine::CapsuleCollider>()) capsule->setTrigger(!solid);
}

void CompaneroPies::onFrame() {
  // Unlike the body's turn, this one has no distance limit and runs until Chutar or a completed
  // pass clears the flag.
  if (giroAPorteria && padre && porteria) padre->turnToward(porteria->position(), engine::world().time().deltaTime);
}

void CompaneroPies::onContactEnter(const engine::Contact& c) {
  if (!padre || !c.gameObject || !c.gameObject->compareTag("Ball") || padre->remateCabeza) return;
  padre->mover = false;
  direccion = padre->ChooseAim();
  playPass();
  // After the play's goal, or outside a play, the touch is only a touch.
  if (!CompaneroAtacante::TouchCounts()) return;
  MatchSimulation* sim = con::sim.get();
  if (direccion.sqrMagnitude() <= CompaneroAtacante::kShotRange2) {
    // When the body has already claimed the shot, a feet contact only refreshes the aim; a second
    // PaseAsis or kick trigger would count the same touch twice.
    if (padre->haChutado) return;
    SetSolid(false);
    sim->PaseAsis();
    if (dechute) dechute->RemoveMovimiento();
    // ShootBall scales the aim by this, so it has to be drawn before Chutar runs.
    padre->variacion = engine::world().random().range(1.5f, 2.5f);
    sim->StopCR();
    if (padre->animAtac) padre->animAtac->setTrigger("chutarDelantero");
    giroAPorteria = true;
    padre->haChutado = true;
    return;
  }
  CompaneroAtacante::CompletarPase(dechute.get());
  giroAPorteria = false;
}

engine::Routine CompaneroPies::Chutar() {
  engine::Ref<CompaneroPies> self(this);
  co_await engine::endOfFrame();
  if (!self || !padre) co_return;
  giroAPorteria = false;
  // The aim is the one stored at the last contact, not one chosen at the kick.
  padre->ShootBall(direccion, true);
}
