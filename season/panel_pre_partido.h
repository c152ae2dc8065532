#pragma once
// The last screen before a match: the two club names with a versus picture, the player's own
// footballer on his club's side in the kit he will wear, and an opponent in the rival's kit
// on the other side. Continue loads the match.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PanelPrePartido : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> localTeam;
  engine::Ref<engine::Text> visitorTeam;
  engine::Ref<engine::Text> continuar;
  engine::Ref<engine::GameObject> VS;
  engine::Ref<engine::GameObject> localPos;
  engine::Ref<engine::GameObject> visitorPos;
  // The head-top bone of the player's copy, which carries the hair.
  engine::Ref<engine::GameObject> pospelo;
  // Opponent body templates, each with a child "CuerpoDefensa" holding the body renderer.
  std::vector<std::string> rival;
  std::string cuerpoModelo = "jugador";

  void Show();
  // Bound to the Continue button.
  void Continue();

 private:
  // The copies of the last showing, removed when the panel shows again.
  std::vector<engine::Ref<engine::GameObject>> copies_;
  bool loading_ = false;
};
