#pragma once
// A defender's body: a ball that hits it is controlled on the chest and ends the play.
#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "match/defensa.h"

class CuerpoDefensa : public engine::Behaviour {
 public:
  engine::Ref<Defensa> defensa;

  void onCreate() override { defensa = gameObject().getComponentInParent<Defensa>(); }
  void onContactEnter(const engine::Contact& c) override {
    if (defensa && c.gameObject && c.gameObject->compareTag("Ball")) defensa->BlockedByBody();
  }
  // Nothing touching the body may be chased through it.
  void onContactStay(const engine::Contact&) override {
    if (defensa) defensa->mover = false;
  }
};
