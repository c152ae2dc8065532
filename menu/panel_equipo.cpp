#include "menu/panel_equipo.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelEquipo::Show() {
  gameObject().setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsEquipo();
}
