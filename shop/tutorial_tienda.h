#pragma once
// The shop tutorial after the first match: a fixed chain of eight coach panels over the
// menu. Each step's button drives the real shop, hub and locker operations: the shop opens
// on its equipment, a gift of 500 coins buys the first boots, the player menu opens with its
// locker, the boots go on, and a closing panel marks the tutorial done. The first seven
// panels carry two arrows cycling along the step's curve.
#include <string>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PanelEquipamiento;

class TutorialTienda : public engine::Behaviour {
 public:
  static constexpr int kRegalo = 500;
  static constexpr int kPrimerasBotas = 0;

  // Steps show in the order 1, 0, 2, 3, 4, 5, 6, 7 (the panels keep their own numbers).
  engine::Ref<engine::GameObject> panel1;
  engine::AnimationCurve flecha1;
  engine::Ref<engine::GameObject> panel0;
  engine::AnimationCurve flecha0;
  engine::Ref<engine::GameObject> panel2;
  engine::AnimationCurve flecha2;
  engine::Ref<engine::GameObject> panel3;
  engine::AnimationCurve flecha3;
  engine::Ref<engine::GameObject> panel4;
  engine::AnimationCurve flecha4;
  engine::Ref<engine::GameObject> panel5;
  engine::AnimationCurve flecha5;
  engine::Ref<engine::GameObject> panel6;
  engine::AnimationCurve flecha6;
  engine::Ref<engine::GameObject> panel7;
  engine::Ref<engine::Image> flechaImg1, flechaImg2;     // the arrows of the panel on show
  engine::Ref<engine::Text> textEntrenador, textFlecha;  // the texts of the panel last filled
  float flechaSpeed = 1;                                 // normalised time of an arrow cycle per second
  float tiempoEntreFlechas = 0.3f;                       // from the first arrow's start to the second's
  engine::AnimationCurve flechaColor, flechaScale;
  engine::Ref<PanelEquipamiento> equipar;

  // Starts the tutorial at step 1.
  void Show();
  void Boton1();
  void Boton0();
  void Boton2();
  void Boton3();
  void Boton4();
  void Boton5();
  void Boton6();
  void BotonFinal();

  // Quitting on one of the panels is reported.
  void onQuit() override;

 private:
  struct Step;
  static const Step& step(int index);
  // Stops the arrows and hides the panel of step `from`, runs `action`, then shows the next.
  template <class Action>
  void advance(int from, Action action);
  void showStep(int index);
  engine::Routine AnimacionFlechas(int index);
  engine::Routine Animacion(engine::Ref<engine::Image> arrow, int index);
};
