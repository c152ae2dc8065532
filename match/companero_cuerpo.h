#pragma once
// A teammate's body: a ball that meets it near enough to goal is controlled for the feet's
// shot; farther out it is a completed pass.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class CompaneroAtacante;
class Pelota;

class CompaneroCuerpo : public engine::Behaviour {
 public:
  engine::Ref<CompaneroAtacante> padre;
  engine::Ref<Pelota> pelota;  // scene: the match ball
  engine::Vector3 direccion;
  bool giroAPorteria = false;
  engine::Ref<engine::Transform> porteria;  // scene: the goal

  // The body's own shot; no clip starts it here, the feet's shot follows a body control.
  engine::Routine Chutar();
  // Solid to meet the ball, or a trigger a headed ball leaves through.
  void SetSolid(bool solid);

  void onCreate() override;
  void onFrame() override;
  void onContactEnter(const engine::Contact& c) override;
  void onContactStay(const engine::Contact& c) override;
};
