#pragma once
// The local time zone, from the system's time-zone database (TZ or /etc/localtime).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Offset of local time from universal time, in ticks, at a universal instant.
int64_t localOffsetAtUniversal(int64_t universalTicks);
// Offset that turns a local wall-clock time into universal time. A time that occurs twice
// (clocks set back) takes the standard-time offset; so does one that never occurs.
int64_t localOffsetAtLocal(int64_t localTicks);

// Selects the zone for the rest of the run, e.g. "Europe/Madrid" or "UTC".
void setTimeZone(std::string_view zone);

// Sets a zone while it lives and restores the previous one after (tests).
class TimeZoneOverride {
 public:
  explicit TimeZoneOverride(std::string_view zone);
  ~TimeZoneOverride();
  TimeZoneOverride(const TimeZoneOverride&) = delete;
  TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace engine
