#pragma once
// The player's 3D figure on the player panel, as the shop's locker dresses it: the body
// copy, its head-top bone and the hair copy on that bone. The player panel (menu) is one.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

class PlayerFigure : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> posPelo;  // the copy's head-top bone, which holds the hair
  engine::Ref<engine::GameObject> pelo;     // the hair copy, named "pelazo"
  engine::Ref<engine::GameObject> cuerpo;   // the body copy

  // The panel's figures written again from the record.
  virtual void UpdateDatos() = 0;
};
