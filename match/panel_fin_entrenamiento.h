#pragma once
// The training's results panel: 0 to 3 stars from the training manager's counters (goals,
// passes or the stamina run's time), the stars turned into points of the trained statistic
// (one more with the training luxury bonus) and added to the career record, and the three
// stars popping in one after the other.
#include <array>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {
class Text;
}

class EntrenosManager;

class PanelFinEntrenamiento : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> mensaje, conseguido;  // scene
  // Scene: the stars in the order first, third, second: they pop in as elements 0, 2, 1.
  std::array<engine::Ref<engine::Image>, 3> stars;
  engine::Sprite bien, mal;              // scene: lit and unlit star
  engine::Ref<EntrenosManager> entreno;  // scene
  int puntosConseguidos = 0;
  engine::AnimationCurve animEstrellas;  // scene: a star's scale over its pop-in
  float speedAnim = 1;                   // scene
  float velocidadEstrellas = 0.3f;       // scene: seconds between the stars' pop-ins

  // Stars for each counter; the stamina time is in seconds.
  static int EstrellasGoles(int goles);
  static int EstrellasTiempo(float tiempo);

  void Show();
  engine::Routine AnimacionEstrellas(float tiempo);
  engine::Routine AnimacionEstrella(int element);

 private:
  // A training is rated once: its points reach the record once.
  bool shown_ = false;
};
