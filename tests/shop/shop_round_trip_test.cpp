// The shop through the real hub as a user takes it: boots, a drink and a luxury item bought
// with taps, the boots put on in the locker, the game ended and started again, and coins,
// items, bonuses and energy found as they were.
#include <gtest/gtest.h>

#include "core/recharge_period.h"
#include "engine/ui/text.h"
#include "shop_test.h"

namespace {

class ShopRoundTrip : public test::ShopTest {};

TEST_F(ShopRoundTrip, WhatIsBoughtAndWornOutlivesTheEndOfTheGame) {
  openShop(4000);
  record().Stamina(8);
  record().TiempoCuentaAtras(now() - minutes(10));
  const int power = record().potencia, precision = record().precision, stamina = record().resistencia;

  openSection("BotonEquipamiento");
  tap("PanelBotas/Scroll View/Viewport/Content/Bota2");  // 800: precision +3, stamina +2
  openSection("BotonEquipamiento");                      // folds it back
  openSection("BotonBebidas");
  tap("BebidaEnergia");  // 90: +5 energy
  openSection("BotonBebidas");
  openSection("BotonLujo");
  tap("PanelVehiculos/Scroll View/Viewport/Content/Lujo7");  // 2000: 2:30 off the recharge
  EXPECT_EQ(record().Coins(), 4000 - 800 - 90 - 2000);
  EXPECT_EQ(record().Stamina(), 13);
  EXPECT_EQ(topBar().recargaTime, kBaseRechargePeriod - engine::TimeSpan::fromParts(0, 2, 30));

  tap("TopBar/BotonAtras");  // folds the luxury back
  seconds(1.5);
  tap("TopBar/BotonAtras");  // closes the shop
  seconds(0.5);
  tap("Boton1");
  seconds(0.5);
  tap("PanelJugador/BotonTaquilla");
  seconds(0.5);  // the player panel slides in
  tap("PanelJugador/PanelEquipamiento/Panel/PanelBotas/Scroll View/Viewport/Content/Bota2");
  tap("PanelEquipamiento/Panel/BotonCerrar");
  EXPECT_EQ(record().Botas(), "Bota2");
  EXPECT_EQ(record().precision, precision + 3);

  // As the game ends a run: into the background, then quit.
  const engine::DateTime countdownStart = record().TiempoCuentaAtras();
  world.pause(true);
  restartGame();
  EXPECT_EQ(record().Coins(), 4000 - 800 - 90 - 2000);
  EXPECT_TRUE(manager().botasCompradas[1].comprado);
  EXPECT_TRUE(manager().botasCompradas[1].equipado);
  EXPECT_EQ(record().Botas(), "Bota2");
  EXPECT_EQ(record().potencia, power);
  EXPECT_EQ(record().precision, precision + 3);
  EXPECT_EQ(record().resistencia, stamina + 2);
  EXPECT_TRUE(record().PocionEnergia());
  EXPECT_TRUE(manager().lujoComprados[6].comprado);
  EXPECT_EQ(record().Stamina(), 13);

  openMainMenu();
  EXPECT_EQ(topBar().recargaTime, kBaseRechargePeriod - engine::TimeSpan::fromParts(0, 2, 30));
  EXPECT_EQ(topBar().energia->text(), "13/15");
  EXPECT_EQ(record().TiempoCuentaAtras(), countdownStart) << "the countdown carried on";
  EXPECT_EQ(topBar().tiempoHastaEnergia->text().substr(0, 3), "17:") << "27:30 less the 10 minutes and a few seconds";
  EXPECT_EQ(std::stoi(topBar().monedas->text()), 1110);
  tap("Boton4");
  openSection("BotonEquipamiento");
  EXPECT_TRUE(equipo().botas[1].comprado) << "the shop ticks it";
}

}  // namespace
