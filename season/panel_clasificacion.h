#pragma once
// The league standings: ranks the player's league (every club's `clasificacion`), fills the
// sixteen rows with a star on the player's club, and shows the kits of his next match. The
// hub opens it as the standings menu; after every match it is ranked and parked off-screen
// beside the results until a button slides it in.
#include <array>

#include "core/league_table.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PanelClasificacion : public engine::Behaviour {
 public:
  static constexpr int kRows = LeagueTable::kRows;
  template <class T>
  using PerRow = std::array<engine::Ref<T>, kRows>;

  int equipos = 0;
  engine::Ref<engine::Image> localTeam;
  engine::Ref<engine::Image> visitorTeam;
  // The next-match line; the hub writes it.
  engine::Ref<engine::Text> nextMatch;
  PerRow<engine::Text> nombres, puntos, pt, pg, pe, pp;
  std::array<bool, kRows> ocupado{};
  PerRow<engine::GameObject> star;
  // Scene data: the panel's horizontal local position over normalised time (from off-screen
  // to 0).
  engine::AnimationCurve show;
  float showSpeed = 1;

  void Show();
  void ShowPostPartido();
  void AnimationShow();
  void AnimationNoAparecer();
  void DeterminarOrden();
  void ColocarTabla();
  engine::Routine AnimacionPanel();
  // The kits of the next match (`GameManager.localTemp` at home to `visitanteTemp`) beside
  // the next-match line.
  void nextMatchKits();

 private:
  void rank();
  void placeAt(float x);
};
