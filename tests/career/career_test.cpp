// The whole career end to end, headless and seeded, through the real scenes on a real data
// folder: the first run as a person takes it, then matchdays played by the match scene with
// swipes, with a training, the team menu's affinity action and a transfer between them, and
// every kind of event on the way answered. After each step the game quits and starts again on
// the same folder, and the career it reopens is exactly the one it left.
#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/scripted_career.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint64_t kSeed = 19;
constexpr int kSeasonMatchdays = 30;
// A match takes twenty times as long under the sanitizers: there the careers play fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The keys whose values differ between two saved careers, with both values.
std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  std::string text;
  for (const auto& [key, value] : before) {
    auto found = after.find(key);
    if (found == after.end())
      text += "\n  " + key + " is gone";
    else if (found->second != value)
      text += "\n  " + key + ": " + value + "\n    now " + found->second;
  }
  for (const auto& [key, value] : after)
    if (!before.count(key)) text += "\n  " + key + " is new";
  return text;
}

class WholeCareer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.start()) << session.openError;
    ASSERT_TRUE(career.openMainMenu()) << career.failure;
  }

  GamePersistentData& record() { return session.manager().GamePersistentData(); }

  // The first run: the career is begun, and reopens so.
  void firstRun() {
    ASSERT_TRUE(career.startCareer("Lucía Ramos", "9", 2)) << career.failure;
    EXPECT_TRUE(record().Iniciado());
    EXPECT_EQ(record().Nombre(), "Lucía Ramos");
    EXPECT_EQ(record().DorsalDerecha(), 9);
    EXPECT_EQ(record().Jornada(), 1);
    reopenedAsItWas("after the first run");
  }

  // The next matchday, played and reopened.
  void matchday() {
    const int jornada = record().Jornada(), played = record().TotalPartidos(), coins = record().Coins();
    const std::string when = "matchday " + std::to_string(jornada) + " of season " + std::to_string(season);
    ASSERT_TRUE(career.playMatchday()) << when << ": " << career.failure;
    EXPECT_EQ(record().TotalPartidos(), played + 1) << when;
    EXPECT_GT(record().Coins(), coins) << when << ": a salary was paid";
    if (jornada == kSeasonMatchdays) {
      ++season;
      EXPECT_EQ(record().Jornada(), 1) << when << ": the next season begins";
    } else {
      EXPECT_EQ(record().Jornada(), jornada + 1) << when;
    }
    reopenedAsItWas("after " + when);
  }

  // A training of `tipo` taken between matchdays, reopened.
  void training(int tipo) {
    static constexpr const char* kNames[] = {"", "power", "precision", "stamina"};
    const std::string when = std::string("a ") + kNames[tipo] + " training in season " + std::to_string(season);
    int* statistics[] = {nullptr, &record().potencia, &record().precision, &record().resistencia};
    const int statistic = *statistics[tipo], energy = record().Stamina();
    ASSERT_TRUE(career.train(tipo)) << when << ": " << career.failure;
    EXPECT_EQ(record().Stamina(), energy - 1) << when;
    EXPECT_GE(*statistics[tipo], statistic) << when << ": its stars are added";
    EXPECT_LE(*statistics[tipo], statistic + 3) << when;
    reopenedAsItWas("after " + when);
  }

  // Each event answered on the road is reopened at once, at the pre-match screen; the road
  // then presses Play again from the hub.
  void reopenAfterEachEvent() {
    career.steerEvents = true;
    career.afterAnEvent = [this] {
      reopenedAsItWas("after event " + std::to_string(career.events.total()) + " (" + career.events.summary() + ")");
    };
  }

  // Out of energy, the player closes the game and comes back three hours later: the energy has
  // recharged meanwhile.
  void comeBackLater() {
    const int energy = record().Stamina();
    session.quit();
    session.timePasses(engine::TimeSpan::fromHours(3));
    ASSERT_TRUE(session.start()) << session.openError;
    ASSERT_TRUE(career.openMainMenu()) << career.failure;
    EXPECT_GT(record().Stamina(), energy) << "the energy recharged while the game was closed";
  }

  // Quits, starts again on the same folder and opens the main menu; the career it reopens is
  // the one left.
  void reopenedAsItWas(const std::string& when) {
    const auto before = career.saved();
    const GamePersistentData left = record();
    ASSERT_TRUE(session.restart()) << session.openError;
    ASSERT_TRUE(career.openMainMenu()) << when << ": " << career.failure;
    EXPECT_EQ(record().Jornada(), left.Jornada()) << when;
    EXPECT_EQ(record().TotalPartidos(), left.TotalPartidos()) << when;
    EXPECT_EQ(record().Coins(), left.Coins()) << when;
    EXPECT_EQ(record().Stamina(), left.Stamina()) << when << ": the energy";
    EXPECT_EQ(record().TiempoCuentaAtras(), left.TiempoCuentaAtras()) << when << ": the energy's countdown";
    EXPECT_EQ(differences(before, career.saved()), "") << when << ": the career reopened otherwise";
  }

  test::TempFolder folder;
  test::CareerSession session{folder.path(), kSeed};
  test::ScriptedCareer career{session};
  int season = 1;
};

