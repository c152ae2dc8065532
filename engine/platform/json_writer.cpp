/*
 * Builds JSON text front to back in one string, with no document in between. Values and opening
 * brackets first call separate, which decides on the comma from a stack with one flag per open
 * object or array. Calls must nest: every begin needs its matching end, and inside an object a key
 * comes before each value.
 */
#include "engine/platform/json_writer.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
template <class Number>
void appendShortest(std::string& out, Number v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, result.ptr);
}
}  // namespace

void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
  }
}

void JsonWriter::beginObject() {
  separate();
  out_ += '{';
  empty_.push_back(true);
}

void JsonWriter::endObject() {
  out_ += '}';
  empty_.pop_back();
}

void JsonWriter::beginArray() {
  separate();
  out_ += '[';
  empty_.push_back(true);
}

void JsonWriter::endArray() {
  out_ += ']';
  empty_.pop_back();
}

void JsonWriter::key(std::string_view name) {
  // The name is written as a text value, which brings its comma and escaping; the flag set
  // afterwards spares the member's value a comma after the colon.
  value(name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::value(bool v) {
  separate();
  out_ += v ? "true" : "false";
}

void JsonWriter::value(int64_t v) {
  separate();
  out_ += std::to_string(v);
}

void JsonWriter::value(double v) {
  separate();
  appendShortest(out_, v);
}

void JsonWriter::value(float v) {
  separate();
  appendShortest(out_, v);
}

void JsonWriter::value(std::string_view v) {
  separate();
  // The library's escaping is complete (quotes, backslashes, control characters) and
  // keeps valid UTF-8 as it is.
  out_ += nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
