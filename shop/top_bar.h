#pragma once
// The strip of coins and energy across the top of the main menu. Until the recharge and
// the count-ups are built, it shows the balance and the energy, and a count-up shows the
// final balance at once.
#include "core/reward_receivers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}
class PanelTienda;

class TopBar : public engine::Behaviour, public CoinRewardReceiver {
 public:
  engine::Ref<engine::Text> energia;
  engine::Ref<engine::Text> tiempoHastaEnergia;
  engine::Ref<engine::Text> monedas;
  engine::Ref<PanelTienda> tienda;
  // While set, the coin counter is left as a count-up put it.
  bool prueba = false;

  void onFrame() override;

  // Before the salary count-up: the coins without the last match's salary.
  void FuncionAfterMatch();
  void HacerAnimacionCobrar();
  void HacerAnimacionCobrarEvento(int dinero);
  void HacerAnimacionCobrarVideoAd(int dinero) override;
};
