#include "season/panel_clasificacion.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelClasificacion::Show() {
  gameObject().setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsClasificacion();
}
