/*
 * Sells the luxury items, whose position in the list decides what they do. ComprarLujo pays, marks
 * the item owned in both the catalogue and the manager's list, applies its effect and saves. The
 * named positions change the save record, while the others store a time reduction in the owned
 * entry and have the counter recalculated. SaberQueEstaComprado brings the owned flags back into
 * the catalogue before the buttons are redrawn.
 */
#include "shop/lujo.h"

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/number_format.h"
#include "engine/text/text_case.h"
#include "shop/buy_rule.h"
#include "shop/item_button.h"
#include "shop/top_bar.h"

namespace {

constexpr float kBonoSueldo25 = 0.25f, kBonoSueldo50 = 0.5f;

// Chosen by position, so the order of the catalogue must match the constants of Lujo. Other
// positions show their time reduction: 1 minute and 5 seconds give "-1:05 " and the localised
// word.
std::string effectLine(int i, const EquipInfo& item) {
  switch (i) {
    case Lujo::kAficion: return std::string("+") + GameTextUpper("Tienda.Lujo.Aficion");
    case Lujo::kEntrenador: return std::string("+") + GameTextUpper("Tienda.Lujo.Entrenador");
    case Lujo::kSueldo25: return std::string("+") + GameTextUpper("Tienda.Lujo.Dinero25");
    case Lujo::kSueldo50: return std::string("+") + GameTextUpper("Tienda.Lujo.Dinero50");
    case Lujo::kEntrenos: return GameTextUpper("Tienda.Lujo.Entreno");
    case Lujo::kEventos: return GameTextUpper("Tienda.Lujo.Eventos");
    default:
      return std::string("-") + engine::formatNumber(item.modTiempoMin, "#0") + ":" +
             engine::formatNumber(item.modTiempoSec, "00") + " " + GameTextUpper("Tienda.Lujos");
  }
}

}  // namespace

void Lujo::ComprarLujo(int i) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Both lists must hold the entry, and this is settled before payment.
  if (i < 0 || static_cast<size_t>(i) >= lujos.size() || static_cast<size_t>(i) >= manager->lujoComprados.size()) {
    engine::log::warning("Lujo: no luxury item " + std::to_string(i));
    return;
  }
  EquipInfo& item = lujos[i];
  if (!PayForItem(item.comprado, item.price, noDinero, effectBuy)) return;
  EquipInfo& owned = manager->lujoComprados[i];
  item.comprado = true;
  owned.name = item.name;
  owned.comprado = true;
  ::GamePersistentData& record = manager->GamePersistentData();
  switch (i) {
    case kAficion: record.PlusAficion(true); break;
    case kEntrenador: record.PlusEntrenador(true); break;
    // Added to the current value, so the two salary items stack: from 1, buying both gives 1.75.
    // The owned check in PayForItem keeps each from being added twice.
    case kSueldo25: record.XSueldo(record.XSueldo() + kBonoSueldo25); break;
    case kSueldo50: record.XSueldo(record.XSueldo() + kBonoSueldo50); break;
    case kEntrenos: record.PlusEntrenos(true); break;
    case kEventos: record.PlusEventos(true); break;
    default:
      // Copied, not added: an item's reduction counts once.
      owned.modTiempoMin = item.modTiempoMin;
      owned.modTiempoSec = item.modTiempoSec;
      // Comes after the reductions are stored, so a recalculation that reads the owned entries
      // takes in the new item.
      if (contador) contador->CalcularRecarga();
      break;
  }
  // Saved after the switch, so that the payment, the owned flag and the effect go into the same
  // save.
  manager->SaveData();
  ActualizarBoton();
  manager->AnalyticsComprarLujo("Lujo", item.name, item.price);
}

void Lujo::SaberQueEstaComprado() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Stops at the shorter list; catalogue entries beyond it keep their flag.
  for (size_t i = 0; i < lujos.size() && i < manager->lujoComprados.size(); ++i)
    lujos[i].comprado = manager->lujoComprados[i].comprado;
  ActualizarBoton();
}

void Lujo::ActualizarBoton() {
  for (size_t i = 0; i < lujos.size(); ++i) {
    engine::GameObject* button = i < botonesLujo.size() ? botonesLujo[i].get() : nullptr;
    const EquipInfo& item = lujos[i];
    item_button::ShowTick(button, item.comprado);
    // Positions up to kUltimoConNombre show the entry's own name in upper case; later ones take
    // their text from the localisation table by key, with its case unchanged.
    item_button::SetName(button, static_cast<int>(i) <= kUltimoConNombre
                                     ? engine::toUpper(item.name)
                                     : GameText("Tienda.Lujo." + std::to_string(item.key)));
    item_button::SetBonus(button, effectLine(static_cast<int>(i), item));
    item_button::SetPrice(button, item.price);
  }
}
