/*
 * Builds the set of services, from desktop parts or in-memory ones, and tracks which set is active
 * through one global pointer. openDesktop() only builds a set; it becomes active through
 * installServices(). TestServices does both and puts back the earlier set when it ends.
 */
#include "engine/services/services.h"

#include "engine/services/advertising_stand_in.h"
#include "engine/services/curl_web_downloads.h"
#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "engine/store/memory_store.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/store/sqlite_store.h"

namespace engine {

namespace {
// Does not own the set. The destructor of Services clears it, so it does not outlive the set it
// points to.
Services* activeServices = nullptr;

Services::Parts memoryParts() {
  Services::Parts parts;
  parts.clock = std::make_unique<ManualClock>();
  parts.store = std::make_unique<MemoryStore>();
  parts.analytics = std::make_unique<MemoryAnalytics>();
  parts.notificationRecords = std::make_unique<MemoryNotificationRecords>();
  parts.advertising = std::make_unique<AdvertisingStandIn>();
  parts.web = std::make_unique<ScriptedWebDownloads>();
  parts.links = std::make_unique<RecordingLinkOpener>();
  return parts;
}
}  // namespace

// The records move on into the notifications, leaving parts_.notificationRecords null. parts_ is
// declared before notifications_, so the clock exists before the notifications take a reference to
// it and is destroyed after them.
Services::Services(Parts parts)
    : parts_(std::move(parts)),
      notifications_(std::make_unique<LocalNotifications>(std::move(parts_.notificationRecords), *parts_.clock)) {}

Services::~Services() {
  if (activeServices == this) activeServices = nullptr;
}

std::variant<std::unique_ptr<Services>, std::string> Services::openDesktop(std::string_view commandLineDataDir) {
  const std::filesystem::path folder = resolveDataFolder(commandLineDataDir);
  SqliteDatabase::Opened opened = openGameDatabase(folder);
  if (!opened.database) return opened.error;
  Parts parts;
  parts.settings = Settings::load(folder);
  parts.clock = std::make_unique<SystemClock>();
  parts.store = std::make_unique<SqliteStore>(opened.database);
  // The clock must be made before this line. Moving the parts later moves only the pointer, so a
  // reference to the clock stays valid.
  parts.analytics = std::make_unique<JsonLinesAnalytics>(folder / "analytics.jsonl", *parts.clock);
  parts.notificationRecords = std::make_unique<SqliteNotificationRecords>(opened.database);
  parts.advertising = std::make_unique<AdvertisingStandIn>(adAnswerNamed(parts.settings.get(setting::kAdsAnswer)));
  parts.web = std::make_unique<CurlWebDownloads>();
  parts.links = std::make_unique<DesktopLinkOpener>();
  log::info("platform: data folder " + folder.string());
  return std::make_unique<Services>(std::move(parts));
}

void Services::pump(double nowSeconds) {
  notifications_->pump();
  parts_.advertising->pump(nowSeconds);
  parts_.web->pump();
}

Services& services() {
  if (!activeServices) {
    // Built once: after installServices(nullptr) the next call returns this same set, with the
    // data it already held.
    static Services fallback(memoryParts());
    log::warning("platform: no services were installed; in-memory stand-ins are used and nothing is saved");
    activeServices = &fallback;
  }
  return *activeServices;
}

void installServices(Services* active) { activeServices = active; }

TestServices::TestServices() : previous_(activeServices) {
  Services::Parts parts = memoryParts();
  // The plain pointers are taken before the parts move away and stay valid because the objects
  // themselves do not move. Each cast relies on the exact type memoryParts() creates, so change
  // the two together.
  clock_ = static_cast<ManualClock*>(parts.clock.get());
  store_ = static_cast<MemoryStore*>(parts.store.get());
  analytics_ = static_cast<MemoryAnalytics*>(parts.analytics.get());
  advertising_ = static_cast<AdvertisingStandIn*>(parts.advertising.get());
  web_ = static_cast<ScriptedWebDownloads*>(parts.web.get());
  links_ = static_cast<RecordingLinkOpener*>(parts.links.get());
  services_ = std::make_unique<Services>(std::move(parts));
  installServices(services_.get());
}

TestServices::~TestServices() {
  services_.reset();
  // Each instance restores the set it found, so nested ones must end in reverse order of their
  // creation.
  installServices(previous_);
}

}  // namespace engine
