#pragma once
// The training ball, scene object "BallGuapa" tagged "Ball": the match ball's shot without
// play types, set pieces or a match. An accepted swipe triggers the kicker's kick and the
// ball is struck 0.4 s later with the match's forces; the training manager then gets the
// try and re-places the ball 3 s later in one of two random zones (power or precision).
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"
#include "match/shoot_info.h"

namespace engine {
class Animator;
class ConstantForce;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class BallTarget;
class GoalKeeper;
class GoalKeeperHorizontalFly;
class JugadorMover;
class ShootGestureListenerEntreno;
class SpectacularCamEntreno;
class UIShotIndicator;

class PelotaEntreno : public engine::Behaviour {
 public:
  static constexpr float kMaxAngularSpeed = 20;
  // From the swipe to the kick, and from the kick to the next try.
  static constexpr float kRetrasoChute = 0.4f, kTiempoRespawn = 3;
  static constexpr float kReportePorteroMin = 0.5f;
  // The kicker stands this far beyond the ball, on the line from the goal through it.
  static constexpr float kDistanciaJugador = 0.6666f;
  // Placement kinds the training manager asks for.
  static constexpr int kPotencia = 4, kPrecision = 3;

  // ---- Fields, as the match ball's; "scene" marks scene data ----------------------------
  float fuerza = 0;          // set by the training manager
  float rangoPrecision = 0;  // set by the training manager
  float factorAltura = 30;
  float factor = 0;   // scene
  float impulso = 0;  // scene
  float angularSmooth = 10;
  float alturaPelota = 0.13f;
  float maxDeltaForce = 30;
  float maxDeltaDeviation = 10;
  bool kickEnabled = false;
  ShootInfo currentShoot;
  bool camLateral = false;
  bool animating = false;
  bool _onHands = false;
  float _handMinDist = 0.1f;
  double tRep = 0;
  // Kicked since it was last placed: the pass targets chase it only then.
  bool funcionaporfavor = false;
  engine::Ref<SpectacularCamEntreno> spectacularCamera;  // scene
  engine::Ref<engine::GameObject> player, jugadorDebug;  // scene
  engine::Ref<engine::Animator> jugadorAnim;
  engine::Ref<JugadorMover> jugadorMover;
  engine::Ref<engine::Transform> fakeBall;              // scene, optional
  engine::Ref<GoalKeeper> portero;                      // scene
  engine::Ref<GoalKeeperHorizontalFly> vueloPortero;    // scene
  engine::Ref<BallTarget> ballTarget;                   // scene
  engine::Ref<engine::Transform> handBone;              // scene
  engine::Ref<engine::Transform> porteria, centroArea;  // found / scene
  engine::Ref<engine::GameObject> cam;
  engine::Ref<ShootGestureListenerEntreno> shootGestureListener;
  engine::Ref<UIShotIndicator> uiShoot;  // scene
  engine::Ref<engine::Rigidbody> rigidBodyComp;
  engine::Ref<engine::ConstantForce> constantForceComponent;
  engine::UiEvent<> OnRespawnTimeEnded;

  void AnimarDisparo(const ShootInfo& obj);
  engine::Routine Chute();
  void Chutar();
  void EnableGesture();
  void ColocarBalonEnCampo(int azar);
  void ColocarCamara();
  // Turns the kicker to face the ball; the point is not read.
  void OrientarJugador(engine::Vector3 objetivo);
  void OrientarPelota(engine::Vector3 objetivo);
  void CheckHandProximity();
  void RemoveMovimiento();
  void SetLock(bool lockState);
  void PelotaKinematic() { SetLock(true); }
  bool KickEnabled() const { return kickEnabled; }
  void KickEnabled(bool on) { kickEnabled = on; }

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;
  void onContactEnter(const engine::Contact& c) override;

 private:
  engine::Rigidbody* body() const;
  engine::Vector3 goalPoint() const;
  void disarmSwipe();

  int shotHandler_ = 0;
};
