#pragma once
// The shop screen, holding the live catalogues. Until the shop is built it opens over the
// menu and folds its sub-pages away; buying and its motions come with it.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}
class Equipamiento;
class Lujo;

class PanelTienda : public engine::Behaviour {
 public:
  engine::Ref<Equipamiento> equipo;
  engine::Ref<Lujo> lujo;
  engine::Ref<engine::GameObject> panelEquipamiento, panelBebidas, panelLujo;

  // The shop's main buttons back in place.
  void ResetPos();
  void ShowDesdeMainMenu();
  // An open sub-page folds back to the main buttons.
  void AnimarAtrasTienda();
  // The shop's motion undone at once.
  void DeshacerMovimientoTienda();
};
