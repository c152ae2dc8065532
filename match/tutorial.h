#pragma once
// The first-match tutorial, an overlay of the match scene in four steps, each a panel with
// a button: what a play is; a sideways drag turns the camera (a finger dragging, arrows left
// and right); an upward swipe shoots (a finger swiping, as drawn and mirrored); now the user.
// Only after the fourth button is the first-match flag set, and from then on swipes kick.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class Tutorial : public engine::Behaviour {
 public:
  // Where the fingers turn and the arrows stand, in the overlay's canvas units.
  static constexpr float kGiroDedo = 350, kAlturaDedo = 400, kFinDisparo = 500, kAlturaFlechas = 800;
  static constexpr float kPausa = 0.5f;

  engine::AnimationCurve dedoPan;                                     // scene
  engine::AnimationCurve dedoShootX, dedoShootY;                      // scene
  engine::AnimationCurve animFlechaMovL, animFlechaMovR;              // scene
  engine::AnimationCurve animFlechaColor;                             // scene
  engine::AnimationCurve animFlechaScale;                             // scene
  float speedMovFelcha = 1;                                           // scene
  float tiempoEntreFlechas = 0.3f;                                    // scene
  float panSpeed = 1;                                                 // scene
  float dedoSpeed = 1;                                                // scene
  engine::Ref<engine::GameObject> dedo1, dedo2;                       // scene
  engine::Ref<engine::Image> flechaL1, flechaL2, flechaR1, flechaR2;  // scene
  engine::Ref<engine::GameObject> paso1, paso2, paso3, paso4;         // scene
  int index = 0;

  void Show();
  void BotonPaso1();
  void AnimationPanShow();
  void BotonPaso2();
  void BotonPaso3();
  void BotonPaso4();
  void AnimationShootShow();
  engine::Routine FinishTutorial();

  void onQuit() override;

 private:
  engine::Routine DedoPan();
  engine::Routine DedoShoot();
  engine::Routine ParFlechas(engine::Ref<engine::Image> first, engine::Ref<engine::Image> second,
                             const engine::AnimationCurve* movimiento);
  engine::Routine Flecha(engine::Ref<engine::Image> arrow, const engine::AnimationCurve* movimiento);
  // One pass of the swipe finger, mirrored or not.
  engine::Routine PasadaDisparo(float lado);
  void enableSwipe();

  // The overlay's place among its siblings when first opened: step 3 puts it one below, each
  // opening puts it back.
  int placeAtOpening_ = -1;
};
