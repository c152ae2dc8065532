#pragma once
// An attacking teammate of the user. When a play is set up it may make a support run; while
// the user aims it stands frozen; once the ball is kicked, the teammate the play set-up grants
// runs to where the ball's path passes it. A ball at its feet, body or head is a completed
// pass, or, near enough to goal, a control and shot or a header that gives the user an assist
// chance. After a goal it runs toward the celebration point and celebrates.
#include "engine/anim/animator.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class ConstantForce;
class Rigidbody;
class Transform;
}  // namespace engine

class ColocarJugadoresCampo;
class CompaneroCabeza;
class CompaneroCuerpo;
class CompaneroPies;
class MatchSimulation;
class Pelota;

class CompaneroAtacante : public engine::Behaviour {
 public:
  // Squared distance to the aim within which a touch becomes a shot (17 units).
  static constexpr float kShotRange2 = 289;
  // Squared ball speed above which the chase heads for the chase point, not the ball.
  static constexpr float kFastBall2 = 250;
  // A defender this near stops the chase; a teammate or the user this near ends a celebration run.
  static constexpr float kCrowded = 1;
  static constexpr float kCelebrationSpeed = 6, kLocomotion = 6;
  static constexpr float kRayLength = 500;
  static constexpr const char* kGoalReference = "REFPORTERIA";
  // Seconds after a teammate's shot or header before the play fails unless it scores, and
  // after a completed pass before it is booked.
  static constexpr float kFinTrasRemate = 3, kPase = 2;
  // Upward speed added to half the shots.
  static constexpr float kLift = 5;

  engine::Ref<engine::Transform> target;            // scene: default aim, reference of the header's side
  engine::Ref<engine::Transform> target2, target3;  // scene: the left and the right aim point
  engine::Ref<engine::Transform> bola;              // scene: the ball
  float variacion = 1;
  engine::Vector3 direccion;
  engine::Vector3 direction;
  float speedRemate = 6;
  bool mover = false;
  bool avanzar = false;
  bool dentro = false;
  bool desmarque = false;
  engine::Ref<engine::Animator> animAtac;
  engine::Vector3 segmentPoint1;
  engine::Vector3 puntoIntersect;
  float t = 0;
  float minBallDistance = 2;
  float tChute = 0;
  float modificadorVelocidad = 1;
  bool haChutado = false;
  bool remateCabeza = false;
  bool lockedTarget = false;
  engine::Ref<engine::Transform> targetLocked;
  float ignoreVel = 17;
  float rotationSpeed = 5;
  float desmarqueTime = 0;
  const float desmarquePaseTime = 1.733f;
  const float desmarqueJugadaTime = 3.133f;
  engine::Ref<ColocarJugadoresCampo> master;
  bool celebrar = false;
  bool activeShadow = true;
  engine::Ref<engine::Transform> shadow1, shadow2;  // scene, optional
  int myID = 0;
  // Scene: the layers the goal-heading ray looks at (the goal reference's).
  uint32_t capasReferencia = ~0u;

  void Desmarque();
  // Set pieces: back to standing, no run.
  void ResetFalta();
  // Faces the user's footballer.
  void OrientarCentro();
  void ResetAnim();
  void StopDesmarque(bool animationState);
  engine::Routine ContinuarDesmarque();
  float DistanceToBall() const;
  void StartCelebration(engine::Vector3 direccion);
  void StopCelebration();
  void SetID(int id) { myID = id; }
  void SetTargetLocked(bool izq);
  void Celebrar() { celebrar = true; }
  void StopMoving() { mover = false; }
  bool PlayerOnBounds() const;

  // The point of the segment's line nearest to the entity, at its height when `matchHeight`;
  // a segment with no length gives its first point.
  static engine::Vector3 ClosestPointToSegment(engine::Vector3 segmentPoint1, engine::Vector3 segmentPoint2,
                                               const engine::Transform& entity, bool matchHeight);
  // The aim at goal from here: the locked one, or the nearer of the two aim points.
  engine::Vector3 ChooseAim() const;
  // Touches count only in an open play with no goal yet.
  static bool TouchCounts();
  // A touch too far from goal to shoot: the runs stop, the pass is booked and `ball` loses
  // the shot's curl. Called while a touch counts.
  static void CompletarPase(Pelota* ball);
  void RemateCabeza();
  // Sends the ball at `aim` scaled by `variacion` and ends the touch: the play fails after a
  // while unless the shot scores.
  void ShootBall(engine::Vector3 aim, bool spin);
  void turnToward(engine::Vector3 point, float dt);
  engine::Rigidbody* ballBody() const;
  engine::ConstantForce* ballCurl() const;
  CompaneroPies* pies() const;
  CompaneroCuerpo* cuerpo() const;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onFixedStep() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine DesmarqueCR();
  engine::Routine CelebrationTime(engine::Vector3 point);
  void ChooseDirection();
  void chase(float dt);
  void setLocomotion(engine::Vector3 worldDirection);
  void setBool(const char* name, bool value);
  bool ballIgnored() const;
  bool someoneWithin(float distance, bool defenders) const;

  engine::Ref<engine::Rigidbody> ballBody_;
  engine::Ref<engine::ConstantForce> ballCurl_;
  engine::Ref<CompaneroPies> pies_;
  engine::Ref<CompaneroCuerpo> cuerpo_;
  engine::Ref<CompaneroCabeza> cabeza_;
};
