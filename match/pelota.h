#pragma once
// The match ball, scene object "BallGuapa" tagged "Ball". An accepted swipe starts the
// footballer's kick animation and run-up; the animation's contact frame makes the ball apply
// the shot: force and lift by the swipe's duration and height, a sideways error from the
// user's precision, a curve impulse, spin and a curling force that the ground drains. It
// reacts to the ground, the posts and the goalkeeper, reports the end of a shot to the match
// as a failure timeout, and is placed for each kind of play (pelota_placement.cpp).
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"
#include "match/jugador_mover.h"
#include "match/shoot_info.h"

namespace engine {
class Animator;
class ConstantForce;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class BallTarget;
class ColocarJugadoresCampo;
class CrowdAnimation;
class GoalKeeper;
class GoalKeeperHorizontalFly;
class LogicaBarrera;
class MatchSimulation;
class ShootGestureListener;
class SpectacularCameraController;

class Pelota : public engine::Behaviour {
 public:
  using Tipo = JugadorMover::TipoMovimiento;
  static constexpr float kMaxAngularSpeed = 20;
  // Seconds after a kick, and after a keeper's touch, before the play fails unless something
  // ends it first.
  static constexpr float kFinAlChutar = 4.5f, kFinAlPortero = 1.5f;
  static constexpr float kReportePorteroMin = 0.5f;

  // ---- Fields, as the ball's description orders them; "scene" marks scene data ---------
  float fuerza = 0;
  float rangoPrecision = 0;
  float factorAltura = 30;
  float factor = 0;   // scene: curl force per degree of curve
  float impulso = 0;  // scene: sideways impulse per degree of curve
  float angularSmooth = 10;
  float alturaPelota = 0.13f;
  float effectDrainTime = 0.5f;
  float drTime = 0;
  float maxDeltaForce = 30;
  float maxDeltaDeviation = 10;
  bool kickEnabled = false;
  ShootInfo currentShoot;
  bool camLateral = false, derecha = false, izquierda = false;
  bool animating = false;
  bool _onHands = false;
  float _handMinDist = 0.1f;
  float fuerzaDribble = 0.3f;
  double tRep = 0;
  engine::Ref<MatchSimulation> sim;                            // scene
  engine::Ref<SpectacularCameraController> spectacularCamera;  // scene
  engine::Ref<engine::GameObject> player, jugadorDebug;        // scene
  engine::Ref<engine::Animator> jugadorAnim;
  engine::Ref<JugadorMover> jugadorMover;
  engine::Ref<engine::Animator> pelotaAnim;  // scene: the animated ball
  engine::Ref<engine::Transform> fakeBall;
  engine::Ref<GoalKeeper> portero;                                                     // scene
  engine::Ref<GoalKeeperHorizontalFly> vueloPortero;                                   // scene
  engine::Ref<BallTarget> ballTarget;                                                  // scene
  engine::Ref<engine::Transform> handBone;                                             // scene
  engine::Ref<engine::Transform> porteria, centroArea, penalty, cornerDer, cornerIzq;  // scene
  engine::Ref<engine::GameObject> cam;
  engine::Ref<LogicaBarrera> barrera;  // scene
  engine::Ref<CrowdAnimation> crowd;   // scene, optional
  engine::Ref<ShootGestureListener> shootGestureListener;
  engine::Ref<engine::Rigidbody> rigidBodyComp;
  engine::Ref<engine::ConstantForce> constantForceComponent;
  // Scene: how long the footballer's animation may take to arm a placed ball, or to kick it
  // after a swipe, before the play is given up as a failure.
  float tiempoMaximoAnimacion = 6;

  // ---- The shot ---------------------------------------------------------------------------
  void AnimarDisparo(const ShootInfo& obj);
  void TriggerChute();
  void Chutar();
  void Respawn();
  void EnableGesture();
  void EnableGestureDribbling();
  void ConducirPelota();
  void RemoveMovimiento();
  void SetLock(bool lockState);
  void PelotaKinematic() { SetLock(true); }
  void SetGKControl();
  Tipo GetTipoTiro() const;
  bool KickEnabled() const { return kickEnabled; }
  void KickEnabled(bool on) { kickEnabled = on; }
  // Raised after the ball is re-armed or placed for a play.
  engine::UiEvent<> OnRespawnTimeEnded;

  // ---- Placement for each play (pelota_placement.cpp) ---------------------------------------
  void ColocarParaPenalty();
  void ColocarParaFalta();
  void ColocarParaCorner();
  void ColocarBalonEnCampo(int azar);
  void ColocarCamara();
  void OrientarPelota(engine::Vector3 objetivo);
  void OrientarJugador(engine::Vector3 objetivo);

  // ---- Engine steps -----------------------------------------------------------------------
  void onCreate() override;
  void onFrame() override;
  void onLateFrame() override;
  void onDestroy() override;
  void onContactEnter(const engine::Contact& c) override;
  void onContactStay(const engine::Contact& c) override;

 private:
  engine::Rigidbody* body() const;
  MatchSimulation* simulation() const;
  ColocarJugadoresCampo* players() const;
  // A play is in progress: the match has handed the user one and not yet booked it.
  bool playInProgress() const;
  void setAnimFloat(std::string_view name, float value);
  // At rest on the spot, facing the goal, its motion cleared.
  void putAt(engine::Vector3 spot);
  void armSwipe();
  void disarmSwipe();
  void restoreTimeScale();
  void releaseKeeperHold();
  void afterPlacement(bool raiseRespawn);
  engine::Vector3 goalPoint() const;
  void touchedKeeper(const engine::Contact& c);
  // Waits on the footballer's animation to let the user aim or to kick, and gives the play
  // up once it has taken too long.
  enum class Espera { Armado, Chute };
  void awaitAnimation(Espera what);
  void stopAwaiting() { stopRoutine(waiting_); }
  engine::Routine EsperarAnimacion(Espera what, int armsAtStart, int kicksAtStart);

  int shotHandler_ = 0;
  int arms_ = 0, kicks_ = 0;
  engine::RoutineHandle waiting_;
};
