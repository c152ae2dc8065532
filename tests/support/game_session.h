#pragma once
// The whole game headless, as the tests and benchmarks drive it: the real build list and
// templates, the shipped tables, a fixed frame time and a manual wall clock, with taps on UI
// objects by name, typed text, the back key, texts read back, waits for a scene and the way
// from launch into the main menu. Free of any test framework (tests/support/game_test.h is
// GoogleTest's adapter over it), so the game tests, the career test, the kill test and the
// benchmarks drive the same game the same way.
//
// Where the career is kept, chosen per session:
// - a real data folder: each run opens the folder's SQLite store anew, with services of its
//   own, at a seeded random source on a phone's screen, so a run repeats itself exactly; the
//   wall clock moves with every frame, and quitting ends the run as the binary does (the game
//   pauses, which saves, then quits) and closes the folder;
// - the memory store of a set of test doubles: every run shares them (the store keeps what the
//   last run saved, as a disk does), on the world's own seed and screen; the wall clock holds
//   still but in `seconds` and the waits, so what a test reads after a tap is as it was.
// `world` names the world of the current run: each run's world is built in the same place.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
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

  // On a data folder. The folder, the seed and the language are set before `start` (a road
  // mixed into the session constructs it with none).
  explicit GameSession(std::filesystem::path folder = {}, uint64_t seed = 19, std::string language = "English")
      : folder(std::move(folder)), seed(seed), language(std::move(language)) {}
  // On the memory store of `doubles`, installed already; the language is theirs to set.
  explicit GameSession(engine::TestServices& doubles) : doubles_(&doubles) {}
  ~GameSession() { quit(); }  // the empty world goes with `ownedWorld_`
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Opens the store and sets up a run with the game's scenes, none loaded yet. False when the
  // folder cannot be opened (the message is in `openError`).
  bool open() {
    quit();
    if (doubles_) {
      services_ = &doubles_->all();
      clock_ = &doubles_->clock();
    } else if (!openFolder()) {
      return false;
    }
    rebuildWorld();
    running_ = true;
    if (seed) world.random().seed(*seed + static_cast<uint64_t>(runs_));
    ++runs_;
    if (!doubles_) world.input().setScreen(540, 960, 160);
    world.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world);
    return true;
  }
  // The game launched at its splash.
  void launch() { world.loadNow(0); }
  // Opens the store and launches the game.
  bool start() {
    if (!open()) return false;
    launch();
    return true;
  }

  enum class Ending {
    AsTheBinary,  // paused (which saves), then quit
    QuitOnly,     // quit without the pause: only what the game saved on its way is kept
  };
  // Ends the run and closes a folder's store; an empty world waits for the next run. Nothing
  // when no run is open.
  void quit(Ending ending = Ending::AsTheBinary) {
    if (!running_) return;
    running_ = false;
    if (ending == Ending::AsTheBinary)
      engine::endRun(world);
    else
      world.quit();
    rebuildWorld();
    if (doubles_) return;
    engine::installServices(nullptr);
    ownedServices_.reset();
    services_ = nullptr;
    database_.reset();
  }
  bool restart() {
    quit();
    return start();
  }
  // The run's world goes at once, neither paused nor quit: for a test's teardown, before the
  // fixture's own members whose logs the world's teardown may still write.
  void close() {
    running_ = false;
    ownedWorld_.reset();
  }

  engine::Services& services() { return *services_; }
  GameManager& manager() { return *GameManager::Instance(); }
  std::string scene() { return world.scenes().activeName(); }

  // One frame, with the wall clock on a data folder. `afterEachFrame` sees every frame of
  // every run.
  void frame() { step(!doubles_); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Whole frames covering `s` seconds; the wall clock moves with them.
  void seconds(double s) {
    const int n = static_cast<int>(std::ceil(s / kFrame - 1e-4));
    for (int i = 0; i < n; ++i) step(true);
  }
  // Wall-clock time passing while the game is closed.
  void timePasses(engine::TimeSpan span) {
    if (doubles_)
      doubles_->clock().advance(span);
    else
      now_ = now_ + span;
  }
  engine::DateTime now() const { return doubles_ ? doubles_->clock().universalNow() : now_; }

  // Runs until the condition holds; false when it has not within the time. `beforeEachFrame`
  // feeds what a person does meanwhile. The wall clock moves with the frames.
  template <class Condition, class Each = void (*)()>
  bool runUntil(
      Condition condition, double maxSeconds, Each beforeEachFrame = [] {}) {
    return runFramesUntil(condition, maxSeconds, kFrame, beforeEachFrame, [this] { step(true); });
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
  // The phone's back key (Escape on the desktop), pressed and released.
  void pressBack() {
    world.input().keyEvent(engine::Key::Escape, true);
    frame();
    world.input().keyEvent(engine::Key::Escape, false);
    frame();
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

  // From the launched game into the main menu: through consent and the initial loading screen
  // when no consent is recorded, else through the splash's interstitial. Empty when it got
  // there, else where it stopped.
  std::string openMainMenu() {
    if (services().store().getInt("GDPR") != 1) {
      if (!runUntilScene("GDPR")) return "the consent screen never opened";
      if (!tap("BotonAceptar")) return "no " + lastMissing;
      if (!runUntilScene("CargaInicio")) return "accepting did not open the initial loading screen";
      seconds(0.5);
      if (!tap("BotonPantalla")) return "no " + lastMissing;
    }
    if (!runUntilScene("MainMenu")) return "the main menu never opened";
    frames(3);
    return "";
  }

  std::filesystem::path folder;
  std::optional<uint64_t> seed;  // each run draws from it plus the run's number; unset: the world's own
  std::string language;
  std::function<void()> afterEachFrame;
  // Sees the database of each run of a folder as soon as it is open, before the game starts.
  std::function<void(engine::SqliteDatabase&)> onOpened;
  std::string openError;
  std::string lastMissing;  // the last object a tap did not find

 private:
  std::unique_ptr<engine::World> ownedWorld_ = std::make_unique<engine::World>();

 public:
  engine::World& world = *ownedWorld_;

 private:
  engine::TestServices* doubles_ = nullptr;
  int runs_ = 0;
  engine::DateTime now_ = engine::ManualClock().universalNow();
  std::shared_ptr<engine::SqliteDatabase> database_;
  std::unique_ptr<engine::Services> ownedServices_;
  engine::Services* services_ = nullptr;
  engine::ManualClock* clock_ = nullptr;
  bool running_ = false;

  bool openFolder() {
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
    ownedServices_ = std::make_unique<engine::Services>(std::move(parts));
    services_ = ownedServices_.get();
    engine::installServices(services_);
    return true;
  }
  // One frame, the wall clock moved first when `clockMoves`.
  void step(bool clockMoves) {
    if (clockMoves) {
      clock_->advance(engine::TimeSpan::fromSeconds(kFrame));
      if (!doubles_) now_ = clock_->universalNow();
    }
    world.step(kFrame);
    services_->pump(world.time().unscaledTime);
    if (afterEachFrame) afterEachFrame();
  }
  void rebuildWorld() {
    world.~World();
    new (&world) engine::World();
  }
};

}  // namespace test
