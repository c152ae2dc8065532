#pragma once
// The strip across the top of the main menu: the coin balance, the energy out of 15 with the
// time to its next point (or "FULL"), and a shop button. It owns the energy recharge, which
// runs from the save record's countdown start, so a new bar after every load carries on
// where the last stopped, and it plays the coin count-ups: a floating "+n" that drifts and
// fades, then the counter climbing one coin at a time to the balance.
#include "career/hub_receivers.h"
#include "core/reward_receivers.h"
#include "engine/math/curve.h"
#include "engine/services/time_span.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}
class PanelTienda;

class TopBar : public engine::Behaviour, public CoinRewardReceiver {
 public:
  static constexpr int kEnergiaLlena = 15;

  engine::Ref<engine::Text> energia;
  engine::Ref<engine::Text> tiempoHastaEnergia;
  engine::Ref<engine::Text> monedas;
  engine::Ref<engine::Text> coinsGained;  // the floating label; off while idle
  engine::Ref<PanelTienda> tienda;
  engine::AnimationCurve movX, movY;  // the label's local x and y over normalised time
  engine::AnimationCurve animDes;     // the label's opacity over normalised time
  float speedAnim = 1;                // normalised time per second of the label
  engine::TimeSpan recargaTime = engine::TimeSpan::fromParts(0, 30, 0);
  engine::TimeSpan zero;
  // While set, the per-frame step leaves the coin counter to a count-up.
  bool prueba = false;
  float velCuentaDinero = 0.05f;  // seconds between two steps of a count

  // The period from the owned luxury items, then every point the time since the countdown
  // began has earned.
  void CalcularRecarga();

  // The points earned while the bar was hidden or the game in the background are credited
  // as soon as it runs again.
  void onEnable() override;
  void onPause(bool paused) override;
  void onFrame() override;

  // Before the salary count-up: the coins without the last match's salary.
  void FuncionAfterMatch();
  // The salary count-up, after FuncionAfterMatch froze the counter.
  void HacerAnimacionCobrar() override;
  // A count-up of `dinero` coins already added to the balance.
  void HacerAnimacionCobrarEvento(int dinero) override;
  void HacerAnimacionCobrarVideoAd(int dinero) override;
  // The shop button.
  void BotesTienda();

  // The floating label, then the count from the balance less `dinero`.
  engine::Routine AnimacionCobrar(int dinero);
  engine::Routine EmpiezaCuenta(int dinero);

 private:
  void startCount(int dinero);
  // Whole recharge periods since the countdown began, as points up to the full level.
  void creditEarnedEnergy();

  bool catchUpDue_ = true;
};
