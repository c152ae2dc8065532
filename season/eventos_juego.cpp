#include "season/eventos_juego.h"

#include <string>

#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"

void EventosJuego::PostEventMaletin() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  gameObject().setActive(true);
  const int penalty = record.PlusEventos() ? -30 : -50;
  const std::string amount = std::to_string(penalty) + " ";
  if (textPostEvento) textPostEvento->setText(GameTextUpper("Eventos.Maletin.Fail"));
  if (resultadoPostEvento)
    resultadoPostEvento->setText(amount + GameTextUpper("Menu.Equipo.AfinidadMister") + "\n" + amount +
                                 GameTextUpper("Menu.Equipo.AfinidadAficion"));
  record.Aficion(record.Aficion() + penalty);
  record.Entrenador(record.Entrenador() + penalty);
}

void EventosJuego::Continuar() {
  PlayButtonClick();
  gameObject().setActive(false);
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (manager->maletinFail) {
    manager->maletinFail = false;
    if (MainMenuManager* hub = MainMenuManager::Find()) hub->DespuesDeMaletinFail();
  }
}
