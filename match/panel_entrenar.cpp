#include "match/panel_entrenar.h"

#include "core/button_click.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelEntrenar::Show() {
  gameObject().setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsEntreno();
}

void PanelEntrenar::Entreno(int tipo) {
  PlayButtonClick();
  GameManager* manager = GameManager::Instance();
  if (!manager || tipo < 1 || tipo > 3) return;
  manager->entrPotencia = tipo == 1;
  manager->entrPrecision = tipo == 2;
  manager->entrResistencia = tipo == 3;
  manager->CargarEntreno();
  gameObject().setActive(false);
}
