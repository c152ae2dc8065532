#pragma once
// The controller of the match scene, on the scene object "MatchManager": it dresses the
// scene, prepares the match from the career, waits for the kick-off and runs the minute
// loop (possession, goals, cards, the user's entry from the bench, the plays handed to the
// user), books the outcome of each play, and at the final whistle fills the end screen and
// hands the result back to the career.
//
// Sources: set-up and minute loop in match_simulation_setup.cpp and
// match_simulation_minute.cpp, play outcomes in match_simulation_outcomes.cpp, the end
// screen in match_simulation_end_screen.cpp.
#include <string>

#include "core/reward_receivers.h"
#include "engine/math/curve.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/actions_handler.h"

namespace engine {
class Animator;
class ClothNet;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class BallTarget;
class ColocarJugadoresCampo;
class GamePersistentData;
class GoalKeeper;
class GoalKeeperHorizontalFly;
class GoalKeeperLevel;
class JugadorMover;
class Pelota;
class TeamsInfo;
class Tutorial;
class UIShotIndicator;

class MatchSimulation : public engine::Behaviour, public DoubleSalaryReceiver {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using ActionTypes = ActionsHandler::ActionTypes;

  // Seconds per simulated minute at the speeds X1, X2 and X3.
  static constexpr float kSpeedX1 = 0.3f, kSpeedX2 = 0.2f, kSpeedX3 = 0.1f;
  // Minutes without a play after which the user is given one.
  static constexpr int kMinutosSinJugarMax = 21;

  // ---- Fields, in the order of the match's description; "scene" marks scene data ------
  Ref<engine::GameObject> button;  // scene: kick-off button
  int team1Value = 0, team2Value = 0;
  float liderazgo = 0;
  Ref<engine::GameObject> panelPartido;               // scene: simulation panel
  Ref<engine::GameObject> passCelebrationButton;      // scene
  Ref<engine::GameObject> campo1a, campo2a, campo3a;  // scene: pitch dressing by division
  bool jugando = false;
  bool chutado = false;
  bool asistencia = false;
  Ref<engine::Transform> posCuerpo;  // scene: where the hair copy is made; it rides on the body's head bone
  Ref<engine::GameObject> pelo;      // the hair copy, made at set-up
  Ref<engine::GameObject> cuerpo;    // scene: the user's body model
  Ref<engine::Animator> jugadorAnim;
  Ref<engine::GameObject> lluvia;  // scene
  Ref<JugadorMover> jugadorMover;
  Ref<engine::Image> localSprite, visitorSprite, localSpriteMarcador, visitorSpriteMarcador;  // scene
  bool corner = false;
  Ref<engine::Text> team1Name, team2Name, time, resultado, speedShow;  // scene
  // Scene: the end screen's labels and kit icons.
  Ref<engine::Text> nombreTeam1, nombreTeam2;
  Ref<engine::Image> team1Icon, team2Icon;
  Ref<engine::Text> mensajeFin, resultadoFinLocal, resultadoFinVisit;
  Ref<engine::Text> valEntrenador, valEntrenaInt, afinidadGanadaEntrenador;
  Ref<engine::Text> valAficionados, valAficionInt, afinidadGanadaAficion;
  Ref<engine::Text> intTotalParticipaciones, intPasesBuenos, intAsistencias, intGoles, sueldo;
  int sueldoACobrar = 0;
  Ref<engine::GameObject> globoPases;                                                        // scene
  engine::AnimationCurve animGlobos, animCuadrosVal;                                         // scene
  float speedAnimGlobos = 1, tiempoEsperaAnimaciones = 0.4f;                                 // scene
  Ref<engine::GameObject> globoGoles, globoAsistencias, globoParticipaciones, botonParaFin;  // scene
  Ref<engine::GameObject> PanelValEntrenador, PanelValAficion;                               // scene
  Ref<engine::Text> mensaje;                                   // scene: the large goal or assist message
  Ref<engine::Text> marcadorInGameLocal, marcadorInGameVisit;  // scene
  Ref<engine::GameObject> panelFin;                            // scene
  Ref<engine::GameObject> BotonX2;                             // scene: the double-salary offer
  float animacionX2Speed = 0.01f;                              // scene
  engine::AnimationCurve animacionTexto, animacionTextoRot;    // scene
  float animationSpeed = 1;
  Ref<engine::RectTransform> barraResistencia;  // scene: stamina bar
  Ref<engine::RectTransform> balon;             // scene: possession marker
  int team1Gol = 0;
  float team1Por = 0;
  int team2Gol = 0;
  float team2Por = 0;
  int tiempo = 0;
  float matchSpeed = kSpeedX1;
  int opcionesDeJugar = 3;     // scene
  int cantidadDeEventos = 20;  // scene
  int numParticipaciones = 0;
  int aciertos = 0;
  int pasesJugador = 0, golesJugador = 0, asistenciasJugador = 0;
  int minSinJugar = 0;
  float resistencia = 0;
  float resistenciaMax = 0;
  engine::TexturePtr localTexture, visitorTexture;
  bool jugadorLocal = false;
  bool suplente = false;
  bool capitan = false;
  bool pase = false;
  bool goal = false;
  Ref<Pelota> disparo;
  Ref<ColocarJugadoresCampo> jugadores;  // scene
  Ref<GoalKeeper> portero;
  Ref<GoalKeeperHorizontalFly> vueloPortero;
  Ref<GoalKeeperLevel> levelPortero;
  Ref<BallTarget> ballTarget;
  Ref<Tutorial> tuto;                                  // scene
  bool debug = false;                                  // scene
  Ref<engine::GameObject> jugadorDebug, jugadorBueno;  // scene
  Ref<UIShotIndicator> uiShot;                         // scene
  bool jugadaActiva = false;
  bool animateCrowd = false;
  bool animateCloth = true;
  Ref<engine::ParticleSystem> flashes;  // scene
  Ref<engine::ParticleSystem> goalVfx;
  int division = 0;
  Ref<engine::ClothNet> net;
  Ref<ActionsHandler> matchActions;                      // scene
  Ref<engine::GameObject> panelFlechasStart;             // scene
  Ref<engine::Image> flecha1, flecha2;                   // scene
  engine::AnimationCurve animMov, animColor, animScale;  // scene
  float speedMov = 1, diferenciaFlechas = 0.5f;          // scene

