#include "match/companero_cabeza.h"

#include "core/sfx_manager.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/companero_atacante.h"
#include "match/companero_cuerpo.h"
#include "match/con.h"
#include "match/match_simulation.h"

void CompaneroCabeza::onCreate() { padre = gameObject().getComponentInParent<CompaneroAtacante>(); }

void CompaneroCabeza::ResetStatus() {
  canShoot = giroAPorteria = false;
  // The head's own sphere is its first; the second is the reach that notices the ball.
  if (auto* head = gameObject().getComponent<engine::SphereCollider>()) head->setTrigger(false);
}

void CompaneroCabeza::onFrame() {
  if (!giroAPorteria || !padre || !porteria) return;
  if (padre->DistanceToBall() > padre->minBallDistance * padre->minBallDistance)
    padre->turnToward(porteria->position(), engine::world().time().deltaTime);
}

void CompaneroCabeza::onTriggerEnter(engine::Collider& other) {
  if (!padre || !other.gameObject().compareTag("Ball")) return;
  padre->RemateCabeza();
  canShoot = giroAPorteria = true;
}

void CompaneroCabeza::onContactEnter(const engine::Contact& c) {
  if (!padre || !c.gameObject || !c.gameObject->compareTag("Ball")) return;
  if (canShoot) {
    padre->mover = false;
    const engine::Vector3 aim = padre->ChooseAim();
    MatchSimulation* sim = con::sim.get();
    // A header after the play's goal, or outside a play, is only a touch.
    if (aim.sqrMagnitude() <= CompaneroAtacante::kShotRange2 && CompaneroAtacante::TouchCounts()) {
      sim->StopCR();
      sim->PaseAsis();
      if (sim->jugadores) sim->jugadores->StopDelanteros();
      padre->remateCabeza = true;
      // The headed ball leaves through the head and the body, not off them; the next reset
      // makes them solid again.
      if (auto* own = gameObject().getComponent<engine::SphereCollider>()) own->setTrigger(true);
      if (CompaneroCuerpo* body = padre->cuerpo()) body->SetSolid(false);
      padre->variacion = engine::world().random().range(1.0f, 2.5f);
      if (engine::ConstantForce* curl = padre->ballCurl()) curl->clear();
      if (engine::Rigidbody* ball = padre->ballBody())
        ball->setVelocity({aim.x * padre->variacion, aim.y, aim.z * padre->variacion});
      giroAPorteria = false;
      if (con::sfx) con::sfx->PlayBallKick();
      padre->haChutado = true;
      padre->lockedTarget = false;
      sim->LlamarFin(CompaneroAtacante::kFinTrasRemate);
    }
  }
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::PASS);
}
