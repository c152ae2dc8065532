#include "shop/bebidas.h"

#include <algorithm>
#include <iterator>

#include "core/game_manager.h"
#include "engine/text/text_case.h"
#include "shop/bonus_lines.h"
#include "shop/buy_rule.h"
#include "shop/item_button.h"

namespace {

// What sets a drink apart: its flag in the save record, the statistic it boosts (none for
// energy), its bonus and the words of its label and event.
struct Drink {
  bool (GamePersistentData::*bought)() const;
  void (GamePersistentData::*setBought)(bool);
  int GamePersistentData::*statistic;
  int EquipInfo::*bonus;
  const char* statKey;
  const char* eventValue;
};

constexpr Drink kDrinks[] = {
    {&GamePersistentData::PocionEnergia, &GamePersistentData::PocionEnergia, nullptr, &EquipInfo::modEnergia,
     "Player.Stats.Energia", "Energia"},
    {&GamePersistentData::PocionPotencia, &GamePersistentData::PocionPotencia, &GamePersistentData::potencia,
     &EquipInfo::modPotencia, "Player.Stats.Potencia", "Potencia"},
    {&GamePersistentData::PocionPrecision, &GamePersistentData::PocionPrecision, &GamePersistentData::precision,
     &EquipInfo::modPrecision, "Player.Stats.Precision", "Precision"},
    {&GamePersistentData::PocionResistencia, &GamePersistentData::PocionResistencia, &GamePersistentData::resistencia,
     &EquipInfo::modResistencia, "Player.Stats.Resistencia", "Resistencia"},
};

int priceForDivision(int division) {
  switch (division) {
    case 1: return Bebidas::kPrecioDivision1;
    case 2: return Bebidas::kPrecioDivision2;
    default: return Bebidas::kPrecioDivision3;
  }
}

}  // namespace

void Bebidas::onFirstFrame() {
  SaberSiEstanCompradas();
  const engine::Ref<engine::GameObject>* buttons[] = {&botonEnergia, &botonPotencia, &botonPrecision,
                                                      &botonResistencia};
  for (size_t i = 0; i < bebidas.size() && i < std::size(kDrinks); ++i) {
    engine::GameObject* button = buttons[i]->get();
    item_button::SetName(button, engine::toUpper(bebidas[i].name));
    item_button::SetBonus(button, BonusText(bebidas[i].*kDrinks[i].bonus, kDrinks[i].statKey));
  }
}

void Bebidas::onEnable() {
  if (started()) SaberSiEstanCompradas();
}

void Bebidas::setPrices() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int slot = manager->GamePersistentData().Team();
  const int division = slot >= 1 && slot <= LeagueTable::kRows ? manager->ligaJugador[slot - 1].Division() : 3;
  for (EquipInfo& drink : bebidas) drink.price = priceForDivision(division);
}

void Bebidas::SaberSiEstanCompradas() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  setPrices();
  const GamePersistentData& record = manager->GamePersistentData();
  const engine::Ref<engine::GameObject>* buttons[] = {&botonEnergia, &botonPotencia, &botonPrecision,
                                                      &botonResistencia};
  for (size_t i = 0; i < std::size(kDrinks); ++i) {
    engine::GameObject* button = buttons[i]->get();
    item_button::ShowTick(button, (record.*kDrinks[i].bought)());
    if (i < bebidas.size()) item_button::SetPrice(button, bebidas[i].price);
  }
}

void Bebidas::ComprarEnergia() { comprar(kEnergia); }
void Bebidas::ComprarPotencia() { comprar(kPotencia); }
void Bebidas::ComprarPrecision() { comprar(kPrecision); }
void Bebidas::ComprarResistencia() { comprar(kResistencia); }

void Bebidas::comprar(int i) {
  GameManager* manager = GameManager::Instance();
  if (!manager || static_cast<size_t>(i) >= bebidas.size()) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  const Drink& drink = kDrinks[i];
  // The price of the club's division now, even after a promotion or a transfer since the
  // drinks last showed.
  setPrices();
  const EquipInfo& item = bebidas[i];
  if (!PayForItem((record.*drink.bought)(), item.price, noDinero, effectBuy)) return;
  (record.*drink.setBought)(true);
  const int amount = item.*drink.bonus;
  // Energy through its setter, without a cap at full; a statistic straight into the stored
  // value, which the end of the next match takes back (a drink of minus points in the
  // catalogue stops at nothing).
  if (drink.statistic)
    record.*drink.statistic = std::max(0, record.*drink.statistic + amount);
  else
    record.Stamina(record.Stamina() + amount);
  manager->SaveData();
  SaberSiEstanCompradas();
  manager->AnalyticsComprarBebida(drink.eventValue, item.price);
}
