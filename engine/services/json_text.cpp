/*
 * Turns JSON values into compact text by appending to a string the caller owns. appendCompactText
 * walks a document recursively and hands numbers and strings to the same append functions that
 * record writers call directly, so both routes give the same text. Strings that isPlainText
 * accepts are copied between quotes; the rest go through the library's dump.
 */
#include "engine/services/json_text.h"

#include <charconv>
#include <cmath>

#include "engine/text/utf8.h"

namespace engine::json {

namespace {
template <class Integer>
void appendDigits(std::string& out, Integer v) {
  // The longest 64-bit integers take 20 characters, as -9223372036854775808 does, so 24 are enough
  // and the result needs no error check.
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, written.ptr);
}

// The replace handler matters: the library's default one throws on invalid UTF-8.
void appendLibraryText(std::string& out, const OrderedJson& leaf) {
  out += leaf.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}
}  // namespace

void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char digits[64];
  const auto written = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, written.ptr);
}

// Integers as the library writes them, without the cost of a dump for each.
void appendInteger(std::string& out, int64_t v) { appendDigits(out, v); }

// The flat reader relies on this too: it ends a text at the first quote, so refusing the backslash
// here keeps an escaped quote from cutting a text short.
bool isPlainText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const Utf8Char character = decodeUtf8(text, at);
      if (!character.valid) return false;
      // Steps over the whole sequence, so its continuation bytes are not decoded as characters of
      // their own.
      at += character.length;
      continue;
    }
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    ++at;
  }
  return true;
}

void appendText(std::string& out, std::string_view text) {
  // Anything but plain text takes the library's escaping and its replacement of invalid UTF-8.
  if (!isPlainText(text)) {
    appendLibraryText(out, OrderedJson(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void appendCompactText(std::string& out, const OrderedJson& j) {
  switch (j.type()) {
    case OrderedJson::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : j.get_ref<const OrderedJson::object_t&>()) {
        if (!first) out += ',';
        first = false;
        appendText(out, name);
        out += ':';
        appendCompactText(out, member);
      }
      out += '}';
      break;
    }
    case OrderedJson::value_t::array: {
      out += '[';
      bool first = true;
      for (const OrderedJson& element : j) {
        if (!first) out += ',';
        first = false;
        appendCompactText(out, element);
      }
      out += ']';
      break;
    }
    case OrderedJson::value_t::number_float: appendNumber(out, j.get<double>()); break;
    case OrderedJson::value_t::number_integer: appendInteger(out, j.get<int64_t>()); break;
    case OrderedJson::value_t::number_unsigned: appendDigits(out, j.get<uint64_t>()); break;
    case OrderedJson::value_t::boolean: out += j.get<bool>() ? "true" : "false"; break;
    case OrderedJson::value_t::string: appendText(out, j.get_ref<const std::string&>()); break;
    default: appendLibraryText(out, j);  // null
  }
}

// Goes through decimal text because plain widening keeps the float's binary error: 0.1f would
// become 0.10000000149011612, while its text 0.1 reads as the double 0.1.
double asShortestDouble(float f) {
  if (!std::isfinite(f)) return f;
  char digits[64];
  const auto written = std::to_chars(digits, digits + sizeof digits, f);
  double d = 0;
  std::from_chars(digits, written.ptr, d);
  return d;
}

std::string compactText(const OrderedJson& document) {
  std::string out;
  appendCompactText(out, document);
  return out;
}

}  // namespace engine::json
