// The game's analytic events: one operation per event, the only sender in the game.
#include "core/game_manager.h"
#include "engine/services/services.h"

namespace {

// Events that carry nothing but their name go through this overload. The text is the event's
// identity at the analytics service, so rewording one makes it a different event there.
void send(const char* event) { engine::services().analytics().send(event); }
// The parameters are taken by value and moved on, so the brace lists at the call sites are built
// once and handed over.
void send(const char* event, std::vector<engine::AnalyticsParameter> parameters) {
  engine::services().analytics().send(event, std::move(parameters));
}

}  // namespace

// Sends two separate events in this order: the named one, then "Tiempo de juego". The exit events
// go through here, so each way of leaving also reports how long the run lasted.
void GameManager::sendWithPlayTime(const char* event) {
  send(event);
  AnalyticTime();
}

// Measures from playStart_, which onCreate takes from the same steady clock, so it has meaning
// only after creation. The wall-clock inicioSesion is not used here. The minutes are narrowed to
// float just for the parameter.
void GameManager::AnalyticTime() {
  const double minutes = (engine::services().clock().steadyTime() - playStart_).totalMinutes();
  send("Tiempo de juego", {{"Total Minutos", static_cast<float>(minutes)}});
}

// The season is derived from the player's age rather than stored: age 18 is sent as season 1, age
// 20 as season 3. A change to the starting age has to be matched here.
void GameManager::AnalyticsMainMenu() {
  send("Menu Principal", {{"Jornada", gamePersistentData.Jornada()}, {"Temporada", gamePersistentData.Edad() - 17}});
}

void GameManager::AnalyticsJugador() { send("Menu Jugador"); }

// `tipo` becomes the parameter's name and `objetoEquipado` its value, so each kind of item is
// reported under a parameter of its own.
void GameManager::AnalyticsEquipamiento(const std::string& tipo, const std::string& objetoEquipado) {
  send("Menu Jugador - Cambio de equipamiento", {{tipo, objetoEquipado}});
}

void GameManager::AnalyticsEntreno() { send("Menu Entreno"); }
void GameManager::AnalyticsEntrenarPotencia() { send("Menu Entreno - Empieza a entrenar Potencia"); }
void GameManager::AnalyticsEntrenarPrecision() { send("Menu Entreno - Empieza a entrenar Precision"); }
void GameManager::AnalyticsEntrenarResistencia() { send("Menu Entreno - Empieza a entrenar Resistencia"); }
// Leaving in the middle of a training reports the play time too, unlike the events above that only
// mark a menu or a training being opened.
void GameManager::AnalyticsEntrenoSalir() { sendWithPlayTime("Salir del juego - En medio de un Entreno"); }

void GameManager::AnalyticsEquipo() { send("Menu Equipo"); }
void GameManager::AnalyticsAfinidadEntrenador() { send("Menu Equipo - Aumentar afinidad con entrenador"); }
void GameManager::AnalyticsAfinidadAficion() { send("Menu Equipo - Aumentar afinidad con aficion"); }
void GameManager::AnalyticsPedirTraspaso() { send("Menu Equipo - Pedir Traspaso"); }

// The matchday is read from the record at the moment of the call, while both team names come from
// the caller, so this does not depend on whether the record's team has been changed yet.
void GameManager::AnalyticsTraspasoSi(const std::string& equipoDejado, const std::string& equipoDestino) {
  send("Pedir Traspaso completado",
       {{"Jornada", gamePersistentData.Jornada()}, {"Equipo dejado", equipoDejado}, {"Equipo destino", equipoDestino}});
}

void GameManager::AnalyticsTraspasoCancelado() { send("Pedir Traspaso Cancelado"); }

void GameManager::AnalyticsTienda() { send("Menu Tienda"); }
void GameManager::AnalyticsTiendaEquipamiento() { send("Menu Tienda - Equipamiento"); }

void GameManager::AnalyticsComprarEquipamiento(const std::string& tipo, const std::string& objetoComprado, int) {
  send("Compra equipamiento", {{tipo, objetoComprado}});
}

void GameManager::AnalyticsTiendaBebidas() { send("Menu Tienda - Bebidas"); }

// The parameter name is fixed here, because drinks have no `tipo`; the equipment and luxury
// purchases use theirs as the name.
void GameManager::AnalyticsComprarBebida(const std::string& objetoComprado, int) {
  send("Compra Bebida", {{"Bebida", objetoComprado}});
}

void GameManager::AnalyticsTiendaLujo() { send("Menu Tienda - Lujo"); }

// Has the same shape as the equipment purchase; only the event name tells the two apart when both
// pass the same `tipo`.
void GameManager::AnalyticsComprarLujo(const std::string& tipo, const std::string& objetoComprado, int) {
  send("Compra Lujo", {{tipo, objetoComprado}});
}

void GameManager::AnalyticsClasificacion() { send("Menu Clasificacion"); }
void GameManager::AnalyticsJuegaPartido() { send("Partido Jugado"); }
void GameManager::AnalyticsPartidoAbandonado() { sendWithPlayTime("Salir del juego - En medio de un Partido"); }
void GameManager::AnalyticsSalirJuego() { sendWithPlayTime("Salir del juego - En el MainMenu"); }
void GameManager::AnalyticsInicioTuto() { send("Inicio Tutorial - MainMenu"); }
void GameManager::AnalyticsTutoDejado() { sendWithPlayTime("Salir del juego - Tutorial MainMenu"); }
void GameManager::AnalyticsInicioTutoPartido() { send("Inicio Tutorial - Partido"); }
void GameManager::AnalyticsTutoPartidoDejado() { sendWithPlayTime("Salir del juego - Tutorial Partido"); }
void GameManager::AnalyticsInicioTutoTienda() { send("Inicio Tutorial - Tienda"); }
void GameManager::AnalyticsTutoTiendaDejado() { sendWithPlayTime("Salir del juego - Tutorial Tienda"); }
