#include "shop/top_bar.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui/text.h"

namespace {
constexpr int kFullEnergy = 15;
}

void TopBar::onFrame() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const ::GamePersistentData& record = manager->GamePersistentData();
  if (!prueba && monedas) monedas->setText(std::to_string(record.Coins()));
  if (energia) energia->setText(std::to_string(record.Stamina()) + "/" + std::to_string(kFullEnergy));
  if (tiempoHastaEnergia) tiempoHastaEnergia->setText(record.Stamina() >= kFullEnergy ? "FULL" : "");
}

void TopBar::FuncionAfterMatch() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  prueba = true;
  if (monedas) monedas->setText(std::to_string(manager->GamePersistentData().Coins() - manager->sueldoACobrar));
}

void TopBar::HacerAnimacionCobrar() { prueba = false; }
void TopBar::HacerAnimacionCobrarEvento(int) { prueba = false; }
void TopBar::HacerAnimacionCobrarVideoAd(int) { prueba = false; }
