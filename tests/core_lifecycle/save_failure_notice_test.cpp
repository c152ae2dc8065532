// A save that fails is not only logged: the player is told once, on screen and in their
// language, why progress cannot be saved; play goes on, every save tries again, and what
// was saved before stays.
#include <gtest/gtest.h>

#include <string>

#include "core/localization.h"
#include "core/save_failure_notice.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "tests/support/game_test.h"

namespace {

using Cause = SaveFailureNotice::Cause;
using Failure = engine::KeyValueStore::SaveFailure;

class SavingFails : public test::GameTest {
 protected:
  // Consent and a started career are stored before any test body asks for the manager.
  SavingFails() {
    giveConsent();
    services.store().setString("GamePersistentData", R"({"empezado":true,"coins":40})");
  }
  SaveFailureNotice& notice() { return *manager().saveFailureNotice; }
  // Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the text twice
  // still counts once.
  int linesSaying(const engine::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const engine::LogLine& line : log.lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }
};

TEST_F(SavingFails, TheNoticeShowsOnceKeepsThePreviousSaveAndEverySaveRetries) {
  manager().GamePersistentData().Coins(55);
  // This save gives the store its known good record, 55 coins, which the failed saves below must
  // leave in place.
  manager().SaveData();
  ASSERT_FALSE(notice().IsShowing()) << "a save that works shows nothing";

  // Capturing starts before the first failure, so it holds both the single failure line and the
  // later recovery line.
  engine::LogCapture log;
  services.store().failWrites(Failure{Failure::Cause::Full, "database or disk is full"});
  manager().GamePersistentData().Coins(90);
  for (int save = 0; save < 5; ++save) manager().SaveData();
  world.pause(true);  // the pause step saves too
  world.pause(false);
  EXPECT_TRUE(notice().IsShowing());
  EXPECT_EQ(linesSaying(log, "cannot be saved"), 1) << "one line, not one per save";
  // The manager now holds 90 coins while the store still holds 55.
  EXPECT_NE(services.store().getString("GamePersistentData").find(R"("coins":55)"), std::string::npos)
      << "the last good save stays whole";

  // Just past the notice's own display time; the failed save that follows must not bring it back.
  seconds(notice().shownSeconds + 0.1);
  EXPECT_FALSE(notice().IsShowing());
  manager().SaveData();
  EXPECT_FALSE(notice().IsShowing()) << "told once, not at every failed save";

  // Writes work again from here. Coins are not set again, so the 90 found below comes from what
  // the manager kept in memory through the failures.
  services.store().failWrites(std::nullopt);
  manager().SaveData();
  EXPECT_NE(services.store().getString("GamePersistentData").find(R"("coins":90)"), std::string::npos)
      << "the next save after the disk frees up keeps what was played meanwhile";
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "saved again"));

  // The successful save above ended the first spell of failures, so this one counts as new. It
  // fails through SaveLigas(), which shows that saving the leagues raises the notice too.
  services.store().failWrites(Failure{Failure::Cause::ReadOnly, "attempt to write a readonly database"});
  manager().SaveLigas();
  EXPECT_TRUE(notice().IsShowing()) << "a new spell of failures is told again";
}

TEST_F(SavingFails, TheNoticeStaysOverEverySceneLoad) {
  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  services.store().failWrites(Failure{Failure::Cause::Full, "disk full"});
  manager().SaveData();
  // The notice was raised in the menu and has to outlive two scene changes, into the loading scene
  // and back to the menu.
  manager().CargarMainMenu();  // through the return loading scene
  ASSERT_TRUE(runUntilScene("CargaMenu", 0.1));
  EXPECT_TRUE(notice().IsShowing());
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  EXPECT_TRUE(notice().IsShowing());
  EXPECT_TRUE(notice().isActiveAndEnabled());
}

// Supplies the cause part of each test's name. The return after the switch covers a value outside
// the enumeration.
const char* causeName(Cause cause) {
  switch (cause) {
    case Cause::Full: return "Full";
    case Cause::ReadOnly: return "ReadOnly";
    case Cause::Other: return "Other";
  }
  return "";
}

// The parameter comes through WithParamInterface because SavingFails is already a test fixture;
// TestWithParam would add a second ::testing::Test base.
class NoticeWording : public SavingFails, public ::testing::WithParamInterface<std::tuple<const char*, Cause>> {};

TEST_P(NoticeWording, SaysWhyInThePlayersLanguage) {
  const auto [language, cause] = GetParam();
  // Set before this test first asks for the manager, so the notice finds the language in place.
  services.settings().set(engine::setting::kLanguage, language);
  services.store().failWrites(Failure{cause, "detail"});
  manager().SaveData();
  const auto expected = Localization::GetString(language, SaveFailureNotice::KeyFor(cause));
  // Fails by itself when a language lacks the text for a cause, and guards the dereference of
  // `expected` below.
  ASSERT_TRUE(expected) << SaveFailureNotice::KeyFor(cause);
  EXPECT_EQ(notice().message->text(), *expected);
  EXPECT_LE(notice().message->lineCount(), 2) << "one short line, two at most on a narrow box";
}

// Three languages by three causes make nine tests.
INSTANTIATE_TEST_SUITE_P(LanguagesAndCauses, NoticeWording,
                         ::testing::Combine(::testing::Values("Spanish", "English", "German"),
                                            ::testing::Values(Cause::Full, Cause::ReadOnly, Cause::Other)),
                         [](const auto& info) {
                           // Joins both parts, as in "SpanishFull", since googletest needs names
                           // that are unique and free of spaces and punctuation.
                           return std::string(std::get<0>(info.param)) + causeName(std::get<1>(info.param));
                         });

}  // namespace
