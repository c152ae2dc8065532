#pragma once
// The fixtures panel and the road from the main menu into a match. Until the fixture list
// is built, Play goes straight to the match (past matchday 30 to the end of the season),
// and a matchday's fixtures only record the player's match for the screens that name it.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

class PanelPartidos : public engine::Behaviour {
 public:
  bool panelShowed = false;
  // The blocker that the first-run tutorial leaves on until the road to the first match.
  engine::Ref<engine::GameObject> panelBloqueo;

  // A press of Play.
  void Show();
  // The player's match of matchday `jornada` (1 to 30) into GameManager.localTemp and
  // GameManager.visitanteTemp; any other matchday changes nothing.
  void SetTeams(int jornada);
};
