#include "engine/services/json_reading.h"

#include <charconv>
#include <cmath>

#include "engine/services/json_text.h"
#include "engine/base/log.h"

namespace engine::json {

std::optional<Json> parseObject(std::string_view text, std::string_view recordName) {
  // The parser would stop at a NUL byte and take what came before it for the whole text.
  const bool hasNul = text.find('\0') != std::string_view::npos;
  Json parsed = hasNul ? Json(Json::value_t::discarded) : Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    warnNoRecord(recordName, "is not valid JSON");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    warnNoRecord(recordName, "is not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

namespace {

// A left-to-right reader of a flat object's text; any step that fails gives up the whole.
class FlatReader {
 public:
  explicit FlatReader(std::string_view text) : text_(text) {}

  std::optional<FlatObject> object() {
    FlatObject flat;
    skipSpace();
    if (!take('{')) return std::nullopt;
    skipSpace();
    if (take('}')) return finished(std::move(flat));
    flat.members.reserve(16);
    for (;;) {
      std::string_view name;
      Json value;
      skipSpace();
      if (!text(name)) return std::nullopt;
      skipSpace();
      if (!take(':')) return std::nullopt;
      skipSpace();
      if (!this->value(value)) return std::nullopt;
      flat.members.emplace_back(name, std::move(value));
      skipSpace();
      if (take('}')) return finished(std::move(flat));
      if (!take(',')) return std::nullopt;
    }
  }

 private:
  std::optional<FlatObject> finished(FlatObject flat) {
    skipSpace();
    if (at_ != text_.size()) return std::nullopt;
    return flat;
  }

  bool take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  void skipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  // A plain text (json_text.h): no escapes.
  bool text(std::string_view& out) {
    if (!take('"')) return false;
    const size_t end = text_.find('"', at_);
    if (end == std::string_view::npos) return false;
    out = text_.substr(at_, end - at_);
    at_ = end + 1;
    return isPlainText(out);
  }

  bool digits() {
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // JSON's number grammar; integers as unsigned or (negative) signed 64-bit values, others as
  // doubles, as the library keeps them.
  bool number(Json& out) {
    const size_t start = at_;
    const bool negative = take('-');
    if (take('0')) {
      if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return false;
    } else if (!digits()) {
      return false;
    }
    bool whole = true;
    if (take('.')) {
      whole = false;
      if (!digits()) return false;
    }
    if (take('e') || take('E')) {
      whole = false;
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    if (whole && negative) return parsed<int64_t>(first, last, out);
    if (whole) return parsed<uint64_t>(first, last, out);
    return parsed<double>(first, last, out);
  }

  // Out of range is given up: the library reads such integers as doubles.
  template <class Number>
  static bool parsed(const char* first, const char* last, Json& out) {
    Number n{};
    const auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last) return false;
    out = n;
    return true;
  }

  bool value(Json& out) {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '"': {
        std::string_view t;
        if (!text(t)) return false;
        out = std::string(t);
        return true;
      }
      case 't': out = true; return word("true");
      case 'f': out = false; return word("false");
      case 'n': out = nullptr; return word("null");
      default: return number(out);
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

const Json* FlatObject::find(std::string_view name) const {
  for (auto member = members.rbegin(); member != members.rend(); ++member)
    if (member->first == name) return &member->second;
  return nullptr;
}

std::optional<FlatObject> parseFlatObject(std::string_view text) { return FlatReader(text).object(); }

void warnWrongType(std::string_view member, std::string_view expected) {
  log::warning("json: member \"" + std::string(member) + "\" is not " + std::string(expected) +
               "; it keeps its default");
}

void warnNoRecord(std::string_view recordName, std::string_view why) {
  log::warning("json: the stored " + std::string(recordName) + " " + std::string(why) + "; read as no record");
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
