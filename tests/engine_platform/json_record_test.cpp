// JSON records: every field kind, member order, escaping, missing members, broken text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "engine/services/json_record.h"
#include "engine/base/log.h"

namespace {

// Turns records into JSON text and back, and checks what happens when the text is incomplete,
// mistyped or broken. A record type takes part by listing its fields in a RecordFields
// specialisation, and a type with its own form by a JsonValue specialisation; toJson and fromJson
// work from these. Reading starts from a new object and overwrites only members that are present
// and valid, so the defaults below are part of the expected results. A bad member costs that
// member and a warning, whereas broken text costs the whole record. The last test compares a
// separate flat reader with the JSON library.
enum class Kind { Boots = 0, Hair = 3, Luxury = 7 };

struct Inner {
  int key = 0;
  std::string name;
};

struct Sample {
  bool flag = false;
  int count = 1;  // a non-zero default, like a save record's matchday
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  engine::Color color = engine::Color(0, 0, 0, 0);
  Kind kind = Kind::Boots;
  Inner inner;
  std::vector<Inner> items;
  std::vector<float> values;
  // Left out of the field list below, so it shows that an unlisted field is neither written nor
  // read.
  int notStored = 42;
};

// A reference to a model, stored by its stable asset name.
struct ModelRef {
  std::string assetName;
  bool operator==(const ModelRef&) const = default;
};

// The defaults 1, 2 and 3 differ from each other and from zero, so a field that kept its own
// default can be told from one that was cleared or mixed up.
struct Narrow {
  int8_t small = 1;
  uint16_t unsignedShort = 2;
  uint32_t unsignedInt = 3;
};

struct Outfit {
  ModelRef hair;
  ModelRef body;
};

}  // namespace

// A specialisation has to stand in the template's own namespace or one around it, so the unnamed
// namespace is closed before this and opened again afterwards.
template <>
struct engine::JsonValue<ModelRef> {
  // Writes a bare string, not an object with an assetName member, so a reference takes one text
  // value in the record.
  static json::OrderedJson write(const ModelRef& ref) { return ref.assetName; }
  static bool read(const json::Json& j, ModelRef& ref, std::string_view member) {
    // The member name is passed on so that a value of the wrong type can be reported under the
    // name it has in the record.
    return json::readString(j, ref.assetName, member);
  }
};

template <>
struct engine::RecordFields<Narrow> {
  static constexpr auto list() {
    return std::make_tuple(field("small", &Narrow::small), field("unsignedShort", &Narrow::unsignedShort),
                           field("unsignedInt", &Narrow::unsignedInt));
  }
};

template <>
struct engine::RecordFields<Outfit> {
  // The stored names are given as text and need not match the C++ names, so renaming hair or body
  // leaves the JSON as it is, while changing these strings would orphan stored values.
  static constexpr auto list() { return std::make_tuple(field("pelo", &Outfit::hair), field("cuerpo", &Outfit::body)); }
};

template <>
struct engine::RecordFields<Inner> {
  static constexpr auto list() { return std::make_tuple(field("key", &Inner::key), field("name", &Inner::name)); }
};

template <>
struct engine::RecordFields<Sample> {
  // The order of this list is the order of the members in the text, which one test compares
  // character by character.
  static constexpr auto list() {
    return std::make_tuple(field("flag", &Sample::flag), field("count", &Sample::count), field("big", &Sample::big),
                           field("ratio", &Sample::ratio), field("precise", &Sample::precise),
                           field("text", &Sample::text), field("color", &Sample::color), field("kind", &Sample::kind),
                           field("inner", &Sample::inner), field("items", &Sample::items),
                           field("values", &Sample::values));
  }
};

