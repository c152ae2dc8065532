#pragma once
// A pass target of the precision training: it watches the ball, runs to meet a kicked ball
// that comes into its reach (faster as the ball gets near) and counts a pass when it touches
// the ball, which it stops dead.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class EntrenosManager;
class PelotaEntreno;

class CompanerosEntreno : public engine::Behaviour {
 public:
  engine::Ref<EntrenosManager> entreno;  // scene
  engine::Ref<PelotaEntreno> ball;       // scene
  bool perseguir = false;
  engine::Vector3 direction, direccion;
  float speed = 1;  // scene
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Transform> cuerpoDelantero;
  bool activeShadows = true;
  engine::Ref<engine::GameObject> shadow1, shadow2;  // scene

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onContactEnter(const engine::Contact& c) override;
};