  // ---- Set-up, kick-off and the minute loop --------------------------------------------
  void EmpezarPartido();
  void Velocidad();
  void SimulateMatch();
  void CalcularPosesion();
  void ActualizarBarraPos();
  void EjecutarJugada();
  void JuegaJugador();
  void StopCR() { stopAllRoutines(); }
  void ActivateCloth();
  void DeactivateCloth();
  Pelota* GetDisparo() const;

  // ---- Play outcomes --------------------------------------------------------------------
  // Each report replaces the one pending. Reports that come when no play is open (after
  // the play's outcome was booked, or after the final whistle), or after a goal of the
  // play, are stale and change nothing.
  void LlamarFin(float time);
  void LlamarPase(float time);
  void PaseAsis();
  void LlamarGoal(float tiempo);
  void Fallar();
  void Pase();
  void Gol();
  void Asistencia();
  void AnimationMensaje();

  // ---- End screen -----------------------------------------------------------------------
  void FinalPartido();
  void StartAnimaciones();
  void OroX2();
  void EmpiezaCuentaPlus(int doble) override;
  void HideBotonX2() override;
  void ResetPartido();

  // A play handed to the user is open until its outcome is booked.
  bool playOpen() const { return playOpen_; }
  bool finished() const { return finished_; }

  // ---- Engine steps -----------------------------------------------------------------------
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onQuit() override;

 private:
  // Set-up.
  // The record's skin, boots, tinted hair on the head and shirt number on the user's body.
  void dressUser(const GamePersistentData& record);
  // The kits and icons of both clubs; the visitors change when both home kits share a name.
  void chooseKits(const TeamsInfo& home, const TeamsInfo& away);
  void findPitchActors();
  void setSpeed(int speed);
  // 1 for the home club, 2 for the visiting club: the side of the user's events.
  int userSide() const { return jugadorLocal ? 1 : 2; }

  // Minute loop.
  engine::Routine SimulateMatchRoutine();
  void score(int team);
  void card(int team);
  void showResult();
  void raisePlay();
  engine::Routine animacionFlechasStart();
  engine::Routine animacionFlecha(Ref<engine::Image> flecha);

  // Outcomes.
  bool reportAccepted(const char* report) const;
  engine::Routine TiempoHastaFail(float tiempo);
  engine::Routine Pasar(float time);
  engine::Routine Goal(float tiempo);
  engine::Routine AnimacionMensaje();
  // What every booked outcome does to the ball, the keeper and the loop.
  void afterOutcome(bool isGoal);
  void bookGoalOrAssist(bool isAssist);

  // End screen.
  int matchSalary() const;
  engine::Routine StartAnimacionesRoutine();
  engine::Routine AnimacionGlobo(Ref<engine::GameObject> globo, Ref<engine::Text> contador);
  engine::Routine AnimacionPanel(Ref<engine::GameObject> panel);
  engine::Routine AnimScalaPanel(Ref<engine::GameObject> panel);
  engine::Routine AnimacionSueldo();
  void EmpiezaCuenta();
  engine::Routine CountUp(int target);
  engine::Routine EmpiezaCuentaPlusRoutine(int doble);
  engine::Routine AnimacionStartBotonX2();
  engine::Routine AnimacionContinuaX2();
  void showSalary(int amount, const char* pattern);

  std::string localKit_, visitorKit_;
  engine::TexturePtr localIcon_, visitorIcon_;
  bool playOpen_ = false;
  bool finished_ = false;
  bool paid_ = false;
  bool doubleAsked_ = false;
  engine::RoutineHandle singleCount_;
};
