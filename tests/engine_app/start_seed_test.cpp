// The seed a run starts from: the command line's, else the setting's, else a fresh one, and
// always logged so that the run can be replayed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/app_options.h"
#include "engine/app/start_seed.h"
#include "engine/base/whole_number.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "engine/scene/world.h"

namespace {

using engine::LogLevel;

struct SeedCase {
  const char* text;
  // Empty when the text must be refused, which keeps a refusal apart from the valid seed 0.
  std::optional<uint64_t> seed;
};

TEST(StartSeed, OnlyWholeDecimalNumbersThatFitAreSeeds) {
  // 18446744073709551615 is the largest 64-bit value; the next case is one more and must be
  // refused rather than wrap round to 0.
  const SeedCase cases[] = {{"0", 0},
                            {"7", 7},
                            {"18446744073709551615", 18446744073709551615ull},
                            {"18446744073709551616", std::nullopt},
                            {"", std::nullopt},
                            {"-1", std::nullopt},
                            {"+1", std::nullopt},
                            {"7 ", std::nullopt},
                            {"0x10", std::nullopt},
                            {"1.5", std::nullopt},
                            {"seven", std::nullopt}};
  for (const SeedCase& c : cases) EXPECT_EQ(engine::wholeNumber<uint64_t>(c.text), c.seed) << "'" << c.text << "'";
}

TEST(StartSeed, TheCommandLineWinsOverTheSettingWhichWinsOverAFreshSeed) {
  engine::World world;
  engine::LogCapture log;
  const engine::Settings settings = engine::Settings::parse("seed = 12\n", "settings.ini");
  // Both sources are present here, 7 and 12, so the result shows which one wins.
  EXPECT_EQ(engine::seedAtStart(world, 7, settings), 7u);
  EXPECT_TRUE(log.contains(LogLevel::Info, "random seed 7 (--seed 7 replays this run)"));
  EXPECT_EQ(engine::seedAtStart(world, std::nullopt, settings), 12u);
  // The space after 12 keeps a longer number such as 120 from matching.
  EXPECT_TRUE(log.contains(LogLevel::Info, "random seed 12 "));
  // The draw must directly follow the call that seeded 12: a draw in between would move the
  // world's sequence ahead of the replay's. The wide range makes an equal result by chance very
  // unlikely.
  const int drawn = world.random().range(0, 1 << 30);
  engine::Random replay;
  replay.seed(12);
  EXPECT_EQ(replay.range(0, 1 << 30), drawn) << "the world draws from the seed it logged";
}

TEST(StartSeed, WithoutOneOrWithABadOneEachRunDrawsAFreshSeed) {
  engine::World world;
  // No setting at all, one with an empty value and one that is not a number: each must fall back
  // to a fresh seed.
  for (const char* setting : {"", "seed =\n", "seed = lucky\n"}) {
    // A new capture for each pass, so a line logged for one setting cannot satisfy the checks of
    // the next.
    engine::LogCapture log;
    const engine::Settings settings = engine::Settings::parse(setting, "settings.ini");
    const uint64_t first = engine::seedAtStart(world, std::nullopt, settings);
    EXPECT_NE(engine::seedAtStart(world, std::nullopt, settings), first) << setting;
    EXPECT_TRUE(log.contains(LogLevel::Info, "random seed " + std::to_string(first) + " ")) << setting;
    // Expected to be true for the "lucky" setting and false for the other two.
    EXPECT_EQ(log.contains(LogLevel::Warning, "seed 'lucky' is not a whole number"),
              std::string(setting).find("lucky") != std::string::npos);
  }
}

TEST(StartSeed, TheCommandLineTakesOneWholeNumber) {
  const auto parse = [](std::vector<const char*> args) {
    // The first argument is the program's name, as in main, so the options start at the second.
    args.insert(args.begin(), "football_career");
    return engine::parseAppOptions(static_cast<int>(args.size()), args.data());
  };
  const auto seeded = parse({"--seed", "42"});
  ASSERT_TRUE(std::holds_alternative<engine::AppOptions>(seeded));
  EXPECT_EQ(std::get<engine::AppOptions>(seeded).seed, 42u);
  // Without the flag the seed stays empty rather than 0, which lets seedAtStart go on to the
  // setting.
  EXPECT_EQ(std::get<engine::AppOptions>(parse({})).seed, std::nullopt);
  for (const char* bad : {"-3", "x", ""}) {
    const auto refused = parse({"--seed", bad});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << bad;
    EXPECT_NE(std::get<std::string>(refused).find("--seed needs a whole number"), std::string::npos);
  }
  // Here the value is missing altogether, unlike the empty string above, which is present but not
  // a number.
  EXPECT_TRUE(std::holds_alternative<std::string>(parse({"--seed"})));
}

}  // namespace