namespace {

// Fills the fields with values that are easily lost: the lowest 64-bit integer, the smallest and
// largest floats, a negative zero, and a text with quotes, backslashes, control characters and
// multi-byte UTF-8. notStored gets 7 so that its return to 42 can be seen.
Sample filled() {
  Sample s;
  s.flag = true;
  s.count = -17;
  s.big = INT64_MIN;
  s.ratio = 0.1f;
  s.precise = 1.0 / 3.0;
  s.text = "Jos\xC3\xA9 \"El Ni\xC3\xB1o\" \\ back\\slash\ttab\nline \x01 \xF0\x9F\x98\x80";
  s.color = engine::Color(1.0f, 0.5f, 0.25f, 0.123456789f);
  s.kind = Kind::Luxury;
  s.inner = {5, "Botas"};
  s.items = {{1, "a"}, {2, "b"}};
  s.values = {1e-45f, 3.4028235e38f, -0.0f};
  s.notStored = 7;
  return s;
}

TEST(JsonRecord, EveryFieldKindRoundTrips) {
  const Sample s = filled();
  const auto back = engine::fromJson<Sample>(engine::toJson(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->flag, s.flag);
  EXPECT_EQ(back->count, s.count);
  EXPECT_EQ(back->big, s.big);
  // Bits are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
  EXPECT_EQ(std::bit_cast<uint32_t>(back->ratio), std::bit_cast<uint32_t>(s.ratio));
  EXPECT_EQ(back->precise, s.precise);
  EXPECT_EQ(back->text, s.text);
  EXPECT_EQ(back->color, s.color);
  EXPECT_EQ(back->kind, Kind::Luxury);
  EXPECT_EQ(back->inner.name, "Botas");
  ASSERT_EQ(back->items.size(), 2u);
  EXPECT_EQ(back->items[1].key, 2);
  ASSERT_EQ(back->values.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(back->values[i]), std::bit_cast<uint32_t>(s.values[i])) << i;
  EXPECT_EQ(back->notStored, 42);  // not listed, so not stored: a new object's value
}

TEST(JsonRecord, MembersInDeclarationOrderUnderTheirNames) {
  Sample s;
  s.color = engine::Color(1, 0, 0, 1);
  s.ratio = 2.5f;
  // Comparing the whole text fixes the order, the absence of blanks, enums as numbers and whole
  // floats without a decimal point.
  EXPECT_EQ(engine::toJson(s),
            "{\"flag\":false,\"count\":1,\"big\":0,\"ratio\":2.5,\"precise\":0,\"text\":\"\","
            "\"color\":{\"r\":1,\"g\":0,\"b\":0,\"a\":1},\"kind\":0,\"inner\":{\"key\":0,\"name\":\"\"},"
            "\"items\":[],\"values\":[]}");
}

TEST(JsonRecord, TextsAreEscaped) {
  Sample s;
  s.text = "a\"b\\c\n\x1F";
  const std::string json = engine::toJson(s);
  EXPECT_NE(json.find(R"("text":"a\"b\\c\n\u001f")"), std::string::npos) << json;
}

// Where the library's own dump would write another text ("1.0", "0.0001", "-0.0" for a float).
TEST(JsonText, NumbersInTheirShortestForm) {
  using engine::json::asShortestDouble;
  using engine::json::OrderedJson;
  // A float widened to double would print its rounding error: 0.1f would become
  // 0.10000000149011612. Choosing the double with the shortest text that still names the same
  // float gives 0.1. NaN and infinity have no JSON form and turn into null. The large integer is
  // -(2^53 + 1), which a double cannot hold, so it shows that integers do not pass through one.
  const OrderedJson numbers = {asShortestDouble(1.0f),
                               asShortestDouble(1e-4f),
                               asShortestDouble(1.5e15f),
                               asShortestDouble(-0.0f),
                               asShortestDouble(0.1f),
                               asShortestDouble(1.0f / 3),
                               asShortestDouble(NAN),
                               asShortestDouble(INFINITY),
                               0.1,
                               1.0 / 3,
                               int64_t{-9007199254740993},
                               true};
  EXPECT_EQ(engine::json::compactText(numbers),
            "[1,1e-04,1.5e+15,-0.0,0.1,0.33333334,null,null,0.1,0.3333333333333333,-9007199254740993,true]");
}

TEST(JsonRecord, InvalidUtf8InATextIsReplacedNotFatal) {
  Sample s;
  // The byte 0xFF never occurs in valid UTF-8. Writing replaces it with U+FFFD, the three bytes
  // expected below, and keeps the rest of the text; reading such a byte is treated as broken text
  // instead.
  s.text = "ok\xFF";
  const auto back = engine::fromJson<Sample>(engine::toJson(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "ok\xEF\xBF\xBD");
}

TEST(JsonRecord, FloatsReadBackBitForBit) {
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937 random(1234);
  std::uniform_int_distribution<uint32_t> bits;
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    const float f = std::bit_cast<float>(bits(random));
    // Infinity and NaN are written as null and cannot come back. One bit pattern in 256 is of this
    // sort, about 78 of 20,000, so the final count stays well above 19,000.
    if (!std::isfinite(f)) continue;
    Sample s;
    s.ratio = f;
    const auto back = engine::fromJson<Sample>(engine::toJson(s));
    ASSERT_TRUE(back);
    ASSERT_EQ(std::bit_cast<uint32_t>(back->ratio), std::bit_cast<uint32_t>(f)) << engine::toJson(s);
    ++checked;
  }
  EXPECT_GT(checked, 19000);
}

TEST(JsonRecord, MissingMembersKeepTheNewObjectsValues) {
  // Defaults apply inside nested values too: inner keeps its key, and the colour takes only r from
  // the text while g, b and a stay at the 0 that Sample gives them.
  const auto back = engine::fromJson<Sample>(R"({"flag":true,"inner":{"name":"x"},"color":{"r":1}})");
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->flag);
  EXPECT_EQ(back->count, 1);
  EXPECT_EQ(back->inner.key, 0);
  EXPECT_EQ(back->inner.name, "x");
  EXPECT_EQ(back->color, engine::Color(1, 0, 0, 0));
  EXPECT_TRUE(back->items.empty());
}

TEST(JsonRecord, UnknownMembersAreIgnored) {
  engine::LogCapture log;
  const auto back = engine::fromJson<Sample>(R"({"count":5,"somethingElse":[1,2]})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count, 5);
  // An unknown member causes no warning, unlike a known member with a value of the wrong type.
  EXPECT_TRUE(log.lines().empty());
}

// member holds the name with its quotes, as the warning must show it, so a mere mention of the
// word elsewhere does not match.
struct WrongType {
  const char* json;
  const char* member;
};

class JsonRecordWrongType : public testing::TestWithParam<WrongType> {};

TEST_P(JsonRecordWrongType, KeepsTheDefaultAndWarns) {
  engine::LogCapture log;
  const auto back = engine::fromJson<Sample>(GetParam().json);
  // One bad member does not cost the record: it is still returned, with that member at its
  // default.
  ASSERT_TRUE(back);
  const Sample fresh;
  EXPECT_EQ(back->count, fresh.count);
  EXPECT_EQ(back->flag, fresh.flag);
  EXPECT_EQ(back->ratio, fresh.ratio);
  EXPECT_EQ(back->text, fresh.text);
  EXPECT_EQ(back->kind, fresh.kind);
  EXPECT_TRUE(back->items.empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, GetParam().member));
}

// Some values have the right type but do not fit: 2147483648 is one above the largest int, 1.5 is
// not whole, and 1e39 is beyond the largest float. No conversion takes place between texts and
// numbers or between numbers and flags.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonRecordWrongType,
    testing::Values(WrongType{R"({"count":"5"})", "\"count\""}, WrongType{R"({"count":2147483648})", "\"count\""},
                    WrongType{R"({"count":1.5})", "\"count\""}, WrongType{R"({"flag":1})", "\"flag\""},
                    WrongType{R"({"ratio":null})", "\"ratio\""}, WrongType{R"({"ratio":1e39})", "\"ratio\""},
                    WrongType{R"({"text":5})", "\"text\""}, WrongType{R"({"kind":99999999999})", "\"kind\""},
                    WrongType{R"({"items":{"key":1}})", "\"items\""}, WrongType{R"({"inner":[]})", "\"inner\""}));

TEST(JsonRecord, WholeNumbersWrittenAsFloatsReadAsIntegers) {
  // 3.0 is taken for an integer because it is whole, where 1.5 is refused. The last number has
  // more digits than a double holds, so it must be read as an integer directly.
  const auto back = engine::fromJson<Sample>(R"({"count":3.0,"ratio":2,"big":-9007199254740993})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count, 3);
  EXPECT_EQ(back->ratio, 2.0f);
  EXPECT_EQ(back->big, -9007199254740993);
}

TEST(JsonRecord, IntegersAreCheckedAgainstTheirFieldsWidth) {
  engine::LogCapture log;
  // These are the exact limits of each type, and they must pass without a warning.
  const auto inRange = engine::fromJson<Narrow>(R"({"small":-128,"unsignedShort":65535,"unsignedInt":4294967295})");
  ASSERT_TRUE(inRange);
  EXPECT_EQ(inRange->small, -128);
  EXPECT_EQ(inRange->unsignedShort, 65535);
  EXPECT_EQ(inRange->unsignedInt, 4294967295u);
  EXPECT_TRUE(log.lines().empty());
  // Each value lies one step outside its type. A plain cast would wrap them to -128, 65535 and 0;
  // instead each field keeps its default and logs one warning.
  const auto outOfRange = engine::fromJson<Narrow>(R"({"small":128,"unsignedShort":-1,"unsignedInt":4294967296})");
  ASSERT_TRUE(outOfRange);
  EXPECT_EQ(outOfRange->small, 1);
  EXPECT_EQ(outOfRange->unsignedShort, 2);
  EXPECT_EQ(outOfRange->unsignedInt, 3u);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(JsonRecord, OtherTypesTakePartThroughTheirOwnJsonValue) {
  // The second reference is left empty, and it is still written as an empty text rather than left
  // out.
  const Outfit outfit{{"Pelos/Pelo3"}, {}};
  const std::string json = engine::toJson(outfit);
  EXPECT_EQ(json, R"({"pelo":"Pelos/Pelo3","cuerpo":""})");
  const auto back = engine::fromJson<Outfit>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hair, outfit.hair);
  EXPECT_TRUE(back->body.assetName.empty());
}

TEST(JsonRecord, EmptyTextIsNoRecordWithoutAWarning) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::fromJson<Sample>(""));
  // No text at all counts as nothing stored yet, so it is silent; a single blank is among the
  // broken texts below.
  EXPECT_TRUE(log.lines().empty());
}

