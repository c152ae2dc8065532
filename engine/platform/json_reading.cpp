#include "engine/platform/json_reading.h"

#include <cmath>

#include "engine/platform/json_text.h"
#include "engine/platform/log.h"

namespace engine::json {

std::optional<Json> parseObject(std::string_view text, std::string_view recordName) {
  // The parser would stop at a NUL byte and take what came before it for the whole text.
  const bool hasNul = text.find('\0') != std::string_view::npos;
  Json parsed = hasNul ? Json(Json::value_t::discarded) : Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    log::warning("json: the stored " + std::string(recordName) + " is not valid JSON; read as no record");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    log::warning("json: the stored " + std::string(recordName) + " is not a JSON object; read as no record");
    return std::nullopt;
  }
  return parsed;
}

void warnWrongType(std::string_view member, std::string_view expected) {
  log::warning("json: member \"" + std::string(member) + "\" is not " + std::string(expected) +
               "; it keeps its default");
}

bool readBool(const Json& j, bool& target, std::string_view member) {
  if (!j.is_boolean()) {
    warnWrongType(member, "true or false");
    return false;
  }
  target = j.get<bool>();
  return true;
}

bool readInteger(const Json& j, int64_t low, int64_t high, int64_t& target, std::string_view member) {
  std::optional<int64_t> value;
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) value = static_cast<int64_t>(u);
  } else if (j.is_number_integer()) {
    value = j.get<int64_t>();
  } else if (j.is_number_float()) {
    // 3.0 is an integer; 3.5 and 1e30 are not.
    const double d = j.get<double>();
    if (std::trunc(d) == d && std::fabs(d) < 9.2e18) value = static_cast<int64_t>(d);
  }
  if (!value || *value < low || *value > high) {
    warnWrongType(member, "an integer in range");
    return false;
  }
  target = *value;
  return true;
}

bool readDouble(const Json& j, double& target, std::string_view member) {
  if (!j.is_number()) {
    warnWrongType(member, "a number");
    return false;
  }
  target = j.get<double>();
  return true;
}

bool readFloat(const Json& j, float& target, std::string_view member) {
  double d = 0;
  if (!readDouble(j, d, member)) return false;
  // Checked before converting: a double that would round beyond the largest float has no
  // float to become. The bound is the largest float plus half its last place.
  constexpr double kRoundsToInfinity = 0x1.ffffffp+127;
  if (!(std::abs(d) < kRoundsToInfinity)) {
    warnWrongType(member, "a number in float range");
    return false;
  }
  // Converting the double can land on a neighbour of the float that was written when
  // the decimal text lies next to a halfway point; the written float is the one whose
  // shortest text reads as this very double.
  const float nearest = static_cast<float>(d);
  for (float candidate : {nearest, std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)}) {
    if (asShortestDouble(candidate) == d) {
      target = candidate;
      return true;
    }
  }
  target = nearest;
  return true;
}

bool readString(const Json& j, std::string& target, std::string_view member) {
  if (!j.is_string()) {
    warnWrongType(member, "a text");
    return false;
  }
  target = j.get<std::string>();
  return true;
}

}  // namespace engine::json
