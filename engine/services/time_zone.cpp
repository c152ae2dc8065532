#include "engine/services/time_zone.h"

#include <cstdlib>
#include <ctime>

#include "engine/services/date_time.h"

namespace engine {

namespace {

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct ZoneAt {
  int64_t offsetTicks = 0;
  bool daylight = false;
};

ZoneAt zoneAtUniversal(int64_t universalTicks) {
  const time_t seconds = static_cast<time_t>(floorDiv(universalTicks - kUnixEpochTicks, kTicksPerSecond));
  tm parts{};
  if (!localtime_r(&seconds, &parts)) return {};
  return {static_cast<int64_t>(parts.tm_gmtoff) * kTicksPerSecond, parts.tm_isdst > 0};
}

void applyZone(const char* zone) {
  if (zone)
    setenv("TZ", zone, 1);
  else
    unsetenv("TZ");
  tzset();
}
}  // namespace

int64_t localOffsetAtUniversal(int64_t universalTicks) { return zoneAtUniversal(universalTicks).offsetTicks; }

int64_t localOffsetAtLocal(int64_t localTicks) {
  // The offsets in force a day either side cover every transition near this time; an
  // offset fits when the universal time it gives really has that offset.
  const int64_t candidates[] = {zoneAtUniversal(localTicks - kTicksPerDay).offsetTicks,
                                zoneAtUniversal(localTicks + kTicksPerDay).offsetTicks};
  int fittingCount = 0;
  std::optional<int64_t> fitting, standard;
  for (int64_t offset : candidates) {
    const ZoneAt zone = zoneAtUniversal(localTicks - offset);
    if (!zone.daylight && !standard) standard = offset;
    if (zone.offsetTicks == offset && !fitting) {
      fitting = offset;
      ++fittingCount;
    } else if (zone.offsetTicks == offset && offset != *fitting) {
      ++fittingCount;
    }
  }
  if (fittingCount == 1) return *fitting;
  // Twice or never on the wall clock: standard time decides.
  return standard ? *standard : candidates[0];
}

void setTimeZone(std::string_view zone) { applyZone(std::string(zone).c_str()); }

TimeZoneOverride::TimeZoneOverride(std::string_view zone) {
  if (const char* current = std::getenv("TZ")) previous_ = current;
  setTimeZone(zone);
}

TimeZoneOverride::~TimeZoneOverride() { applyZone(previous_ ? previous_->c_str() : nullptr); }

}  // namespace engine
