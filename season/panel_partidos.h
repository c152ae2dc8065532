#pragma once
// The fixtures panel and the road from the main menu into a match. The hub's Play is pressed
// twice: the first press shows the eight fixtures of the matchday, the second spends one
// energy and opens a random career event or the pre-match screen. Past matchday 30 Play opens
// the end of the season. Filling the fixtures also records the player's match of the
// matchday for the screens that name it.
#include <array>

#include "core/partidos.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "season/match_row.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class PanelNoEnergia;
class PanelPrePartido;

class PanelPartidos : public engine::Behaviour {
 public:
  // Rows 1 to 8: local1, local1Equip, visitante1, visitante1Equip … visitante8Equip.
  std::array<MatchRow, Partidos::kMatchesPerMatchday> partidos;
  engine::Ref<engine::Text> jornadaText;
  // Between the first and the second press of Play.
  bool panelShowed = false;
  engine::Ref<PanelNoEnergia> panelNoEnergia;
  engine::Ref<PanelPrePartido> previo;
  // The blocker that the first-run tutorial leaves on until the road to the first match.
  engine::Ref<engine::GameObject> panelBloqueo;
  // Scene data: the panel's vertical local position over normalised time (from below to 0).
  engine::AnimationCurve show;
  float showSpeed = 1;

  // A press of Play.
  void Show();
  // The fixtures of matchday `jornada` (1 to 30), and the player's match into
  // GameManager.localTemp and GameManager.visitanteTemp; the label shows the record's matchday.
  void SetTeams(int jornada);
  void AnimationShow();
  engine::Routine AnimacionPanel();

 private:
  void firstPress();
  void secondPress();
};
