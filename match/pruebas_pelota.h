#pragma once
// The free-kick test ball of the developers' trial scene: a swipe shoots it with plain forces
// (strength, a random sideways push, a lift, the curve's impulse and curl), and it puts itself
// back on its spot three seconds later.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"
#include "match/shoot_info.h"

namespace engine {
class ConstantForce;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class ShootGestureListener;
class SpectacularCameraController;

class PruebasPelota : public engine::Behaviour {
 public:
  static constexpr float kRespawnTrasChute = 3;
  // How fast the relative curl force fades, as a fraction per second.
  static constexpr float kFrenoCurva = 0.75f;

  float fuerza = 0;          // scene
  float fuerzaY = 0;         // scene
  float rangoPrecision = 0;  // scene
  float guardarFuerzaDeY = 0;
  float factor = 0;                                            // scene
  float impulso = 0;                                           // scene
  engine::Ref<SpectacularCameraController> spectacularCamera;  // scene
  engine::Ref<engine::GameObject> cam;
  engine::Ref<engine::Transform> porteria;
  engine::Ref<engine::Rigidbody> rigidBodyComp;
  engine::Ref<engine::ConstantForce> constantForceComponent;
  engine::Ref<ShootGestureListener> shootGestureListener;
  bool funcionaporfavor = true;
  float respawnTime = 0;
  engine::UiEvent<> OnRespawnTimeEnded;

  bool KickEnabled() const { return kickEnabled; }
  void KickEnabled(bool on) { kickEnabled = on; }
  void Chutar(const ShootInfo& shot);
  void IniciarRespawn();
  engine::Routine AutoRespawn(float seconds);
  void BorrarChutAnterior() {}
  void ColocarBalon();
  void ColocarCamara();

  void onFirstFrame() override;
  void onFrame() override;
  void onLateFrame() override;
  void onDestroy() override;

 private:
  void Respawn();

  bool kickEnabled = false;
  int shotHandler_ = 0;
};
