#pragma once
// The wall clock. Game code asks the active clock (services) so that tests can set it.
#include "engine/services/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime universalNow() const = 0;
  // Local time now, kind Local.
  DateTime now() const { return universalNow().toLocal(); }
  // Time since a fixed moment that only ever moves forward, whatever happens to the wall
  // clock: for how long something took.
  virtual TimeSpan steadyTime() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime universalNow() const override;
  TimeSpan steadyTime() const override;
};

// A clock that moves only when told (tests).
class ManualClock final : public Clock {
 public:
  // Starts at 2026-01-01 00:00:00 universal time.
  ManualClock();
  DateTime universalNow() const override { return now_; }
  TimeSpan steadyTime() const override { return steady_; }
  // Setting the wall clock, as a user may: the steady time stays. A local or unspecified
  // date is taken as local time.
  void set(DateTime when);
  // Time passing; a span below zero sets the wall clock back and leaves the steady time.
  void advance(TimeSpan span);

 private:
  DateTime now_;
  TimeSpan steady_;
};

}  // namespace engine
