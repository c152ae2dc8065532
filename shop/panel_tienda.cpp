#include "shop/panel_tienda.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelTienda::ResetPos() {}

void PanelTienda::ShowDesdeMainMenu() {
  gameObject().setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsTienda();
}

void PanelTienda::AnimarAtrasTienda() {
  for (engine::Ref<engine::GameObject>* page : {&panelEquipamiento, &panelBebidas, &panelLujo})
    if (*page) (*page)->setActive(false);
}

void PanelTienda::DeshacerMovimientoTienda() { AnimarAtrasTienda(); }
