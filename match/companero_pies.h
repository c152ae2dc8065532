#pragma once
// A teammate's feet, child "Pies": a ball that meets them near enough to goal is controlled
// and shot at the kick clip's contact frame; farther out it is a completed pass.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class CompaneroAtacante;
class Pelota;

class CompaneroPies : public engine::Behaviour {
 public:
  engine::Ref<CompaneroAtacante> padre;
  engine::Ref<Pelota> dechute;  // scene: the match ball
  engine::Vector3 direccion;
  bool giroAPorteria = false;
  engine::Ref<engine::Transform> porteria;  // scene: the goal

  // The shot, at the contact frame; run on the animation relay, so the teammate's own stops
  // do not cut it short.
  engine::Routine Chutar();
  // Solid to stop the ball, or a trigger it passes through once controlled.
  void SetSolid(bool solid);

  void onCreate() override;
  void onFrame() override;
  void onContactEnter(const engine::Contact& c) override;
};
