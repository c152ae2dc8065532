/*
 * Keeps the waiting notifications twice, in the records and in a vector that pending() and pump()
 * read, so whatever changes one must change the other. schedule() turns a delay into an absolute
 * universal due time. Entries loaded by the constructor therefore come due at the first pump()
 * after that time, even if it passed between runs.
 */
#include "engine/services/local_notifications.h"

#include <algorithm>

#include "engine/services/clock.h"
#include "engine/base/log.h"

namespace engine {

LocalNotifications::LocalNotifications(std::unique_ptr<NotificationRecords> records, const Clock& clock)
    : records_(std::move(records)), clock_(clock), items_(records_->all()) {}

int LocalNotifications::schedule(std::string_view title, std::string_view text, int64_t delaySeconds) {
  if (delaySeconds < 0) {
    log::warning("notifications: a delay of " + std::to_string(delaySeconds) + " s was taken as 0");
    delaySeconds = 0;
  }
  const DateTime due = clock_.universalNow() +
                       TimeSpan::fromTicks(std::min(delaySeconds, INT64_MAX / kTicksPerSecond) * kTicksPerSecond);
  // The id stays 0 until the records assign the real one, which pump() needs to remove the entry.
  PendingNotification n{0, std::string(title), std::string(text), due.ticks()};
  n.id = records_->add(n.title, n.text, n.dueUniversalTicks);
  items_.push_back(n);
  return n.id;
}

void LocalNotifications::cancelAll() {
  records_->removeAll();
  items_.clear();
}

std::vector<PendingNotification> LocalNotifications::pending() const {
  const int64_t now = clock_.universalNow().ticks();
  std::vector<PendingNotification> out;
  // An entry due exactly now is no longer pending, matching the test in pump().
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(out),
               [now](const PendingNotification& n) { return n.dueUniversalTicks > now; });
  std::stable_sort(out.begin(), out.end(), [](const PendingNotification& a, const PendingNotification& b) {
    return a.dueUniversalTicks < b.dueUniversalTicks;
  });
  return out;
}

void LocalNotifications::pump() {
  const int64_t now = clock_.universalNow().ticks();
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->dueUniversalTicks > now) {
      ++it;
      continue;
    }
    log::info("notification: " + it->title + ": " + it->text);
    // The record goes first because erase() destroys the element that holds the id.
    records_->remove(it->id);
    it = items_.erase(it);
  }
}

}  // namespace engine
