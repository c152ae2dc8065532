// Two runs of the game on one store: the first ends as a desktop run ends (paused, then
// quit, without the player ever pausing), the second measures the absence between them.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_manager.h"
#include "engine/app/run_ending.h"
#include "engine/services/clock.h"
#include "engine/store/memory_store.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"
#include "scenes/build_list.h"

namespace {

using engine::TimeSpan;

struct Absence {
  const char* name;
  TimeSpan played;  // the first run, without a pause
  TimeSpan away;    // from its end to the second run
  bool welcomeBack;
};

class RunAfterRun : public ::testing::TestWithParam<Absence> {
 protected:
  RunAfterRun() {
    services.settings().set(engine::setting::kLanguage, "English");
    services.store().setString("GamePersistentData", R"({"empezado":true})");
  }

  // One run: the game manager made, `played` of play, the run ended. Answers whether the
  // run began with the welcome-back reward due.
  bool run(TimeSpan played) {
    engine::World world;
    world.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world);
    const bool due = GameManager::Instance()->GamePersistentData().NotificationReward();
    world.step(0.02f);
    services.clock().advance(played);
    world.step(0.02f);
    engine::endRun(world);
    return due;
  }

  engine::TestServices services;
};

TEST_P(RunAfterRun, TheWelcomeBackFollowsTheRealAbsence) {
  const Absence& c = GetParam();
  run(c.played);
  EXPECT_EQ(engine::DateTime::fromStoredText(services.store().getString("TiempoSalida")), services.clock().now())
      << "the run stores its own leaving time";
  services.clock().advance(c.away);
  EXPECT_EQ(run(TimeSpan()), c.welcomeBack);
}

INSTANTIATE_TEST_SUITE_P(
    Absences, RunAfterRun,
    ::testing::Values(Absence{"LongPlayShortAway", TimeSpan::fromParts(13, 0, 0), TimeSpan::fromParts(0, 1, 0), false},
                      Absence{"UnderHalfADay", TimeSpan::fromParts(1, 0, 0), TimeSpan::fromParts(11, 59, 0), false},
                      Absence{"HalfADay", TimeSpan::fromParts(1, 0, 0), TimeSpan::fromParts(12, 0, 0), true},
                      Absence{"QuitAtOnce", TimeSpan(), TimeSpan::fromParts(30, 0, 0), true}),
    [](const ::testing::TestParamInfo<Absence>& info) { return std::string(info.param.name); });

}  // namespace
