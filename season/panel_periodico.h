#pragma once
// The newspaper after every match, between the results and the return to the main menu: its
// headline and article follow the player's result and rating, or tell a caught bribe. Once a
// season its continue turns it into an extra edition naming the champion (as soon as the
// leader cannot be caught, at the latest after the last matchday); after the last matchday
// the next continue opens the end of the season.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class FinLiga;

class PanelPeriodico : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titular;
  engine::Ref<engine::Text> descripcion;
  // The sheet that slides in.
  engine::Ref<engine::GameObject> diario;
  // Scene data: the sheet's horizontal local position, uniform scale and rotation (degrees)
  // over normalised time; the position is above 0 on the way and 0 or less at rest.
  engine::AnimationCurve animPos;
  engine::AnimationCurve animScale;
  engine::AnimationCurve animRot;
  float posSpeed = 1;
  // Row indices (slot − 1) of the clubs ranked first and second.
  int primero = 0;
  int segundo = 0;
  engine::Ref<FinLiga> panelFinLiga;

  void Show(bool maletin);
  // The caller starts it on this component.
  engine::Routine AnimacionPanel();
  void AnimationShow();
  void BuscarPrimeroYSegundo();
  // Bound to the Continue button.
  void Continuar();

 private:
  void extraEdition(int jornada);
  void backToTheMenu();
};
