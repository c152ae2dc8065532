#pragma once
// The training panel of the main menu: the three statistics as numbers and filling bars, and
// one button per training (1 power, 2 precision, 3 stamina). Three trainings may start per
// matchday, each for one energy; a started one records its kind in the game manager and
// loads the training scene through the loading screen.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PanelEntrenar : public engine::Behaviour {
 public:
  // Trainings allowed per matchday: counts 0, 1 and 2 pass.
  static constexpr int kMaxEntrenos = 3;

  engine::Ref<engine::Text> potencia, precision, resistencia;            // scene
  engine::Ref<engine::Image> potenciaBar, precisionBar, resistenciaBar;  // scene: filled images
  engine::Ref<engine::GameObject> panelNoMas;                            // scene
  // Scene: the not-enough-energy pop-up's object (its component is the menu's).
  engine::Ref<engine::GameObject> panelNoEnergia;
  engine::AnimationCurve show;   // scene: the panel's horizontal position over the slide-in
  engine::AnimationCurve stats;  // scene: a bar's value (0 to 100) over its fill
  float showSpeed = 1;           // scene

  void Show();
  void AnimationShow();
  void Entreno(int tipo);
  void CloseNoMasEntrenos();

  void onFrame() override;

 private:
  engine::Routine AnimacionPanel();
  // One bar's fill up to the statistic that `read` gives, read again at every step.
  engine::Routine AnimacionBarra(engine::Ref<engine::Image> bar, int (*read)());
};
