#pragma once
// The user's footballer, scene object "PlayerNoDebug": it owns the play type of the current
// play, stands at each play's start, runs the scripted run-ups that carry him to the ball
// (the penalty approach, the run-up after the swipe, the dribble) and, after a goal or an
// assist, the celebration: the run toward the nearer celebration point, the celebration
// camera with its two moves, everyone's reactions and the skip that ends it early
// (jugador_mover_celebration.cpp). The kick itself comes from the animation's contact frame.
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine

class SpectacularCameraController;

class JugadorMover : public engine::Behaviour {
 public:
  enum class TipoMovimiento : int {
    PENALTY = 0,
    FALTA = 1,
    PASE = 2,
    CENTRO = 3,
    TIRO_DIRECTO = 4,
    JUGADA_DER = 5,
    JUGADA_IZQ = 6,
    CHILENA = 7,
    CENTRO_JUGADA = 8,
  };
  // The scenes where the footballer takes plays, and where it only poses.
  static constexpr std::string_view kEscenaPartido = "PlayScenePruebas";
  static bool EscenaConRelevos(std::string_view scene);
  static constexpr float kCelebracionCarrera = 3, kCelebracionSegundoMovimiento = 2.5f;
  static constexpr float kLimiteX = 23, kLimiteZ = 3, kLimiteCamaraX = 26.5f;
  // The run-ups' lengths at animation speed 1, which the footballer's clips keep to.
  static constexpr float kPenaltyBeginDuration = 0.667f, kPenaltyKickDuration = 1.033f, kDirectKickDuration = 1.3f,
                         kCornerDuration = 2.233f, kDribbleDuration = 1.733f;

  // ---- Fields, as the footballer's description orders them; "scene" marks scene data ----
  engine::Ref<engine::Transform> pelotaTransform;  // scene
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Camera> celebracion;  // scene
  float animationSpeed = 1;
  float penaltyBeginDuration = kPenaltyBeginDuration;
  float penaltyKickDuration = kPenaltyKickDuration;
  float directKickDuration = kDirectKickDuration;
  float cornerDuration = kCornerDuration;
  float dribbleDuration = kDribbleDuration;
  float penaltyOriginalDuration = 0, penaltyKickOriginalDuration = 0, directKickOriginalDuration = 0,
        cornerOriginalDuration = 0, dribbleOriginalDuration = 0;
  bool activeShadows = true;
  engine::Ref<engine::Transform> shadow1, shadow2;  // scene
  float velocidad = 5;                              // scene: celebration run, units per second
  float camSpeed = 0.02f;                           // scene: step of the celebration camera's second move, per frame
  bool celebrationTime = false;
  float time = 0;
  engine::Vector3 startPosition;
  TipoMovimiento currentMove = TipoMovimiento::PENALTY;
  std::vector<engine::Vector3> lejaniaBalonMovimientos;  // scene: the PENALTY entry first
  engine::Vector3 pelotaStaticPos;
  engine::Vector3 beginPenalFinalPos{-0.024f, 0, -8.262f};
  engine::Vector3 penalFinalPos{-0.08f, 0, -7.477f};
  engine::Ref<engine::Transform> faltaPos, faltaPosFinal;         // scene
  engine::Ref<engine::Transform> cornerPos, cornerPosFinal;       // scene
  engine::Ref<engine::Transform> celebracionIzq, celebracionDer;  // scene
  float recorridoDribble = 3;
  engine::Ref<engine::Animator> pelotaAnim;  // scene, or "PlayerGhost"
  engine::Ref<engine::Animator> jugadorAnim;
  engine::Ref<SpectacularCameraController> cam;  // scene

  // ---- Operations -------------------------------------------------------------------------
  void SetTipoTiro(TipoMovimiento tipo);
  TipoMovimiento GetTipoTiro() const { return currentMove; }
  void SetStartPosition(engine::Vector3 pos);
  void TriggerTiroPenalty();
  void TriggerTiroFinal();
  void TriggerDribble();
  void StopSprint();
  void StartCelebrationTime();
  void StopCelebration();
  bool PlayerOnBounds() const;
  void ChangeAnimationSpeed(float speed);
  void StopRoutinesDeEsteScript() { stopAllRoutines(); }

  void onCreate() override;
  void onFrame() override;

 private:
  // Run-ups: each step moves `time` on by the frame over the duration and puts the footballer
  // at that share of the way; false once he has arrived.
  bool runUpStep(engine::Vector3 from, engine::Vector3 to, float duration);
  engine::Routine RunUp(const engine::Vector3& from, const engine::Vector3& to, const float& duration);
  engine::Routine TiroPenaltyCR();
  engine::Routine TiroPenaltyFinalCR();
  engine::Routine TiroFaltaCR();
  engine::Routine TiroCentroCR();
  engine::Routine TiroJugada();
  engine::Routine DribbleCR();
  // The celebration (jugador_mover_celebration.cpp).
  engine::Routine Celebracion();
  engine::Routine EsperarALlamarCamara(bool izquierda);
  engine::Routine MovimientoCamara(bool izquierda);
  engine::Routine WaitMoveCamCorner(float seconds, bool lado);

  engine::Vector3 ballPosition() const;
  engine::Vector3 behindTheBallForPenalty() const;
  void setBool(std::string_view name, bool value);
  void setTrigger(std::string_view name);
  void canRotate(bool value);
  void placeAnimatedBall();
  void placeAt(engine::Vector3 at);
};
