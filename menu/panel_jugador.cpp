#include "menu/panel_jugador.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelJugador::Show() {
  gameObject().setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsJugador();
}

void PanelJugador::Hide() { gameObject().setActive(false); }
