#pragma once
// The coach-led introduction after the opening club is chosen: a greeting by name and club,
// two animated arrows towards a ball button, a last message, then the new-career panel
// closes and a blocker stays on until the road to the first match.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class TutorialInicio : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel1;
  engine::Ref<engine::GameObject> panel2;
  engine::Ref<engine::Text> mensajeEntrenador;
  engine::Ref<engine::GameObject> panelBloqueo;
  engine::Ref<engine::Image> flecha1, flecha2;
  // Scene data, over the arrow cycle's normalised time: height, transparency, scale.
  engine::AnimationCurve animFlechaMov, animFlechaColor, animTouchScreen;
  float velAnimacion = 1;
  float tiempoRetrasoFlecha = 0.5f;
  engine::Ref<engine::GameObject> panelinicio;
  int fase = 0;

  void Show();
  void TouchScreen();
  void BotonBola();

  void onQuit() override;

 private:
  engine::Routine AnimacionFlechas();
  engine::Routine AnimacionFlecha(engine::Ref<engine::Image> flecha);

  // The arrows cycle for as long as the tutorial is shown; further taps do not start more.
  engine::RoutineHandle flechas_;
};
