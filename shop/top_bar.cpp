/*
 * Each frame turns the save record's coins, energy and countdown start into the bar's texts,
 * crediting earned energy first. The countdown start is the one clock behind it all: crediting
 * moves it forward, and the wait on show is measured from it. A count-up borrows the coin counter
 * through `prueba`: while that is set the frame step leaves the counter alone, the label routine
 * hands over to the counting routine when it ends, and that one clears the flag at the balance.
 * The salary count-up needs FuncionAfterMatch called first, since HacerAnimacionCobrar does not
 * set the flag itself.
 */
#include "shop/top_bar.h"

#include <algorithm>
#include <string>

#include "core/button_click.h"
#include "core/extensions/numeric_extensions.h"
#include "core/game_manager.h"
#include "core/recharge_period.h"
#include "engine/text/number_format.h"
#include "engine/services/services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "shop/panel_tienda.h"

using Extensions::System::Numeric::IntegerExtensions;

namespace {

engine::DateTime now() { return engine::services().clock().now(); }

}  // namespace

// ---- The energy recharge ---------------------------------------------------------------

void TopBar::CalcularRecarga() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Set before the crediting, which divides by it; the crediting done each frame reuses this
  // stored period until the method runs again.
  recargaTime = rechargePeriod(manager->lujoComprados);
  creditEarnedEnergy();
}

void TopBar::creditEarnedEnergy() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  const engine::DateTime moment = now();
  const engine::DateTime start = record.TiempoCuentaAtras();
  // A countdown that began in the future (the clock set back) begins again now, rather
  // than showing a wait longer than a period.
  if (start > moment) {
    record.TiempoCuentaAtras(moment);
    return;
  }
  const engine::TimeSpan elapsed = moment - start;
  if (elapsed < recargaTime) return;
  // Time spent at full energy earns nothing, so the start is moved up; otherwise a point spent
  // later would be repaid at once from that old time.
  if (record.Stamina() >= kEnergiaLlena) {
    record.TiempoCuentaAtras(moment);
    return;
  }
  // Each whole period is one point and the countdown keeps its phase; what is left once the
  // energy is full restarts it now. Worked out at once, so an absence of years costs nothing.
  const int64_t periods = elapsed.ticks() / recargaTime.ticks();
  // The smaller value is taken in 64 bits before narrowing, so a huge period count cannot overflow
  // the int. With 13 points, a 30-minute period and 100 minutes gone, periods is 3 and gained is
  // 2.
  const int gained = static_cast<int>(std::min<int64_t>(periods, kEnergiaLlena - record.Stamina()));
  record.Stamina(record.Stamina() + gained);
  const engine::DateTime moved = start + engine::TimeSpan::fromTicks(gained * recargaTime.ticks());
  // In that example the start moves 60 minutes, 40 remain and the energy is full, so it becomes
  // now. From 10 points all 3 are gained, the start moves 90 minutes, and the 10 left over count
  // towards the next point.
  record.TiempoCuentaAtras(record.Stamina() >= kEnergiaLlena && moment - moved >= recargaTime ? moment : moved);
}

void TopBar::onEnable() { catchUpDue_ = true; }

void TopBar::onPause(bool paused) {
  if (!paused) catchUpDue_ = true;
}

void TopBar::onFrame() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Enabling and resuming only raise the flag, so both together cost one recalculation. Without a
  // manager the method has already returned, and the catch-up stays due.
  if (catchUpDue_) {
    catchUpDue_ = false;
    CalcularRecarga();
  }
  ::GamePersistentData& record = manager->GamePersistentData();
  if (!prueba) setText(monedas, std::to_string(record.Coins()));
  creditEarnedEnergy();
  if (record.Stamina() < kEnergiaLlena) {
    // Read after the crediting, which may have moved the start. The manager gets the raw value,
    // while the text gets the clamped one, with hours folded into minutes: an hour and a half
    // shows as 90:00.
    const engine::TimeSpan left = recargaTime - (now() - record.TiempoCuentaAtras());
    manager->tiempoQueFalta = left;
    const engine::TimeSpan shown = std::clamp(left, zero, recargaTime);
    setText(tiempoHastaEnergia,
            std::to_string(shown.minutes() + shown.hours() * 60) + ":" + engine::formatNumber(shown.seconds(), "00"));
  } else {
    setText(tiempoHastaEnergia, "FULL");
  }
  setText(energia, std::to_string(record.Stamina()) + "/" + std::to_string(kEnergiaLlena));
}

// ---- Coin count-ups ----------------------------------------------------------------------

void TopBar::FuncionAfterMatch() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  prueba = true;
  // The balance already holds the salary: with 1200 coins and a salary of 200 the counter waits at
  // 1000.
  setText(monedas, std::to_string(manager->GamePersistentData().Coins() - manager->sueldoACobrar));
}

void TopBar::HacerAnimacionCobrar() {
  GameManager* manager = GameManager::Instance();
  if (manager) startCount(manager->sueldoACobrar);
}

void TopBar::HacerAnimacionCobrarEvento(int dinero) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Without the flag the next frame would write the full balance over the reduced figure.
  prueba = true;
  setText(monedas, std::to_string(manager->GamePersistentData().Coins() - dinero));
  startCount(dinero);
}

void TopBar::HacerAnimacionCobrarVideoAd(int dinero) { HacerAnimacionCobrarEvento(dinero); }

void TopBar::startCount(int dinero) {
  if (coinsGained) {
    coinsGained->gameObject().setActive(true);
    coinsGained->setText(std::string("+") + std::to_string(dinero));
  }
  startRoutine(AnimacionCobrar(dinero));
}

engine::Routine TopBar::AnimacionCobrar(int dinero) {
  float t = 0;
  engine::Color colour = coinsGained ? coinsGained->color : engine::Color::white();
  colour.a = animDes.evaluate(0);
  while (t < 1) {
    t += engine::world().time().deltaTime * speedAnim;
    if (coinsGained) {
      coinsGained->transform().setLocalPosition({movX.evaluate(t), movY.evaluate(t), 0});
      coinsGained->color = engine::Color{colour.r, colour.g, colour.b, animDes.evaluate(t)};
    }
    co_await engine::nextFrame();
  }
  if (coinsGained) coinsGained->gameObject().setActive(false);
  // The flag stays set while the label floats, so the counter holds its reduced figure until this
  // routine takes over.
  startRoutine(EmpiezaCuenta(dinero));
}

engine::Routine TopBar::EmpiezaCuenta(int dinero) {
  auto balance = [] {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GamePersistentData().Coins() : 0;
  };
  // The counter shows whole coins from 0 up, never a blank or a debt.
  int value = IntegerExtensions::ClampToPositive(balance() - dinero);
  setText(monedas, std::to_string(value));
  for (;;) {
    // The balance is read again at each step, so coins earned or spent meanwhile move the target.
    // From 120 coins with `dinero` 20 it climbs from 100 in 20 steps, about a second at the
    // default pace; with 0 it ends at once and frees the counter.
    if (value >= balance()) {
      prueba = false;
      co_return;
    }
    ++value;
    setText(monedas, std::to_string(value));
    co_await engine::waitSeconds(velCuentaDinero);
  }
}

// ---- The shop button ---------------------------------------------------------------------

void TopBar::BotesTienda() {
  PlayButtonClick();
  if (tienda) tienda->ShowDedeTopBar();
}
