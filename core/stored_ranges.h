#pragma once
// The ranges the career's stored numbers keep. A value read from the store outside its
// range (another version, a damaged file, a hand edit) is read as the nearest value inside
// it, with a log line, so that no later sum or product of the game overflows: energy and
// statistics gain points, ages give the season, the recharge reductions are summed into a
// period, salaries are multiplied. Each record lists its ranges beside its stored members
// (save_records.h) as `static constexpr auto ranges()`.
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/services/json_record.h"
#include "engine/base/log.h"

template <class Owner, class Number>
struct StoredRange {
  std::string_view name;
  Number Owner::*member;
  Number low, high;
};

template <class Owner, class Number>
constexpr StoredRange<Owner, Number> storedRange(std::string_view name, Number Owner::*member, Number low,
                                                 Number high) {
  return {name, member, low, high};
}

template <class Number>
std::string storedNumberText(Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    std::ostringstream text;
    text << value;
    return text.str();
  } else {
    return std::to_string(value);
  }
}

// Brings every listed member of a record read under `key` into its range.
template <class T>
void KeepInRange(T& record, std::string_view key) {
  const auto one = [&](const auto& range) {
    auto& value = record.*(range.member);
    // A float that is not a number goes to the low end.
    const auto kept = !(value >= range.low) ? range.low : (value > range.high ? range.high : value);
    if (kept == value) return;
    engine::log::warning("stored '" + std::string(key) + "' has " + std::string(range.name) + " " +
                         storedNumberText(value) + ", outside " + storedNumberText(range.low) + " to " +
                         storedNumberText(range.high) + "; it is read as " + storedNumberText(kept));
    value = kept;
  };
  std::apply([&](const auto&... ranges) { (one(ranges), ...); }, engine::RecordFields<T>::ranges());
}
