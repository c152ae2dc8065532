#pragma once
// The ranges the career's stored numbers keep. A value read from the store outside its
// range (another version, a damaged file, a hand edit) is read as the nearest value inside
// it, with a log line, so that no later sum or product of the game overflows: energy and
// statistics gain points, ages give the season, the recharge reductions are summed into a
// period, salaries are multiplied. A text the player types is read cut to the characters its
// input field takes, with a log line, so that no stored text of any length reaches the screen.
// Each record lists its ranges and caps beside its stored members (save_records.h) as
// `static constexpr auto ranges()`.
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/extensions/string_extensions.h"
#include "engine/base/log.h"
#include "engine/services/json_record.h"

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

template <class Owner>
struct StoredTextCap {
  std::string_view name;
  std::string Owner::*member;
  size_t characters;
};

template <class Owner>
constexpr StoredTextCap<Owner> storedTextCap(std::string_view name, std::string Owner::*member, size_t characters) {
  return {name, member, characters};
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

// Cuts a listed text longer than its cap.
template <class Owner>
void KeepInCap(Owner& record, const StoredTextCap<Owner>& cap, std::string_view key) {
  std::string& text = record.*(cap.member);
  std::string kept = Extensions::System::String::StringExtensions::Truncate(text, static_cast<int>(cap.characters));
  if (kept.size() == text.size()) return;
  engine::log::warning("stored '" + std::string(key) + "' has a " + std::string(cap.name) + " longer than " +
                       std::to_string(cap.characters) + " characters; it is read as its first " +
                       std::to_string(cap.characters));
  text = std::move(kept);
}

// Brings every listed member of a record read under `key` into its range or cap.
template <class T>
void KeepInRange(T& record, std::string_view key) {
  const auto one = [&](const auto& range) {
    if constexpr (requires { range.characters; }) {
      KeepInCap(record, range, key);
    } else {
      auto& value = record.*(range.member);
      // A float that is not a number goes to the low end.
      const auto kept = !(value >= range.low) ? range.low : (value > range.high ? range.high : value);
      if (kept == value) return;
      engine::log::warning("stored '" + std::string(key) + "' has " + std::string(range.name) + " " +
                           storedNumberText(value) + ", outside " + storedNumberText(range.low) + " to " +
                           storedNumberText(range.high) + "; it is read as " + storedNumberText(kept));
      value = kept;
    }
  };
  std::apply([&](const auto&... ranges) { (one(ranges), ...); }, engine::RecordFields<T>::ranges());
}
