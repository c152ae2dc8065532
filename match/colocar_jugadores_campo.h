#pragma once
// The play set-up of teammates, defenders and the free-kick wall, scene object "Defensas": it
// lays them out for each kind of play (after the ball has placed itself and the footballer),
// starts, holds, resumes and stops their runs, and lets one teammate at a time, the nearest,
// chase a kicked ball.
#include <limits>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "match/companero_atacante.h"
#include "match/defensa.h"

class ColocarJugadoresCampo : public engine::Behaviour {
 public:
  // Where the wall waits while no free kick is on.
  static constexpr engine::Vector3 kBarreraFuera{0, 3000, 0};
  static constexpr float kDistanciaBarrera = 6.5f;

  std::vector<engine::Ref<Defensa>> defensas;              // scene
  std::vector<engine::Ref<CompaneroAtacante>> companeros;  // scene
  engine::Ref<engine::Transform> ball;                     // scene
  engine::Ref<engine::GameObject> barrera;                 // scene
  engine::Ref<engine::Transform> centroArea, porteria;     // scene
  engine::Vector3 jugadorPos;
  int _idPlayerMoving = -1;
  float currentDist = std::numeric_limits<float>::infinity();
  // Scene: the body of each member of the wall, which the match dresses.
  std::vector<engine::Ref<engine::GameObject>> barreraMesh;

  // ---- Layouts ----------------------------------------------------------------------------
  void ColocarJugadoresPenalty();
  void ColocarJugadoresFalta();
  void ColocarJugadoresCorner();
  void ColocarJugadores(int azar);
  void ColocarJugadoresCentro();
  void LockTarget(bool t);
  void ColocarMarcaje();

  // ---- Runs and the chase -----------------------------------------------------------------
  void StopDefensas();
  void StopDelanteros();
  void ResetDefensas();
  void ResetDelanteros();
  void StopDesmarque(bool animationState);
  void ContinuarDesmarque();
  void ResetAnimSpeed();
  bool CheckAvailability(int playerID);
  bool CheckAvailabilityStay(int playerID);

  void onCreate() override;

 private:
  engine::Vector3 ballPosition() const;
  engine::Vector3 goalPosition() const;
  engine::Vector3 footballerPosition() const;
  void hideWall();
  // Teammates 0 to 2 ahead of the ball, each from the one before, as a pass play lays them out;
  // `side` is 1 for offsets to the right and -1 to the left.
  void passLayout(float side);
  void combinationLayout(float side);
  void startRuns();
  void clearChaser();
  CompaneroAtacante* mate(size_t i) const;
  Defensa* defender(size_t i) const;
};
