#pragma once
// A defender of the rival club. Placed by the play set-up, it may run a marking run beside a
// teammate or toward the user's footballer; once the ball is kicked it runs at the ball while
// the ball is in its zone, and a ball that hits its body or legs ends the play. After a goal
// it hangs its head.
#include "engine/anim/animator.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

class Defensa : public engine::Behaviour {
 public:
  // Seconds after a block before the play fails.
  static constexpr float kFinBloqueo = 1;
  static constexpr float kTurnRate = 5;

  engine::Ref<engine::GameObject> pelota;  // scene
  engine::Vector3 direccion;
  engine::Vector3 direction;
  float speed = 1;  // scene: locomotion factor of a marking run
  float speedDefensa = 5;
  bool mover = false;
  engine::Ref<engine::Animator> animDefens;
  bool defiendeJugador = false;
  float t = 0;
  float modificadorVelocidad = 1;
  float desmarqueTime = 0;
  const float desmarquePaseTime = 1.733f;
  const float desmarqueJugadaTime = 3.133f;
  engine::Ref<engine::Transform> shadow1, shadow2;  // scene, optional
  bool activeShadows = true;

  void ResetFalta();
  void OrientarCentro();
  void ResetAnim();
  void StopDesmarque(bool animationState);
  void Desmarque(engine::Vector3 position);
  void EnfadoGolEncajado();
  // A ball on the body or the legs: everyone stops and the play fails after a second.
  void BlockedByBody();
  void BlockedByLegs();

  void onCreate() override;
  void onFrame() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine DesmarqueCR();
  void setLocomotion(engine::Vector3 worldDirection, float factor);
  void setBool(const char* name, bool value);
  void stopBall();
};
