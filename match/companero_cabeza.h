#pragma once
// A teammate's head: a ball coming into its reach starts a header to the side of the aim,
// and a ball that meets the head near enough to goal is headed at it.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class CompaneroAtacante;

class CompaneroCabeza : public engine::Behaviour {
 public:
  engine::Ref<CompaneroAtacante> padre;
  bool canShoot = false;
  bool giroAPorteria = false;
  engine::Ref<engine::Transform> porteria;  // scene: the goal

  // Disarmed: no header, no turn, the head solid.
  void ResetStatus();

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onContactEnter(const engine::Contact& c) override;
};
