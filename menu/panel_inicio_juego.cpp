/*
 * Takes a new career from the player's name and shirt number to his first club. The first frame
 * draws one third-division club per country and fills the cards; ButtonOk then walks through the
 * two input steps and opens the character creation. A club button ends in choose, which seeds
 * every league, writes the career's record and copies the chosen league into ligaJugador. Club
 * keys link these steps: a card is filled from a key, and the same key less its block's first key
 * gives the club's slot.
 */
#include "menu/panel_inicio_juego.h"

#include <string>

#include "core/club_rows.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/teams_db.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "menu/creacion_personaje.h"
#include "menu/dorsal_input.h"
#include "menu/kit_icon.h"
#include "menu/main_menu_manager.h"
#include "menu/tutorial_inicio.h"

namespace {

// The club table's keys: 15 blocks of 16, one per league, in the game manager's order.
struct KeyBlock {
  const char* pais;
  int division;
  int firstKey;
};
// A block runs from its first key through the next 15: Italy's second division holds 161 to 176.
constexpr KeyBlock kKeyBlocks[] = {
    {"España", 1, 1},    {"España", 2, 17},  {"España", 3, 33},      {"Alemania", 1, 49},    {"Alemania", 2, 65},
    {"Alemania", 3, 81}, {"Francia", 1, 97}, {"Francia", 2, 113},    {"Francia", 3, 129},    {"Italia", 1, 145},
    {"Italia", 2, 161},  {"Italia", 3, 177}, {"Inglaterra", 1, 193}, {"Inglaterra", 2, 209}, {"Inglaterra", 3, 225},
};
// The first keys of the third divisions, which must agree with the table above: the draw starts
// from them and choose subtracts them to get a slot.
constexpr int kEspana3 = 33, kAlemania3 = 81, kFrancia3 = 129, kItalia3 = 177, kInglaterra3 = 225;

// Strips blanks at both ends only: "  10 " gives "10", and text of nothing but blanks gives "".
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The end is exclusive: 33 draws from 33 to 48, which are slots 1 to 16.
int drawInBlock(int firstKey) { return engine::world().random().range(firstKey, firstKey + 16); }

}  // namespace

void PanelInicioJuego::onFirstFrame() {
  mainmenu = MainMenuManager::Find();
  // The draw comes first, since the cards below are filled from its keys.
  EquiposInteresados();
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  manager->GamePersistentData().Traspasado(false);
  // The options are numbered Spain, Germany, France, Italy, England, while the cards run Germany,
  // France, England, Italy, Spain; so option 5 comes before option 4.
  const int screenOrder[] = {opcion2, opcion3, opcion5, opcion4, opcion1};
  for (size_t slot = 0; slot < ofertas.size(); ++slot) fillOffer(ofertas[slot], screenOrder[slot]);
}

void PanelInicioJuego::EquiposInteresados() {
  opcion1 = drawInBlock(kEspana3);
  opcion2 = drawInBlock(kAlemania3);
  opcion3 = drawInBlock(kFrancia3);
  opcion4 = drawInBlock(kItalia3);
  opcion5 = drawInBlock(kInglaterra3);
}

void PanelInicioJuego::fillOffer(Oferta& slot, int key) {
  const std::string k = std::to_string(key);
  // A key without a name in the club table leaves the card's name empty.
  if (slot.equipo) slot.equipo->setText(engine::toUpper(TeamsDB::GetTeamName("name", k).value_or("")));
  if (slot.division)
    slot.division->setText(std::to_string(TeamsDB::GetTeamDivision("division", k)) + GameText("Inicio.Division"));
  if (slot.sueldo) slot.sueldo->setText(GameText("Fichar.Sueldo") + ": " + std::to_string(kSalarioInicial));
  ShowKitIcon(slot.team.get(), TeamsDB::GetTeamLocalEquip("equipLocal", k).value_or(""));
}

