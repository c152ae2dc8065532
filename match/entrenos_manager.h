#pragma once
// The training scene's controller, on "MatchManager". It dresses the footballer, sets the
// scene up for the mode the training panel chose (power: five shots at the keeper; precision:
// five passes to teammates placed at random; stamina: a sprint to the finish line driven by
// taps after a 3-2-1 countdown), counts tries, goals and passes, re-places the ball after
// each try, opens the results panel and leads back to the main menu.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine

class ColocarAtacantesEntreno;
class GoalKeeper;
class PanelFinEntrenamiento;
class PelotaEntreno;

class EntrenosManager : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "MatchManager";
  static constexpr int kIntentos = 5;
  // A tap speeds the runner up only while it runs at this z speed or less; each physics step
  // slows it by kFrenado.
  static constexpr float kVelocidadTapMax = 5, kImpulsoTap = 1, kFrenado = 0.05f;
  // The runner's animation plays at full speed at this z speed.
  static constexpr float kVelocidadAnimacion = 3;
  // A run that has not reached the line by then ends as a failed try: three times the time
  // beyond which it earns no star, so that no player is kept running for ever.
  static constexpr float kTiempoMaximo = 30;

  engine::Ref<engine::GameObject> panelStart;    // scene
  engine::Ref<engine::Text> title, descripcion;  // scene
  engine::Ref<engine::GameObject> botonTapTap;   // scene
  engine::Ref<engine::GameObject> player;        // scene: "PlayerNoDebug"
  int goles = 0;
  int pases = 0;
  int cuenta = 0;
  float tiempo = 0;
  engine::Ref<engine::Text> reloj, marca, cuentaAtras;  // scene
  bool start = false;
  engine::Ref<engine::GameObject> cam;  // scene
  bool goal = false;
  engine::Ref<engine::Transform> posCuerpo;  // scene
  engine::Ref<engine::GameObject> cuerpo, pelo;
  engine::Ref<engine::Transform> posHuesoPelo;
  engine::Ref<engine::GameObject> iconojugador, iconojugadorCarrera, meta;  // scene
  std::vector<engine::Ref<engine::GameObject>> iconocompaneros;             // scene
  engine::Ref<engine::GameObject> cuentaAciertos, cuentaIntentos;           // scene
  engine::Sprite spritePases, spriteCrono;                                  // scene
  bool activeShadows = true;
  engine::Ref<PelotaEntreno> pelota;                // scene
  engine::Ref<PanelFinEntrenamiento> fin;           // scene
  engine::Ref<GoalKeeper> portero;                  // scene
  engine::Ref<ColocarAtacantesEntreno> companeros;  // scene
  std::string cuerpoModelo = "jugador";             // scene: the body template copied

  void Chutado();
  void Gol();
  void Pase();
  engine::Routine Respawn(float time);
  void Empezar();
  engine::Routine CuentaAtras();
  void TapRun();
  void BotonFin();
  void Publicidad();
  // The stamina run's end, from the finish line: counted once, after the run's start.
  void Meta(engine::GameObject& runner);

  void onCreate() override;
  void onFirstFrame() override;
  void onFixedStep() override;
  void onQuit() override;

 private:
  void dress();
  engine::Animator* runnerAnimator() const;
  // Stops the runner and the stopwatch and opens the results panel.
  void terminarCarrera(engine::Rigidbody* body);
  void placeBall();
};
