#pragma once
// Local notifications: scheduled with a title, a text and a delay in whole seconds, listed
// while pending, cancelled all at once. On the desktop a notification that comes due is
// written to the log, also when it came due while the game was closed.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/store/notification_records.h"

namespace engine {

class Clock;

class LocalNotifications {
 public:
  LocalNotifications(std::unique_ptr<NotificationRecords> records, const Clock& clock);

  // The identifier of the new notification. A negative delay counts as 0 (logged).
  int schedule(std::string_view title, std::string_view text, int64_t delaySeconds);
  void cancelAll();
  // Scheduled and not yet due, soonest first.
  std::vector<PendingNotification> pending() const;
  // Shows, and forgets, those that have come due; once per frame.
  void pump();

 private:
  std::unique_ptr<NotificationRecords> records_;
  const Clock& clock_;
  std::vector<PendingNotification> items_;  // a copy of the records, so a frame costs no query
};

}  // namespace engine
