#pragma once
// The four drinks, in the fixed order energy, power, precision, stamina. Each is bought once
// per match (a flag of the save record, which the end of the next match clears): the energy
// drink adds energy at once, the others boost a statistic until that match ends. Their price
// follows the division of the player's club.
#include <vector>

#include "core/equip_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}
class PanelNoDinero;

class Bebidas : public engine::Behaviour {
 public:
  static constexpr int kEnergia = 0, kPotencia = 1, kPrecision = 2, kResistencia = 3;
  // Prices by the club's division.
  static constexpr int kPrecioDivision3 = 90, kPrecioDivision2 = 300, kPrecioDivision1 = 500;

  engine::Ref<engine::GameObject> botonEnergia, botonPotencia, botonPrecision, botonResistencia;
  engine::Ref<PanelNoDinero> noDinero;
  engine::AudioClipPtr effectBuy;
  std::vector<EquipInfo> bebidas;

  // Names and bonuses once, the prices and ticks at every showing.
  void onFirstFrame() override;
  void onEnable() override;

  void ComprarEnergia();
  void ComprarPotencia();
  void ComprarPrecision();
  void ComprarResistencia();
  // The prices from the club's division (and their labels), and the four ticks.
  void SaberSiEstanCompradas();

 private:
  void comprar(int drink);
  void setPrices();
};