class JsonRecordBrokenText : public testing::TestWithParam<std::string> {};

TEST_P(JsonRecordBrokenText, IsNoRecordAndAWarning) {
  engine::LogCapture log;
  // The second argument names the record in the warning, so the log tells which stored text could
  // not be read.
  EXPECT_FALSE(engine::fromJson<Sample>(GetParam(), "GamePersistentData"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "GamePersistentData"));
}

// Besides broken syntax this has valid JSON that is no record: other top-level values, an empty
// object, and an object without a known member. The text with a zero byte is given its length, as
// it would otherwise end at that byte. The 100,000 nested brackets must be refused without
// exhausting the stack, which a reader calling itself per level could do.
INSTANTIATE_TEST_SUITE_P(Texts, JsonRecordBrokenText,
                         testing::Values("{", "{\"count\":}", "not json", "{\"count\":1}}", "[1,2]", "5", "\"text\"",
                                         "null", " ", "{\"text\":\"\xFF\"}", std::string("{\"a\":1}\0x", 9),
                                         std::string(100000, '[') + std::string(100000, ']'), "{}", R"({"unknown":1})",
                                         [] {
                                           std::string deep;
                                           // Nests objects instead of arrays, since a reader may
                                           // handle the two by different paths.
                                           for (int i = 0; i < 100000; ++i) deep += R"({"a":)";
                                           return deep + "1" + std::string(100000, '}');
                                         }()));

