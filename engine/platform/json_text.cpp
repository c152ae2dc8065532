/*
 * Walks an ordered JSON tree recursively and appends its compact text to one string. Containers,
 * numbers and booleans are written here, while names, strings and null go through the library's
 * dump. asShortestDouble prepares a float beforehand, so that the number written later is the
 * float's own short decimal.
 */
#include "engine/platform/json_text.h"

#include <charconv>
#include <cmath>

namespace engine::json {

namespace {
void appendShortest(std::string& out, double v) {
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
template <class Integer>
void appendInteger(std::string& out, Integer v) {
  // Room for the longest 64-bit value, the 20 characters of -9223372036854775808.
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, written.ptr);
}

void appendLibraryText(std::string& out, const OrderedJson& leaf) {
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
  out += leaf.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

void append(std::string& out, const OrderedJson& j) {
  switch (j.type()) {
    case OrderedJson::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : j.get_ref<const OrderedJson::object_t&>()) {
        if (!first) out += ',';
        first = false;
        appendLibraryText(out, name);
        out += ':';
        append(out, member);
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
        append(out, element);
      }
      out += ']';
      break;
    }
    case OrderedJson::value_t::number_float: appendShortest(out, j.get<double>()); break;
    case OrderedJson::value_t::number_integer: appendInteger(out, j.get<int64_t>()); break;
    case OrderedJson::value_t::number_unsigned: appendInteger(out, j.get<uint64_t>()); break;
    case OrderedJson::value_t::boolean: out += j.get<bool>() ? "true" : "false"; break;
    default: appendLibraryText(out, j);  // texts and null
  }
}
}  // namespace

// Goes through decimal text: 0.1f widened directly is 0.10000000149011612, but its text 0.1 parses
// to the double 0.1, which appendShortest prints as 0.1.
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
  append(out, document);
  return out;
}

}  // namespace engine::json
