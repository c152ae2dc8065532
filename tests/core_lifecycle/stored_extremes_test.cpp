// The whole game fed the extremes of every stored number and date: it starts, works out
// the recharge period, the notices, the season and the rewards, and ends, without any
// arithmetic leaving its type (the sanitizer build stops at the first that would).
#include <gtest/gtest.h>

#include <string>

#include "core/recharge_period.h"
#include "tests/support/game_test.h"

namespace {

struct Extreme {
  const char* name;
  const char* integer;  // every integer member
  const char* real;     // every float member
  engine::DateTime date;
};

std::string record(const Extreme& e) {
  std::string text = R"({"empezado":true)";
  for (const char* member : {"jornada", "jornadasSinEventos", "dorsalDerecha", "dorsalIzquierda", "edad", "team",
                             "stamina", "coins", "gainedCoins", "diamonds", "potencia", "precision", "resistencia",
                             "totalPases", "totalGoals", "totalAsist", "totalMatch", "totalWin", "peloIndex"})
    text += std::string(",\"") + member + "\":" + e.integer;
  for (const char* member : {"multiplicadorSueldo", "liderazgo", "entrenador", "aficion"})
    text += std::string(",\"") + member + "\":" + e.real;
  return text + "}";
}

class StoredExtremes : public test::GameTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(StoredExtremes, TheGameRunsOnThemWithinItsRanges) {
  const Extreme& e = GetParam();
  giveConsent();
  services.store().setString("GamePersistentData", record(e));
  for (int i = 0; i < 16; ++i)
    services.store().setString(
        "LujoComprados" + std::to_string(i),
        std::string(R"({"comprado":true,"modTiempoMin":)") + e.integer + ",\"modTiempoSec\":" + e.integer + "}");
  services.store().setString("TiempoSalida", e.date.toStoredText());
  services.store().setString("TiempoCuentaAtras", e.date.toStoredText());

  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  GameManager& gm = manager();
  const GamePersistentData& r = gm.GamePersistentData();
  EXPECT_GE(r.Stamina(), 0);
  EXPECT_LE(r.Edad(), 200);
  EXPECT_LE(r.Entrenador(), 100.0f);
  EXPECT_LT(rechargePeriod(gm.lujoComprados).ticks(), kBaseRechargePeriod.ticks() + 1);

  world.pause(true);  // the notices, among them the energy-full delay
  world.pause(false);
  gm.AnalyticsMainMenu();  // the season from the age
  gm.RewardedEnergy();
  gm.RewardedDinero();
  gm.RestarEnergia(1);
  gm.CargarPartido();
  seconds(1);
  world.quit();
  EXPECT_GE(r.Stamina(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, StoredExtremes,
                         ::testing::Values(Extreme{"Lowest", "-2147483648", "-3.4e38", engine::DateTime()},
                                           Extreme{"Highest", "2147483647", "3.4e38",
                                                   *engine::DateTime::fromTicks(engine::kMaxDateTicks,
                                                                                engine::DateKind::Local)}),
                         [](const ::testing::TestParamInfo<Extreme>& info) { return std::string(info.param.name); });

}  // namespace
