#pragma once
// A defender's legs: a ball that hits them is stopped dead and ends the play.
#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "match/defensa.h"

class PiernasDefensas : public engine::Behaviour {
 public:
  engine::Ref<Defensa> defensa;
  engine::Contact colision;

  void onCreate() override { defensa = gameObject().getComponentInParent<Defensa>(); }
  void onContactEnter(const engine::Contact& c) override {
    if (!defensa || !c.gameObject || !c.gameObject->compareTag("Ball")) return;
    colision = c;
    defensa->BlockedByLegs();
  }
};
