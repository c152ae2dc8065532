// The one accessor of the platform services: the desktop set and the test doubles.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/advertising_stand_in.h"
#include "engine/base/log.h"
#include "engine/store/memory_store.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/services/services.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ServicesTest, TestDoublesAreReachedThroughTheAccessorAndPumpedTogether) {
  // Construction installs this set as the one engine::services() returns, which the address
  // comparison below confirms.
  engine::TestServices fake;
  EXPECT_EQ(&engine::services(), &fake.all());
  engine::services().store().setInt("GDPR", 1);
  EXPECT_EQ(fake.store().getInt("GDPR"), 1);
  engine::services().analytics().send("Menu Tienda");
  EXPECT_EQ(fake.analytics().events().size(), 1u);

  int shown = 0;
  fake.advertising().onInterstitialShown([&] { ++shown; });
  fake.advertising().initInterstitials();
  engine::services().advertising().showInterstitial();
  fake.web().answerText("https://promo.example/l.txt", "link");
  const auto download = engine::services().web().fetchText("https://promo.example/l.txt");
  engine::services().notifications().schedule("t", "x", 60);

  engine::LogCapture log;
  // Makes the 60-second notification due, so the single pump below has an advert, a download and a
  // notification to deliver.
  fake.clock().advance(engine::TimeSpan::fromSeconds(60));
  engine::services().pump(0.5);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(download->text(), "link");
  EXPECT_TRUE(log.contains("t: x"));
  EXPECT_TRUE(engine::services().links().open("https://privacy.example"));
  EXPECT_EQ(fake.links().opened().size(), 1u);
}

TEST(ServicesTest, NestedTestServicesRestoreThePreviousSet) {
  engine::TestServices outer;
  {
    // Installs itself over the outer set, and its destructor puts the outer one back. Sets must
    // therefore end in the reverse order of their creation, as scopes ensure.
    engine::TestServices inner;
    EXPECT_EQ(&engine::services(), &inner.all());
  }
  EXPECT_EQ(&engine::services(), &outer.all());
}

TEST(ServicesTest, WithNothingInstalledAnInMemorySetStandsIn) {
  // Takes away any installed set, so the next call to services() has to fall back. The log capture
  // comes before that call in order to catch the warning.
  engine::installServices(nullptr);
  engine::LogCapture log;
  engine::services().store().setInt("x", 1);
  EXPECT_EQ(engine::services().store().getInt("x"), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no services were installed"));
}

TEST(ServicesTest, DesktopSetLivesInTheDataFolderAndRefusesASecondCopy) {
  test::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the settings are on disk before
  // openDesktop reads them.
  std::ofstream(folder / "settings.ini") << "privacy_page = https://privacy.example/game\n";
  engine::LogCapture log;
  auto first = engine::Services::openDesktop(folder.path().string());
  // The result is a variant: the services on success, or a message on failure.
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<engine::Services>>(first));
  // Refers into first, so it must not be used once first is reassigned below.
  engine::Services& desktop = *std::get<std::unique_ptr<engine::Services>>(first);
  EXPECT_EQ(desktop.settings().get(engine::setting::kPrivacyPage), "https://privacy.example/game");
  desktop.store().setString("Language", "Spanish");
  desktop.analytics().send("Menu Principal", {{"Jornada", 1}});
  desktop.notifications().schedule("Recordatorio", "Vuelve", 43200);
  EXPECT_GT(desktop.clock().now().year(), 2025);

  const auto second = engine::Services::openDesktop(folder.path().string());
  ASSERT_TRUE(std::holds_alternative<std::string>(second));
  EXPECT_NE(std::get<std::string>(second).find("already running"), std::string::npos);

  // Putting a string in the variant destroys the services it held, which releases the folder.
  // Without this the reopening would be refused like the second copy.
  first = std::string();  // closes the first copy
  auto reopened = engine::Services::openDesktop(folder.path().string());
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<engine::Services>>(reopened));
  engine::Services& again = *std::get<std::unique_ptr<engine::Services>>(reopened);
  EXPECT_EQ(again.store().getString("Language"), "Spanish");
  // Due 43200 seconds ahead by the real clock, so it is still pending when the folder is reopened
  // moments later.
  EXPECT_EQ(again.notifications().pending().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl"));
}

}  // namespace
