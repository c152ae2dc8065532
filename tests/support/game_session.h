#pragma once
// The whole game headless on a real data folder, as the binary runs it: the SQLite store of
// the folder, the real build list and the shipped tables, at a fixed frame time with a
// manual clock and a seeded random source, so a run repeats itself exactly. Quitting ends the
// run as the binary does (the game pauses, which saves, then quits) and closes the folder;
// starting again opens it anew. Free of any test framework, so the career test, the kill
// test and the benchmarks drive the same game the same way. `world` names the world of the
// current run: each run's world is built in the same place, as a game test's restart does.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "core/game_manager.h"
#include "engine/app/run_ending.h"
#include "engine/services/advertising_stand_in.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/store/game_database.h"
#include "engine/services/link_opener.h"
#include "engine/store/notification_records.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/services/services.h"
#include "engine/store/sqlite_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scenes/build_list.h"
#include "tests/support/run_until.h"

namespace test {

class GameSession {
 public:
  static constexpr float kFrame = 0.02f;  // one fixed step per frame

  // The folder, the seed and the language are set before `start` (a road mixed into the
  // session constructs it with none).
  explicit GameSession(std::filesystem::path folder = {}, uint64_t seed = 19, std::string language = "English")
      : folder(std::move(folder)), seed(seed), language(std::move(language)) {}
  ~GameSession() { quit(); }  // the empty world goes with `ownedWorld_`
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Opens the data folder and launches the game at its splash. False when the folder cannot
  // be opened (the message is in `openError`).
  bool start() {
    quit();
    engine::SqliteDatabase::Opened opened = engine::openGameDatabase(folder);
    if (!opened.database) {
      openError = opened.error;
      return false;
    }
    database_ = opened.database;
    if (onOpened) onOpened(*database_);
    engine::Services::Parts parts;
    parts.settings.set(engine::setting::kLanguage, language);
    auto clock = std::make_unique<engine::ManualClock>();
    clock->set(now_);
    clock_ = clock.get();
    parts.clock = std::move(clock);
    parts.store = std::make_unique<engine::SqliteStore>(database_);
    parts.analytics = std::make_unique<engine::MemoryAnalytics>();
    parts.notificationRecords = std::make_unique<engine::SqliteNotificationRecords>(database_);
    parts.advertising = std::make_unique<engine::AdvertisingStandIn>(engine::AdAnswer::Shown);
    parts.web = std::make_unique<engine::ScriptedWebDownloads>();
    parts.links = std::make_unique<engine::RecordingLinkOpener>();
    services_ = std::make_unique<engine::Services>(std::move(parts));
    engine::installServices(services_.get());
    rebuildWorld();
    running_ = true;
    world.random().seed(seed + static_cast<uint64_t>(runs_++));
    world.input().setScreen(540, 960, 160);
    world.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world);
    world.loadNow(0);
    return true;
  }

  // Ends the run as the binary does, and closes the folder; an empty world waits for the next
  // run. Nothing when no run is open.
  void quit() {
    if (!running_) return;
    running_ = false;
    engine::endRun(world);
    rebuildWorld();
    engine::installServices(nullptr);
    services_.reset();
    database_.reset();
  }
  bool restart() {
    quit();
    return start();
  }
  bool running() const { return running_; }

  engine::Services& services() { return *services_; }
  // The open database, for reading what it holds between frames.
  engine::SqliteDatabase& database() { return *database_; }
  GameManager& manager() { return *GameManager::Instance(); }
  std::string scene() { return world.scenes().activeName(); }

  // One frame; the wall clock moves with it. `afterEachFrame` sees every frame of every run.
  void frame() {
    clock_->advance(engine::TimeSpan::fromSeconds(kFrame));
    now_ = clock_->universalNow();
    world.step(kFrame);
    services_->pump(world.time().unscaledTime);
    ++framesRun;
    if (afterEachFrame) afterEachFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(std::ceil(s / kFrame - 1e-4))); }
  // Wall-clock time passing while the game is closed.
  void timePasses(engine::TimeSpan span) { now_ = now_ + span; }
  engine::DateTime now() const { return now_; }

  // Runs until the condition holds; false when it has not within the time. `beforeEachFrame`
  // feeds what a person does meanwhile.
  template <class Condition, class Each = void (*)()>
  bool runUntil(
      Condition condition, double maxSeconds, Each beforeEachFrame = [] {}) {
    return runFramesUntil(condition, maxSeconds, kFrame, beforeEachFrame, [this] { frame(); });
  }
  bool runUntilScene(const std::string& name, double maxSeconds = 20) {
    return runUntil([&] { return scene() == name; }, maxSeconds);
  }

  // Touches the centre of a UI object, down and up a frame apart; false when it is not there.
  bool tap(const std::string& object) {
    auto at = world.system<engine::UiSystem>().screenCenterOf(object);
    if (!at) {
      lastMissing = object + " in " + scene();
      return false;
    }
    world.input().pointerDown(0, *at);
    frame();
    world.input().pointerUp(0, *at);
    frame();
    return true;
  }
  // Taps a field, types into it and ends the edit.
  bool type(const std::string& field, const std::string& text) {
    if (!tap(field)) return false;
    world.input().typeText(text);
    frames(2);
    return true;
  }
  // An object by its name, or by its path under the menu's canvas, shown on screen.
  bool shown(const std::string& nameOrPath) {
    const bool path = nameOrPath.find('/') != std::string::npos;
    engine::GameObject* object = engine::GameObject::find(path ? "Canvas/" + nameOrPath : nameOrPath);
    return object && object->activeInHierarchy();
  }
  std::string textOf(const std::string& object) {
    engine::GameObject* found = engine::GameObject::find(object);
    engine::Text* text = found ? found->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no text " + object + ">";
  }

  std::filesystem::path folder;
  uint64_t seed;
  std::string language;
  std::function<void()> afterEachFrame;
  // Sees the database of each run as soon as it is open, before the game starts.
  std::function<void(engine::SqliteDatabase&)> onOpened;
  long framesRun = 0;
  std::string openError;
  std::string lastMissing;  // the last object a tap did not find

 private:
  std::unique_ptr<engine::World> ownedWorld_ = std::make_unique<engine::World>();

 public:
  engine::World& world = *ownedWorld_;

 private:
  int runs_ = 0;
  engine::DateTime now_ = engine::ManualClock().universalNow();
  std::shared_ptr<engine::SqliteDatabase> database_;
  std::unique_ptr<engine::Services> services_;
  engine::ManualClock* clock_ = nullptr;
  bool running_ = false;

  void rebuildWorld() {
    world.~World();
    new (&world) engine::World();
  }
};

}  // namespace test
