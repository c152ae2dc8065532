#pragma once
// JSON records: a plain struct is written as one object, one member per listed field, in
// the order of the list, under the field's own name. The list is declared once per type:
//
//   template <> struct engine::RecordFields<TeamsInfo> {
//     static constexpr auto list() {
//       return std::make_tuple(engine::field("key", &TeamsInfo::key), ...);
//     }
//   };
//
// A field left out of the list is not stored. Reading builds a new object: members that
// are present set their fields, missing ones keep the new object's values, and a member of
// the wrong type keeps it too, with a warning. Empty text is no record; text that is not a
// JSON object is no record and logs a warning.
//
// Field kinds: bool, integers, enums (as their integer), float (read back bit for bit),
// double, std::string, engine::Color (members r, g, b, a), records, and std::vector of any
// of these. Other types take part by specialising engine::JsonValue<T> with
//   static json::OrderedJson write(const T&);
//   static bool read(const json::Json&, T&, std::string_view member);
// (an asset reference, for instance, is written as its stable asset name).
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/json_reading.h"
#include "engine/platform/json_text.h"

namespace engine {

template <class T>
struct RecordFields;

template <class Owner, class Member>
struct Field {
  std::string_view name;
  Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <class T>
concept Record = requires { RecordFields<T>::list(); };

template <class T, class Enable = void>
struct JsonValue;

template <>
struct JsonValue<bool> {
  static json::OrderedJson write(bool v) { return v; }
  static bool read(const json::Json& j, bool& v, std::string_view m) { return json::readBool(j, v, m); }
};

// Integers of any width, checked against the width when read; enums as their integer.
template <class T>
struct JsonValue<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  using Integer = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  static_assert(sizeof(Integer) < 8 || std::is_signed_v<Integer>, "unsigned 64-bit fields are not supported");
  static json::OrderedJson write(T v) { return static_cast<int64_t>(v); }
  static bool read(const json::Json& j, T& v, std::string_view m) {
    int64_t value = 0;
    constexpr int64_t low = std::numeric_limits<Integer>::min();
    constexpr int64_t high = static_cast<int64_t>(std::numeric_limits<Integer>::max());
    if (!json::readInteger(j, low, high, value, m)) return false;
    v = static_cast<T>(value);
    return true;
  }
};

template <>
struct JsonValue<float> {
  static json::OrderedJson write(float v) { return json::asShortestDouble(v); }
  static bool read(const json::Json& j, float& v, std::string_view m) { return json::readFloat(j, v, m); }
};

template <>
struct JsonValue<double> {
  static json::OrderedJson write(double v) { return v; }
  static bool read(const json::Json& j, double& v, std::string_view m) {
    return json::readDouble(j, v, m);
  }
};

template <>
struct JsonValue<std::string> {
  static json::OrderedJson write(const std::string& v) { return v; }
  static bool read(const json::Json& j, std::string& v, std::string_view m) {
    return json::readString(j, v, m);
  }
};

// Adds the listed fields of a record to an object, and reads them back.
template <Record T>
void writeFields(json::OrderedJson& object, const T& record) {
  const auto one = [&](const auto& f) {
    using Member = std::remove_cvref_t<decltype(record.*(f.member))>;
    object.emplace(f.name, JsonValue<Member>::write(record.*(f.member)));
  };
  std::apply([&](const auto&... fields) { (one(fields), ...); }, RecordFields<T>::list());
}

template <Record T>
void readFields(const json::Json& object, T& record) {
  const auto one = [&](const auto& f) {
    const auto found = object.find(f.name);
    if (found == object.end()) return;
    using Member = std::remove_cvref_t<decltype(record.*(f.member))>;
    JsonValue<Member>::read(*found, record.*(f.member), f.name);
  };
  std::apply([&](const auto&... fields) { (one(fields), ...); }, RecordFields<T>::list());
}

template <Record T>
struct JsonValue<T> {
  static json::OrderedJson write(const T& v) {
    json::OrderedJson object = json::OrderedJson::object();
    writeFields(object, v);
    return object;
  }
  static bool read(const json::Json& j, T& v, std::string_view m) {
    if (!j.is_object()) {
      json::warnWrongType(m, "an object");
      return false;
    }
    readFields(j, v);
    return true;
  }
};

template <>
struct RecordFields<Color> {
  static constexpr auto list() {
    return std::make_tuple(field("r", &Color::r), field("g", &Color::g), field("b", &Color::b), field("a", &Color::a));
  }
};

template <class T>
struct JsonValue<std::vector<T>> {
  static json::OrderedJson write(const std::vector<T>& list) {
    json::OrderedJson array = json::OrderedJson::array();
    for (const T& item : list) array.push_back(JsonValue<T>::write(item));
    return array;
  }
  // Elements start as new objects; one of the wrong type stays new.
  static bool read(const json::Json& j, std::vector<T>& list, std::string_view m) {
    if (!j.is_array()) {
      json::warnWrongType(m, "a list");
      return false;
    }
    std::vector<T> items(j.size());
    for (size_t i = 0; i < items.size(); ++i) JsonValue<T>::read(j[i], items[i], m);
    list = std::move(items);
    return true;
  }
};

template <Record T>
std::string toJson(const T& record) {
  return json::compactText(JsonValue<T>::write(record));
}

// `recordName` only names the record in warnings.
template <Record T>
std::optional<T> fromJson(std::string_view text, std::string_view recordName = "record") {
  if (text.empty()) return std::nullopt;
  const std::optional<json::Json> object = json::parseObject(text, recordName);
  if (!object) return std::nullopt;
  T record{};
  readFields(*object, record);
  return record;
}

}  // namespace engine
