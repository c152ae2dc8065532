#pragma once
// The player panel (menu 1): the footballer as a dressed 3D model in the club's home kit with
// his shirt number, turned by a finger's drag; his name, age and club; the career totals; the
// three statistics as numbers and growing bars, and the share of matches won as a growing bar.
// The equipment locker opens over it, re-dresses its footballer copy (`cuerpo`, `posPelo`,
// `pelo`) in place and has it refill its texts and bars (`UpdateDatos`) when it closes.
#include <functional>
#include <string>

#include "career/player_figure.h"
#include "engine/math/curve.h"
#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PanelEquipamiento;

class PanelJugador : public PlayerFigure {
 public:
  engine::Ref<engine::GameObject> personaje;  // what the drag turns
  engine::Ref<engine::GameObject> posCuerpo;  // where the body copy is made, as its child
  float factorRotacion = 3;                   // degrees per frame of drag
  engine::Vector2 posini;                     // where the current touch began
  engine::AnimationCurve show;                // slide-in offset along y over time
  float showSpeed = 1;
  engine::Ref<engine::Image> potBar, preBar, resBar;
  engine::AnimationCurve statsAnim;  // bar value (0..100) over time, shared by the four bars
  float animSpeed = 1;
  engine::Ref<engine::Image> winBar;
  engine::Ref<engine::Text> nombre, edad, equipo;
  engine::Ref<engine::Text> numPot, numPre, numRes;
  engine::Ref<engine::Text> jugados, ganados, pases, goles, asis;
  std::string cuerpoModelo = "jugador";       // the body template
  engine::Ref<PanelEquipamiento> panelEquip;  // the equipment locker, opened over this panel

  static constexpr const char* kNombrePelo = "pelazo";

  void Show();
  // Texts from the record, and the four bars grown to its values again.
  void UpdateDatos() override;
  // The record's shirt number on a body copy.
  void SaberDorsal(engine::GameObject& cuerpoObj);
  // The model copies go, then the panel with the locker over it.
  void Hide();
  void AnimationShow();

  engine::Routine AnimacionPanel();
  engine::Routine AnimacionPotencia();
  engine::Routine AnimacionPreci();
  engine::Routine AnimacionResis();
  engine::Routine AnimacionMatches();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  // Grows the bar along `statsAnim` until the curve reaches `target()` (read before each step).
  engine::Routine growBar(engine::Ref<engine::Image> bar, std::function<int()> target);
  void dress();

  engine::RoutineHandle bars_[4];
};
