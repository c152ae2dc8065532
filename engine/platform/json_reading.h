#pragma once
// Reading members, for json_record.h and for the JsonValue of other types: each takes the
// member's JSON value and, when it has the right type and range, stores it; otherwise it
// leaves the target as it was and logs a warning naming the member.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// Parsed text is the library's plain JSON, whose members are found by name in a map.
using Json = nlohmann::json;

// Parsed text, or nothing (with a warning) when it is not a JSON object.
std::optional<Json> parseObject(std::string_view text, std::string_view recordName);
void warnWrongType(std::string_view member, std::string_view expected);

bool readBool(const Json& j, bool& target, std::string_view member);
bool readInteger(const Json& j, int64_t low, int64_t high, int64_t& target, std::string_view member);
bool readDouble(const Json& j, double& target, std::string_view member);
// The float whose shortest text the writer wrote, bit for bit.
bool readFloat(const Json& j, float& target, std::string_view member);
bool readString(const Json& j, std::string& target, std::string_view member);

}  // namespace engine::json
