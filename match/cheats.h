#pragma once
// The developer's shot-tuning overlay of the match scene, only with the developer setting:
// five quick taps in the top-right corner open a column of buttons that show and change the
// match ball's shot strength and error spread for the rest of the match.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MatchSimulation;

class Cheats : public engine::Behaviour {
 public:
  float ActivateAreaSize = 0.1f;  // the corner square's side, a fraction of the screen width
  int ClicksCount = 5;
  float WaitTime = 2;  // seconds within which the taps must fall
  std::vector<float> _clickTimes;
  int _clickTimesIndex = 0;
  bool _active = false;
  engine::Ref<MatchSimulation> sim;  // scene
  // Scene: the column of buttons, and the labels of the two that show the values.
  engine::Ref<engine::GameObject> menu;
  engine::Ref<engine::Text> fuerzaLabel, desviacionLabel;

  void CerrarMenu() {
    _active = false;
    showMenu();
  }
  void AnadirFuerza() { cambiar(&fuerzaRef, 10); }
  void QuitarFuerza() { cambiar(&fuerzaRef, -10); }
  void AnadirDesviacion() { cambiar(&desviacionRef, 1); }
  void QuitarDesviacion() { cambiar(&desviacionRef, -1); }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  static float* fuerzaRef(MatchSimulation& sim);
  static float* desviacionRef(MatchSimulation& sim);
  void cambiar(float* (*value)(MatchSimulation&), float by);
  void countTap();
  void showMenu();
};