// One button serves two steps, told apart by veces: 0 takes the name, 1 the shirt number. The
// result is true only when the number was refused and has to be typed again.
bool PanelInicioJuego::ButtonOk() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return false;
  ::GamePersistentData& record = manager->GamePersistentData();
  if (veces == 0) {
    // The field keeps the name within its limit; spaces around it are not part of it.
    record.Nombre(trimmed(nombre ? nombre->text() : ""));
    if (inputNombre) inputNombre->setActive(false);
    if (inputDorsal) inputDorsal->setActive(true);
    if (mensajeDeInput) mensajeDeInput->setText(GameText("Inicio.Dorsal"));
    veces = 1;
    return false;
  }
  if (veces != 1) return false;
  const std::optional<DorsalDigits> digits = ParseDorsal(trimmed(dorsal ? dorsal->text() : ""));
  if (!digits) {
    // No number to put on the shirt: the step asks again.
    if (dorsal) dorsal->setText("");
    if (mensajeDeInput) mensajeDeInput->setText(GameText("Inicio.Dorsal"));
    return true;
  }
  // The record keeps the number as two separate digits, right and left.
  record.DorsalDerecha(digits->derecha);
  record.DorsalIzquierda(digits->izquierda);
  if (panelNombre) panelNombre->setActive(false);
  if (creacionPersonaje) creacionPersonaje->Show();
  if (bienvenida)
    bienvenida->setText(GameTextUpper("Menu.Inicio.Bienvenido") + engine::toUpper(record.Nombre()) + "\n \n \n");
  return false;
}

// Writes all 15 leagues anew from the club table, replacing whatever their rows held, and saves
// them once at the end.
void PanelInicioJuego::GuardarDataEquipos() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  for (const KeyBlock& block : kKeyBlocks) {
    LeagueTable* league = manager->Liga(block.pais, block.division);
    if (!league) continue;
    for (int r = 0; r < LeagueTable::kRows; ++r) {
      // Row r belongs to slot r + 1: in Italy's second division, r = 4 gives key 165, slot 5.
      const int key = block.firstKey + r;
      // A missing club is only logged; its row is still passed on to be filled and the seeding
      // continues.
      if (!TeamsDB::GetTeamName("name", std::to_string(key)))
        engine::log::error("the club table has no club " + std::to_string(key));
      FillRowFromClubTable((*league)[r], key);
    }
  }
  manager->SaveLigas();
}

// Key, first key and country must belong together in each of these calls, or the slot worked out
// in choose would point at another club.
void PanelInicioJuego::BotonEquipo1() { choose(opcion1, kEspana3, "España"); }
void PanelInicioJuego::BotonEquipo2() { choose(opcion2, kAlemania3, "Alemania"); }
void PanelInicioJuego::BotonEquipo3() { choose(opcion3, kFrancia3, "Francia"); }
void PanelInicioJuego::BotonEquipo4() { choose(opcion4, kItalia3, "Italia"); }
void PanelInicioJuego::BotonEquipo5() { choose(opcion5, kInglaterra3, "Inglaterra"); }

void PanelInicioJuego::choose(int key, int firstKey, const char* pais) {
  GameManager* manager = GameManager::Instance();
  LeagueTable* league = manager ? manager->Liga(pais, 3) : nullptr;
  // Tested before anything is written, so a missing league leaves the record and the other leagues
  // untouched.
  if (!league) return;
  // The seeded leagues and the career that begins in them are saved together.
  auto group = engine::services().store().group();
  GuardarDataEquipos();
  ::GamePersistentData& record = manager->GamePersistentData();
  // With key 85 from Germany's block, which starts at 81, the slot is 5.
  record.Team(key - firstKey + 1);
  record.GainedCoins(kSalarioInicial);
  // Copied only after the seeding above, so that the player's league starts from the fresh rows.
  manager->ligaJugador = *league;
  record.Iniciado(true);
  // Refreshed last, once the slot, the salary and the league are all in place.
  if (mainmenu) mainmenu->UpdateValues();
  if (panelBotones) panelBotones->setActive(false);
  if (panelTextoFichajes) panelTextoFichajes->setActive(false);
  if (tutoInicio) tutoInicio->Show();
}