// The shorter careers run under the sanitizers too, there without their last matchday, so that
// each stays inside its time limit on a loaded machine.
TEST_F(WholeCareer, AFirstRunMatchdaysTheShopAndAnAffinityActionEachReopenAsTheyWereLeft) {
  firstRun();
  matchday();
  // The shop tutorial after the first match: its gift bought boots, and they are worn.
  EXPECT_TRUE(record().TutorialTienda());
  EXPECT_TRUE(session.manager().botasCompradas[0].comprado);
  EXPECT_TRUE(session.manager().botasCompradas[0].equipado);

  const int coins = record().Coins(), energyBefore = record().Stamina();
  ASSERT_TRUE(career.buyAnEnergyDrink()) << career.failure;
  EXPECT_LT(record().Coins(), coins);
  EXPECT_GT(record().Stamina(), energyBefore);
  reopenedAsItWas("after a drink bought in the shop");

  const float coach = record().Entrenador();
  const int energy = record().Stamina();
  ASSERT_TRUE(career.talkToTheCoach()) << career.failure;
  EXPECT_GT(record().Entrenador(), coach);
  EXPECT_EQ(record().Stamina(), energy - 1);
  EXPECT_TRUE(record().AffinityCoach());
  reopenedAsItWas("after the coach's action");
  if (!kSanitized) matchday();
}

TEST_F(WholeCareer, AMidSeasonTransferBetweenMatchdaysReopensAsItWasLeft) {
  firstRun();
  matchday();
  const std::string club = session.manager().ligaJugador[record().Team() - 1].Name();
  ASSERT_TRUE(career.signForAnotherClub(1)) << career.failure;
  EXPECT_TRUE(record().Traspasado());
  EXPECT_NE(session.manager().ligaJugador[record().Team() - 1].Name(), club);
  reopenedAsItWas("after the mid-season transfer");
  if (!kSanitized) matchday();
}

// The trainings between matchdays are in the two seasons below; this one stands for them under
// the sanitizers.
TEST_F(WholeCareer, AFirstRunAndAPowerTrainingReopenAsTheyWereLeft) {
  firstRun();
  training(test::ScriptedCareer::kPower);
}

// Every matchday of two seasons and the first of the third; under the sanitizers the shorter
// careers above stand for it.
TEST_F(WholeCareer, TwoWholeSeasonsAndTheNextSeasonsFirstMatchdayEachReopenAsTheyWereLeft) {
  if (kSanitized) GTEST_SKIP() << "two seasons take too long under the sanitizers; the Release suite plays them";
  firstRun();
  reopenAfterEachEvent();
  for (int n = 0; n < 2 * kSeasonMatchdays + 1 && !HasFatalFailure(); ++n) {
    // A matchday may take four: Play, an event's answer, Play again after its restart.
    if (record().Stamina() < 4) comeBackLater();
    matchday();
    // A training in each season, between its matchdays 10 and 11.
    if (record().Jornada() != 11 || HasFatalFailure()) continue;
    if (record().Stamina() < 1) comeBackLater();
    training(season == 1 ? test::ScriptedCareer::kPrecision : test::ScriptedCareer::kStamina);
  }
  EXPECT_EQ(season, 3);
  EXPECT_EQ(record().Jornada(), 2);
  EXPECT_EQ(record().TotalPartidos(), 2 * kSeasonMatchdays + 1);
  const test::EventAnswers& answers = career.events;
  for (int kind = 1; kind <= test::kEventKinds; ++kind)
    EXPECT_GT(answers.answered(kind), 0) << test::eventKindName(kind) << " never answered: " << answers.summary()
                                         << " (" << career.unsteered << " steers taken by other draws)";
  EXPECT_GT(std::accumulate(answers.accepted.begin(), answers.accepted.end(), 0), 0) << answers.summary();
  EXPECT_GT(std::accumulate(answers.refused.begin(), answers.refused.end(), 0), 0) << answers.summary();
}

}  // namespace
