// The whole career end to end, headless and seeded, through the real scenes on a real data
// folder: the first run as a person takes it, then matchday after matchday played by the
// match scene with swipes. After each matchday the game quits and starts again on the same
// folder, and the career it reopens is exactly the one it left.
#include <gtest/gtest.h>

#include "tests/support/scripted_career.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint64_t kSeed = 19;
constexpr int kMatchdays = 3;

// The keys whose values differ between two saved careers, with both values.
std::string differences(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string text;
  for (const auto& [key, value] : before) {
    auto found = after.find(key);
    if (found == after.end()) text += "\n  " + key + " is gone";
    else if (found->second != value) text += "\n  " + key + ": " + value + "\n    now " + found->second;
  }
  for (const auto& [key, value] : after)
    if (!before.count(key)) text += "\n  " + key + " is new";
  return text;
}

class WholeCareer : public ::testing::Test {
 protected:
  // Quits, starts again on the same folder and opens the main menu; the career it reopens is
  // the one left.
  void reopenedAsItWas(const std::string& when) {
    const auto before = career.saved();
    const GamePersistentData left = session.manager().GamePersistentData();
    ASSERT_TRUE(session.restart()) << session.openError;
    ASSERT_TRUE(career.openMainMenu()) << when << ": " << career.failure;
    const GamePersistentData& back = session.manager().GamePersistentData();
    EXPECT_EQ(back.Jornada(), left.Jornada()) << when;
    EXPECT_EQ(back.TotalPartidos(), left.TotalPartidos()) << when;
    EXPECT_EQ(back.Coins(), left.Coins()) << when;
    EXPECT_EQ(back.Stamina(), left.Stamina()) << when;
    EXPECT_EQ(back.TiempoCuentaAtras(), left.TiempoCuentaAtras()) << when;
    EXPECT_EQ(differences(before, career.saved()), "") << when << ": the career reopened otherwise";
  }

  test::TempFolder folder;
  test::GameSession session{folder.path(), kSeed};
  test::ScriptedCareer career{session};
};

TEST_F(WholeCareer, AFirstRunThenMatchdaysEachReopenedAfterARestartAsTheyWereLeft) {
  ASSERT_TRUE(session.start()) << session.openError;
  ASSERT_TRUE(career.openMainMenu()) << career.failure;
  ASSERT_TRUE(career.startCareer("Lucía Ramos", "9", 2)) << career.failure;
  const GamePersistentData& record = session.manager().GamePersistentData();
  EXPECT_TRUE(record.Iniciado());
  EXPECT_EQ(record.Nombre(), "Lucía Ramos");
  EXPECT_EQ(record.DorsalDerecha(), 9);
  EXPECT_EQ(record.Jornada(), 1);
  reopenedAsItWas("after the first run");

  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    const int coins = session.manager().GamePersistentData().Coins();
    ASSERT_TRUE(career.playMatchday()) << "matchday " << matchday << ": " << career.failure;
    const GamePersistentData& now = session.manager().GamePersistentData();
    EXPECT_EQ(now.Jornada(), matchday + 1);
    EXPECT_EQ(now.TotalPartidos(), matchday);
    EXPECT_GT(now.Coins(), coins) << "a salary was paid";
    reopenedAsItWas("after matchday " + std::to_string(matchday));
  }
}

}  // namespace