// The flat reader takes only what the library reads, and reads it as the library does: each
// text either gives no flat object, or the members the library's document holds, value for
// value and type for type (the last of two members of one name).
TEST(JsonFlatObject, ReadsWhatTheLibraryReadsOrLeavesItToTheLibrary) {
  using engine::json::Json;
  // Mixes plain objects with number limits, malformed numbers, duplicate names, escapes, invalid
  // UTF-8, nesting and cut-off text. The table does not say which ones the flat reader takes, so
  // it may take more or fewer later without a change here.
  const std::string texts[] = {
      R"({"key":7,"name":"Real Club","ok":true,"no":false,"none":null,"ratio":0.25})",
      " \t\n{ \"a\" : -3 , \"b\":1e-4,\"c\":1.5E+15 }\r\n",
      R"({})",
      R"({"n":-0,"z":-0.0,"zero":0,"e":0e0})",
      R"({"max":18446744073709551615,"min":-9223372036854775808})",
      R"({"over":18446744073709551616})",
      R"({"under":-9223372036854775809})",
      R"({"huge":1e400})",
      R"({"tiny":1e-400})",
      R"({"lead":01})",
      R"({"dot":1.})",
      R"({"exp":1e})",
      R"({"plus":+1})",
      R"({"neg":-})",
      R"({"a":1,"a":2})",
      "{\"name\":\"Atl\xC3\xA9tico M\xC3\xBCnchen \xE5\x8C\x97 \xF0\x9F\x98\x80\"}",
      R"({"esc":"a\"b"})",
      R"({"esc":"a\\b"})",
      R"({"u":"\u00e9"})",
      "{\"bad\":\"\xFF\"}",
      "{\"cut\":\"\xC3\"}",
      "{\"over\":\"\xC0\xAF\"}",
      "{\"surrogate\":\"\xED\xA0\x80\"}",
      "{\"nonchar\":\"\xEF\xBF\xBE\"}",
      "{\"ctl\":\"a\x01\"}",
      "{\"del\":\"a\x7F\"}",
      R"({"inner":{"key":1}})",
      R"({"list":[1,2]})",
      R"({"a":1}x)",
      R"({"a":1,})",
      R"({"a" 1})",
      R"({a:1})",
      R"({"a":tru})",
      R"({"a":nul})",
      std::string("{\"a\":\"x\0y\"}", 11),
      R"([1])",
      R"("text")",
      "",
      "{",
  };
  for (const std::string& text : texts) {
    const std::optional<engine::json::FlatObject> flat = engine::json::parseFlatObject(text);
    // Giving no flat object is allowed for any of these texts; only an accepted one has to match
    // the library.
    if (!flat) continue;
    // The last argument turns exceptions off, so broken text gives a discarded value that is not
    // an object. If the flat reader accepted such a text, the next line fails.
    const Json library = Json::parse(text, nullptr, false);
    ASSERT_TRUE(library.is_object()) << text;
    size_t names = 0;
    for (const auto& [name, value] : library.items()) {
      ++names;
      // The library keeps the last of two equal names, so for {"a":1,"a":2} find() has to return
      // 2.
      const Json* found = flat->find(name);
      ASSERT_NE(found, nullptr) << text << ": " << name;
      // The type is compared apart from the text because the library keeps signed, unsigned and
      // floating numbers as separate types, and equal digits could hide a difference.
      EXPECT_EQ(found->type(), value.type()) << text << ": " << name;
      EXPECT_EQ(found->dump(), value.dump()) << text << ": " << name;
    }
    // Counts a member only if no later one has its name, so two members called "a" count once.
    // Matching this with the library's count catches a flat member that the library does not have,
    // which the loop above would not notice.
    size_t distinct = 0;
    for (size_t i = 0; i < flat->members.size(); ++i) {
      bool later = false;
      for (size_t j = i + 1; j < flat->members.size(); ++j)
        later = later || flat->members[j].first == flat->members[i].first;
      distinct += later ? 0 : 1;
    }
    EXPECT_EQ(distinct, names) << text;
  }
  // The plain forms a save writes are read flat, not left to the library.
  for (const char* plain : {R"({"key":7,"name":"Real Club"})",
                            "{\"name\":\"Espa\xC3\xB1"
                            "a\"}",
                            R"({"a":-1.5e-7})"})
    EXPECT_TRUE(engine::json::parseFlatObject(plain)) << plain;
}

}  // namespace
