/*
 * Sells three kinds of equipment through one shared template, buy, which pairs a catalogue with
 * the manager's owned list by index. The ComprarX methods only choose the two lists and say which
 * fields of the item go across. Ownership is held twice: in the owned lists, and in the catalogue
 * flags that the ticks and the buy rule read. SaberQueEstaComprado copies the first into the
 * second, so it has to run before the catalogue reflects earlier purchases.
 */
#include "shop/equipamiento.h"

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "shop/bonus_lines.h"
#include "shop/buy_rule.h"
#include "shop/item_button.h"

namespace {

// Null for an entry beyond the end of the button list, so a catalogue may be longer than its row
// of buttons.
engine::GameObject* buttonAt(const std::vector<engine::Ref<engine::GameObject>>& buttons, size_t i) {
  return i < buttons.size() ? buttons[i].get() : nullptr;
}

void copyBonuses(const EquipInfo& from, EquipInfo& to) {
  to.modPotencia = from.modPotencia;
  to.modPrecision = from.modPrecision;
  to.modResistencia = from.modResistencia;
}

// The buy rule for entry i of one kind; `handOver` copies what that kind keeps into the
// owned entry.
template <class HandOver>
void buy(Equipamiento& shop, std::vector<EquipInfo> Equipamiento::*catalogue,
         std::vector<EquipInfo> CareerData::*ownedList, int i, const char* tipo, HandOver handOver) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  std::vector<EquipInfo>& items = shop.*catalogue;
  std::vector<EquipInfo>& owned = manager->*ownedList;
  // The same index reads one list and writes the other, so it must fit both. With 5 items and 4
  // owned entries, index 4 is refused here, before any coins are taken.
  if (i < 0 || static_cast<size_t>(i) >= items.size() || static_cast<size_t>(i) >= owned.size()) {
    engine::log::warning(std::string("Equipamiento: no ") + tipo + " " + std::to_string(i));
    return;
  }
  EquipInfo& item = items[i];
  // Past this line the coins are gone, so nothing below may bail out before the item is handed
  // over and saved.
  if (!PayForItem(item.comprado, item.price, shop.noDinero, shop.effectBuy)) return;
  // The catalogue flag stops a second purchase and drives the tick; the flag in the owned entry is
  // the one read back later.
  item.comprado = true;
  owned[i].name = item.name;
  owned[i].comprado = true;
  // Has to come before SaveData, or the fields particular to this kind would miss the save.
  handOver(item, owned[i]);
  manager->SaveData();
  shop.ActualizarBoton();
  manager->AnalyticsComprarEquipamiento(tipo, item.name, item.price);
}

}  // namespace

void Equipamiento::onCreate() {
  // Looked up by the entry's own indice, not its position. A later purchase copies this name into
  // the owned entry.
  for (EquipInfo& hair : pelos) hair.name = GameText("Tienda.Pelos." + std::to_string(hair.indice));
  for (EquipInfo& accessory : accesorios)
    accessory.name = GameText("Tienda.Accesorios." + std::to_string(accessory.indice));
}

void Equipamiento::ComprarBota(int bota) {
  buy(*this, &Equipamiento::botas, &CareerData::botasCompradas, bota, "Bota",
      [](const EquipInfo& item, EquipInfo& owned) {
        owned.textura = item.textura;
        // The owned boot starts with the durability stated in the catalogue.
        owned.durabilidad = item.durabilidad;
        copyBonuses(item, owned);
      });
}

void Equipamiento::ComprarPelo(int pelo) {
  buy(*this, &Equipamiento::pelos, &CareerData::pelosComprados, pelo, "Pelo",
      [pelo](const EquipInfo& item, EquipInfo& owned) {
        owned.objeto = item.objeto;
        // Taken from the position, counting from 1: buying entry 0 stores style 1. Accessories
        // instead keep the indice of their catalogue entry.
        owned.indice = pelo + 1;
      });
}

void Equipamiento::ComprarAccesorio(int accesorio) {
  buy(*this, &Equipamiento::accesorios, &CareerData::accesoriosComprados, accesorio, "Accesorio",
      [](const EquipInfo& item, EquipInfo& owned) {
        copyBonuses(item, owned);
        owned.indice = item.indice;
      });
}

void Equipamiento::SaberQueEstaComprado() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const std::pair<std::vector<EquipInfo>*, const std::vector<EquipInfo>*> lists[] = {
      {&botas, &manager->botasCompradas},
      {&pelos, &manager->pelosComprados},
      {&accesorios, &manager->accesoriosComprados}};
  // Overwrites the catalogue flag in both directions, true or false. Entries without a counterpart
  // in the owned list keep the flag they had.
  for (auto [catalogue, owned] : lists)
    for (size_t i = 0; i < catalogue->size() && i < owned->size(); ++i) (*catalogue)[i].comprado = (*owned)[i].comprado;
  ActualizarBoton();
}

void Equipamiento::ActualizarBoton() {
  GameManager* manager = GameManager::Instance();
  // Read afresh at each redraw, so the swatches follow the colour in the record; white stands in
  // when there is no manager.
  const engine::Color hair = manager ? manager->GamePersistentData().Color() : engine::Color::white();
  for (size_t i = 0; i < botas.size(); ++i) {
    engine::GameObject* button = buttonAt(botonBota, i);
    item_button::ShowTick(button, botas[i].comprado);
    item_button::SetName(button, engine::toUpper(botas[i].name));
    item_button::SetBonus(button, ShopBonusLine(botas[i]));
    item_button::SetPrice(button, botas[i].price);
  }
  for (size_t i = 0; i < pelos.size(); ++i) {
    engine::GameObject* button = buttonAt(botonPelo, i);
    item_button::ShowTick(button, pelos[i].comprado);
    // Hair carries no bonuses, so its buttons show the colour where the other kinds show a bonus
    // line.
    item_button::SetSwatch(button, hair);
    item_button::SetPrice(button, pelos[i].price);
  }
  for (size_t i = 0; i < accesorios.size(); ++i) {
    engine::GameObject* button = buttonAt(botonAccesorio, i);
    item_button::ShowTick(button, accesorios[i].comprado);
    item_button::SetBonus(button, ShopBonusLine(accesorios[i]));
    item_button::SetPrice(button, accesorios[i].price);
  }
}
