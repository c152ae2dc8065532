#pragma once
// Reading members, for json_record.h and for the JsonValue of other types: each takes the
// member's JSON value and, when it has the right type and range, stores it; otherwise it
// leaves the target as it was and logs a warning naming the member.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

// Parsed text is the library's plain JSON, whose members are found by name in a map.
using Json = nlohmann::json;

// Parsed text, or nothing (with a warning) when it is not a JSON object.
std::optional<Json> parseObject(std::string_view text, std::string_view recordName);

// The members of an object whose values are all numbers, texts, booleans or null, in text
// order, read as the library reads them; names are views into the text parsed.
struct FlatObject {
  std::vector<std::pair<std::string_view, Json>> members;
  // The value of the last member so named (the library keeps the last), or null.
  const Json* find(std::string_view name) const;
};
// A flat object, or nothing when the text is not plainly one: a value that is an object or
// a list, an escape or a byte outside printable ASCII in a text, a number the library reads
// beyond 64 bits, or any text that is not valid JSON. Nothing is logged: such text is left to
// parseObject. A save's records are flat, and this reads them several times faster.
std::optional<FlatObject> parseFlatObject(std::string_view text);
void warnWrongType(std::string_view member, std::string_view expected);
// "the stored <recordName> <why>; read as no record".
void warnNoRecord(std::string_view recordName, std::string_view why);

bool readBool(const Json& j, bool& target, std::string_view member);
bool readInteger(const Json& j, int64_t low, int64_t high, int64_t& target, std::string_view member);
bool readDouble(const Json& j, double& target, std::string_view member);
// The float whose shortest text the writer wrote, bit for bit.
bool readFloat(const Json& j, float& target, std::string_view member);
bool readString(const Json& j, std::string& target, std::string_view member);

}  // namespace engine::json
