// Settings from the file and the environment, the data folder, the system language.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "engine/services/system_language.h"
#include "environment_guard.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks how settings are read from text and from a folder, how environment variables override
// them, and how the data folder and system language are worked out from both. Settings come from
// parse() for text, load() for a folder, or set() for one value. Tests that depend on variables
// change them through an EnvironmentGuard, and first clear those that would otherwise outrank the
// one under test.
TEST(SettingsFile, ReadsKeyValueLinesAndSkipsOthersWithALogLine) {
  engine::LogCapture log;
  const engine::Settings s = engine::Settings::parse(
      "# comment\n; also a comment\n\nLanguage = German \nprivacy_page=https://example.org/p?a=b\n"
      "broken line\n= no key\nempty =\n",
      "settings.ini");
  // The key is written "Language" with a space on each side of its "=", so this covers case and
  // trimming together.
  EXPECT_EQ(s.get("language"), "German");
  // Only the first "=" splits the line; the one in "a=b" belongs to the value.
  EXPECT_EQ(s.get("privacy_page"), "https://example.org/p?a=b");
  EXPECT_TRUE(s.has("empty"));
  // A key present with an empty value counts as set, so the fallback "x" is not used.
  EXPECT_EQ(s.get("empty", "x"), "");
  EXPECT_EQ(s.get("missing", "fallback"), "fallback");
  // Comments and blank lines count towards the line number: "broken line" is the sixth line of the
  // text.
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "settings.ini:6"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "settings.ini:7"));
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(SettingsFile, EnvironmentWinsOverTheFile) {
  test::TempFolder folder;
  std::ofstream(folder / "settings.ini") << "language=German\nads_android_key=fromfile\n";
  test::EnvironmentGuard env;
  env.set("FOOTBALL_CAREER_LANGUAGE", "French");
  const engine::Settings s = engine::Settings::load(folder.path());
  EXPECT_EQ(s.get(engine::setting::kLanguage), "French");
  EXPECT_EQ(s.get(engine::setting::kAdsAndroidKey), "fromfile");
  EXPECT_EQ(engine::environmentVariableFor("cross_promotion_server"), "FOOTBALL_CAREER_CROSS_PROMOTION_SERVER");
}

TEST(SettingsFile, MissingFileGivesEmptySettings) {
  test::TempFolder folder;
  const engine::Settings s = engine::Settings::load(folder.path());
  EXPECT_FALSE(s.has(engine::setting::kPrivacyPage));
}

TEST(SettingsFlags, AcceptCommonTrueSpellings) {
  engine::Settings s;
  for (const char* yes : {"1", "true", "YES", "On"}) {
    s.set("developer", yes);
    EXPECT_TRUE(s.flag("developer")) << yes;
  }
  for (const char* no : {"0", "false", "", "maybe"}) {
    s.set("developer", no);
    EXPECT_FALSE(s.flag("developer")) << no;
  }
}

TEST(DataFolder, CommandLineThenEnvironmentThenXdgThenHome) {
  test::TempFolder root;
  test::EnvironmentGuard env;
  // A value inherited from the shell that runs the tests could otherwise decide the second answer
  // below.
  env.set("FOOTBALL_CAREER_DATA_DIR", std::nullopt);
  env.set("XDG_DATA_HOME", (root / "xdg").string());
  env.set("HOME", (root / "home").string());
  EXPECT_EQ(engine::resolveDataFolder((root / "cli").string()), root / "cli");
  // An empty command line value counts as not given. XDG_DATA_HOME is shared by programs, so the
  // game's own folder is added below it, and created.
  EXPECT_EQ(engine::resolveDataFolder(""), root / "xdg" / "football-career");
  EXPECT_TRUE(std::filesystem::is_directory(root / "xdg" / "football-career"));
  env.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(engine::resolveDataFolder(""), root / "home" / ".local" / "share" / "football-career");
  env.set("FOOTBALL_CAREER_DATA_DIR", (root / "env").string());
  // The game's own variable names the folder itself, so no "football-career" is added.
  EXPECT_EQ(engine::resolveDataFolder(""), root / "env");
}

struct LocaleCase {
  const char* locale;
  const char* language;
};

class LocaleNames : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, EnglishNameOfTheLanguage) {
  EXPECT_EQ(engine::languageNameOfLocale(GetParam().locale), GetParam().language);
}

// Territory, codeset and modifier are ignored: "fr_CA.UTF-8@euro" counts as "fr" and gives French.
// A list such as "it:en" gives its first entry, and a full language name is accepted in either
// case.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleNames,
                         testing::Values(LocaleCase{"es_ES.UTF-8", "Spanish"}, LocaleCase{"en_GB", "English"},
                                         LocaleCase{"de", "German"}, LocaleCase{"fr_CA.UTF-8@euro", "French"},
                                         LocaleCase{"pt-BR", "Portuguese"}, LocaleCase{"it:en", "Italian"},
                                         LocaleCase{"German", "German"}, LocaleCase{"spanish", "Spanish"},
                                         LocaleCase{"C", "Unknown"}, LocaleCase{"POSIX", "Unknown"},
                                         LocaleCase{"", "Unknown"}, LocaleCase{"xx_YY", "Unknown"}));

TEST(SystemLanguage, FirstSetLocaleVariableUnlessTheSettingOverrides) {
  test::EnvironmentGuard env;
  env.set("LANGUAGE", std::nullopt);
  env.set("LC_ALL", std::nullopt);
  env.set("LC_MESSAGES", "de_DE.UTF-8");
  env.set("LANG", "es_ES.UTF-8");
  engine::Settings settings;
  EXPECT_EQ(engine::systemLanguage(settings), "German");
  env.set("LC_MESSAGES", std::nullopt);
  EXPECT_EQ(engine::systemLanguage(settings), "Spanish");
  // The setting accepts a locale code as well as a name, and wins although LANG still says
  // Spanish.
  settings.set(engine::setting::kLanguage, "fr");
  EXPECT_EQ(engine::systemLanguage(settings), "French");
  env.set("LANG", std::nullopt);
  // With the setting empty and all four variables clear, nothing names a language.
  settings.set(engine::setting::kLanguage, "");
  EXPECT_EQ(engine::systemLanguage(settings), "Unknown");
}

}  // namespace
