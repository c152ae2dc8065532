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
// JSON object, or an object with none of the listed members, is no record and logs a warning.
//
// Field kinds: bool, integers, enums (as their integer), float (read back bit for bit),
// double, std::string, engine::Color (members r, g, b, a), records, and std::vector of any
// of these. Other types take part by specialising engine::JsonValue<T> with
//   static json::OrderedJson write(const T&);
//   static bool read(const json::Json&, T&, std::string_view member);
// (an asset reference, for instance, is written as its stable asset name). The kinds above
// append their text straight (`append`), without building a document: a save writes hundreds
// of records. A flat record (no member an object or a list) is read without the library's
// document too (json_reading.h).
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/services/json_reading.h"
#include "engine/services/json_text.h"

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
concept Record = requires {
  RecordFields<T>::list();
};

template <class T, class Enable = void>
struct JsonValue;

template <>
struct JsonValue<bool> {
  static void append(std::string& out, bool v) { out += v ? "true" : "false"; }
  static bool read(const json::Json& j, bool& v, std::string_view m) { return json::readBool(j, v, m); }
};

// Integers of any width, checked against the width when read; enums as their integer.
template <class T>
struct JsonValue<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  static_assert(sizeof(Integer) < 8 || std::is_signed_v<Integer>, "unsigned 64-bit fields are not supported");
  static void append(std::string& out, T v) { json::appendInteger(out, static_cast<int64_t>(v)); }
  static bool read(const json::Json& j, T& v, std::string_view m) {
    int64_t value = 0;
    // A signed 8-bit field's lowest value is meant negative.
    constexpr int64_t low = std::numeric_limits<Integer>::min();  // NOLINT(bugprone-signed-char-misuse)
    constexpr int64_t high = static_cast<int64_t>(std::numeric_limits<Integer>::max());
    if (!json::readInteger(j, low, high, value, m)) return false;
    v = static_cast<T>(value);
    return true;
  }
};

template <>
struct JsonValue<float> {
  static void append(std::string& out, float v) { json::appendNumber(out, json::asShortestDouble(v)); }
  static bool read(const json::Json& j, float& v, std::string_view m) { return json::readFloat(j, v, m); }
};

template <>
struct JsonValue<double> {
  static void append(std::string& out, double v) { json::appendNumber(out, v); }
  static bool read(const json::Json& j, double& v, std::string_view m) { return json::readDouble(j, v, m); }
};

template <>
struct JsonValue<std::string> {
  static void append(std::string& out, const std::string& v) { json::appendText(out, v); }
  static bool read(const json::Json& j, std::string& v, std::string_view m) { return json::readString(j, v, m); }
};

// The compact text of a value: straight for the kinds above, through the document its own
// JsonValue writes for any other type.
template <class T>
void appendJson(std::string& out, const T& v) {
  if constexpr (requires { JsonValue<T>::append(out, v); })
    JsonValue<T>::append(out, v);
  else
    json::appendCompactText(out, JsonValue<T>::write(v));
}

// Writes the listed fields of a record as an object, and reads them back from members found
// by name (`find` answers the member's value, or null).
template <Record T>
void appendFields(std::string& out, const T& record) {
  out += '{';
  bool first = true;
  const auto one = [&](const auto& f) {
    if (!first) out += ',';
    first = false;
    json::appendText(out, f.name);
    out += ':';
    appendJson(out, record.*(f.member));
  };
  std::apply([&](const auto&... fields) { (one(fields), ...); }, RecordFields<T>::list());
  out += '}';
}

// Both answer whether any listed member was there.
template <Record T, class Find>
bool readFieldsFound(const Find& find, T& record) {
  bool anyFound = false;
  const auto one = [&](const auto& f) {
    const json::Json* found = find(f.name);
    if (!found) return;
    anyFound = true;
    using Member = std::remove_cvref_t<decltype(record.*(f.member))>;
    JsonValue<Member>::read(*found, record.*(f.member), f.name);
  };
  std::apply([&](const auto&... fields) { (one(fields), ...); }, RecordFields<T>::list());
  return anyFound;
}

template <Record T>
bool readFields(const json::Json& object, T& record) {
  return readFieldsFound(
      [&](std::string_view name) -> const json::Json* {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
      },
      record);
}

template <Record T>
struct JsonValue<T> {
  static void append(std::string& out, const T& v) { appendFields(out, v); }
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
  static void append(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      appendJson(out, list[i]);
    }
    out += ']';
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
  std::string out;
  appendFields(out, record);
  return out;
}

// `recordName` only names the record in warnings.
template <Record T>
std::optional<T> fromJson(std::string_view text, std::string_view recordName = "record") {
  if (text.empty()) return std::nullopt;
  T record{};
  bool anyMember = false;
  if (const std::optional<json::FlatObject> flat = json::parseFlatObject(text)) {
    anyMember = readFieldsFound([&](std::string_view name) { return flat->find(name); }, record);
  } else {
    const std::optional<json::Json> object = json::parseObject(text, recordName);
    if (!object) return std::nullopt;
    anyMember = readFields(*object, record);
  }
  // The writer writes every member: an object with none of them is some other text.
  if (!anyMember) {
    json::warnNoRecord(recordName, "has none of the record's members");
    return std::nullopt;
  }
  return record;
}

}  // namespace engine
