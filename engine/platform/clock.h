#pragma once
// The wall clock. Game code asks the active clock (services) so that tests can set it.
#include "engine/platform/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime universalNow() const = 0;
  // Local time now, kind Local.
  DateTime now() const { return universalNow().toLocal(); }
};

class SystemClock final : public Clock {
 public:
  DateTime universalNow() const override;
};

// A clock that moves only when told (tests).
class ManualClock final : public Clock {
 public:
  // Starts at 2026-01-01 00:00:00 universal time.
  ManualClock();
  DateTime universalNow() const override { return now_; }
  // A local or unspecified date is taken as local time.
  void set(DateTime when);
  void advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
};

}  // namespace engine
