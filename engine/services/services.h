#pragma once
// The platform services the game reaches through one accessor, engine::services(): the
// store, analytics, local notifications, advertising, web downloads, links, the clock and
// the settings. The main loop makes the desktop set at start and pumps it once per frame;
// tests install a TestServices, whose doubles they can drive.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/advertising.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/store/key_value_store.h"
#include "engine/services/link_opener.h"
#include "engine/services/local_notifications.h"
#include "engine/services/settings.h"
#include "engine/services/web_download.h"

namespace engine {

class AdvertisingStandIn;
class ManualClock;
class MemoryStore;
class ScriptedWebDownloads;

class Services {
 public:
  struct Parts {
    Settings settings;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<NotificationRecords> notificationRecords;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<WebDownloads> web;
    std::unique_ptr<LinkOpener> links;
  };
  explicit Services(Parts parts);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The desktop set in the data folder (command line, else the usual places); on failure,
  // such as a second running copy, the message to show the user.
  static std::variant<std::unique_ptr<Services>, std::string> openDesktop(std::string_view commandLineDataDir);

  Settings& settings() { return parts_.settings; }
  Clock& clock() { return *parts_.clock; }
  KeyValueStore& store() { return *parts_.store; }
  Analytics& analytics() { return *parts_.analytics; }
  LocalNotifications& notifications() { return *notifications_; }
  Advertising& advertising() { return *parts_.advertising; }
  WebDownloads& web() { return *parts_.web; }
  LinkOpener& links() { return *parts_.links; }

  // Once per frame, on the main thread, with the real time since start.
  void pump(double nowSeconds);

 private:
  Parts parts_;
  std::unique_ptr<LocalNotifications> notifications_;
};

// The active services. Before any are installed, an in-memory set is made on first use
// (with a log line), so nothing ever reaches a missing service.
Services& services();
// Makes `active` the set that services() gives, until it is replaced; nullptr clears it.
void installServices(Services* active);

// In-memory doubles, installed while this lives (the previous set returns after).
class TestServices {
 public:
  TestServices();
  ~TestServices();
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  Services& all() { return *services_; }
  Settings& settings() { return services_->settings(); }
  ManualClock& clock() { return *clock_; }
  MemoryStore& store() { return *store_; }
  MemoryAnalytics& analytics() { return *analytics_; }
  AdvertisingStandIn& advertising() { return *advertising_; }
  ScriptedWebDownloads& web() { return *web_; }
  RecordingLinkOpener& links() { return *links_; }

 private:
  ManualClock* clock_;
  MemoryStore* store_;
  MemoryAnalytics* analytics_;
  AdvertisingStandIn* advertising_;
  ScriptedWebDownloads* web_;
  RecordingLinkOpener* links_;
  std::unique_ptr<Services> services_;
  Services* previous_;
};

}  // namespace engine
