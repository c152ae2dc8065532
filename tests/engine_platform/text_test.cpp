// Upper-casing, composite formats and number patterns.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/log.h"
#include "engine/text/number_format.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"

namespace {

// Runs tables of inputs and expected results through upper-casing, composite formats and number
// patterns. Each table row is a small struct handed to a parameterized fixture, whose one test
// body runs once per row, so a new case is normally just a new row. The composite format tests
// also capture the log, because a placeholder that cannot be filled must stay in the text and give
// a warning. Plain tests after the tables cover single characters, argument conversion and number
// types.
struct UpperCase {
  const char* text;
  const char* upper;
};

class UpperCasing : public testing::TestWithParam<UpperCase> {};

TEST_P(UpperCasing, OneCharacterToOneOrItsFullExpansion) {
  EXPECT_EQ(engine::toUpper(GetParam().text), GetParam().upper);
}

// Some characters stay as they are: "ĸ" has no capital, and "ŉ" and "ΐ" are kept although
// Unicode's full mapping would expand them. The malformed UTF-8 covers a byte that is never valid
// (FF), a sequence cut off at the end (C3), overlong forms (C0 AF, F0 8F BF BF), a surrogate (ED
// A0 80) and a value above U+10FFFF (F4 90 80 80).
INSTANTIATE_TEST_SUITE_P(
    Texts, UpperCasing,
    testing::Values(UpperCase{"", ""}, UpperCase{"gol!", "GOL!"}, UpperCase{"José Núñez", "JOSÉ NÚÑEZ"},
                    UpperCase{"müller ürün", "MÜLLER ÜRÜN"},
                    UpperCase{"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
                    UpperCase{"÷ ×", "÷ ×"}, UpperCase{"ÿ", "Ÿ"}, UpperCase{"āčęğįłńőœšűž", "ĀČĘĞĮŁŃŐŒŠŰŽ"},
                    UpperCase{"ĺľŀňŉĸ", "ĹĽĿŇŉĸ"}, UpperCase{"ı ſ", "I S"}, UpperCase{"ŋŷźżž", "ŊŶŹŻŽ"},
                    UpperCase{"ΆΈ άέήίόύώ ας", "ΆΈ ΆΈΉΊΌΎΏ ΑΣ"}, UpperCase{"ёжик", "ЁЖИК"},
                    UpperCase{"emoji \xF0\x9F\x98\x80 ok", "EMOJI \xF0\x9F\x98\x80 OK"},
                    // Scripts beyond Latin-1 and Cyrillic, by the simple mapping.
                    UpperCase{"șțăâî Ștefan Țiriac", "ȘȚĂÂÎ ȘTEFAN ȚIRIAC"},
                    UpperCase{"Οδυσσέας άέήίόύώ ς ΐ", "ΟΔΥΣΣΈΑΣ ΆΈΉΊΌΎΏ Σ ΐ"},
                    UpperCase{"Nguyễn ạảấầẩẫậ ơư ự", "NGUYỄN ẠẢẤẦẨẪẬ ƠƯ Ự"},
                    UpperCase{"Հայաստան ǆ \xF0\x90\x90\xA8", "ՀԱՅԱՍՏԱՆ Ǆ \xF0\x90\x90\x80"},
                    // Invalid bytes pass through untouched, the rest is still upper-cased.
                    UpperCase{"a\xFFz", "A\xFFZ"}, UpperCase{"b\xC3", "B\xC3"}, UpperCase{"\xC0\xAFx", "\xC0\xAFX"},
                    UpperCase{"\xED\xA0\x80q", "\xED\xA0\x80Q"},
                    UpperCase{"\xF4\x90\x80\x80r\xF0\x8F\xBF\xBFs", "\xF4\x90\x80\x80R\xF0\x8F\xBF\xBFS"}));

// German texts as the game upper-cases them: "ß" becomes "SS" as the full mapping has it,
// the capital "ẞ" stays, and so does a lone "ß" where only one character fits.
INSTANTIATE_TEST_SUITE_P(German, UpperCasing,
                         testing::Values(UpperCase{"Wie heißt du?", "WIE HEISST DU?"},
                                         UpperCase{"Schließen", "SCHLIESSEN"}, UpperCase{"Straße", "STRASSE"},
                                         UpperCase{"Fußball-Verein Großmaß", "FUSSBALL-VEREIN GROSSMASS"},
                                         UpperCase{"Grüße aus Köln, Bärbel", "GRÜSSE AUS KÖLN, BÄRBEL"},
                                         UpperCase{"ßß", "SSSS"}, UpperCase{"GROẞ", "GROẞ"},
                                         UpperCase{"Das Maß ist voll", "DAS MASS IST VOLL"},
                                         // Ligatures expand as well.
                                         UpperCase{"ﬁnale ﬂug ﬀ ﬃ ﬄ ﬅ ﬆ", "FINALE FLUG FF FFI FFL ST ST"}));

TEST(CharacterUpperCasing, KeepsTheSimpleMappingOneCharacterToOne) {
  // This overload returns a single character, so it has no room for "SS" and hands "ß" back, where
  // the text overload expands it. The ligature below is kept for the same reason.
  EXPECT_EQ(engine::toUpper(U'ß'), U'ß');
  EXPECT_EQ(engine::toUpper(U'ä'), U'Ä');
  EXPECT_EQ(engine::toUpper(U'ﬁ'), U'ﬁ');
}

struct FormatCase {
  const char* pattern;
  std::vector<engine::FormatArgument> arguments;
  const char* expected;
  // True when some placeholder cannot be filled. A lone "}" is ordinary text and does not count.
  bool warns;
};

class CompositeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormat, InsertsArgumentsAndKeepsWhatItCannotFill) {
  const FormatCase& c = GetParam();
  engine::LogCapture log;
  // The span only views the vector held by the test parameter, which outlives the call.
  EXPECT_EQ(engine::formatText(c.pattern, std::span<const engine::FormatArgument>(c.arguments)), c.expected);
  // Compared both ways, so a row that expects no warning fails if one is logged.
  EXPECT_EQ(log.contains(engine::LogLevel::Warning, "text format"), c.warns);
}

using Args = std::vector<engine::FormatArgument>;
// A placeholder that cannot be filled stays word for word while the others are still replaced:
// "{0} and {2}" with one argument gives "one and {2}". Doubled braces give one literal brace. The
// pattern after a colon applies to numbers, so "{0:00}" turns 4 into "04" but leaves the string
// "t" alone.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CompositeFormat,
    testing::Values(
        FormatCase{"Hola {0}", Args{std::string("Ana")}, "Hola Ana", false},
        FormatCase{"{1} - {0}", Args{std::string("a"), std::string("b")}, "b - a", false},
        FormatCase{"{0}{0}", Args{int64_t{7}}, "77", false},
        // An argument that looks like a placeholder is inserted as it is.
        FormatCase{"{0} {1}", Args{std::string("{1}"), std::string("x")}, "{1} x", false},
        FormatCase{"{{0}} {0}", Args{int64_t{3}}, "{0} 3", false}, FormatCase{"{0:#0.00}%", Args{2.5}, "2.50%", false},
        FormatCase{"{0:00}", Args{int64_t{4}}, "04", false}, FormatCase{"{0:00}", Args{std::string("t")}, "t", false},
        FormatCase{"{0} min", Args{1.5f}, "1.5 min", false}, FormatCase{"{0}", Args{0.1}, "0.1", false},
        FormatCase{"no placeholders", Args{}, "no placeholders", false},
        FormatCase{"{0} and {2}", Args{std::string("one")}, "one and {2}", true},
        FormatCase{"{0}", Args{}, "{0}", true}, FormatCase{"{x} {0}", Args{std::string("a")}, "{x} a", true},
        FormatCase{"{-1}", Args{std::string("a")}, "{-1}", true},
        FormatCase{"open {0", Args{std::string("a")}, "open {0", true},
        FormatCase{"lone } stays", Args{}, "lone } stays", false}));

TEST(CompositeFormatTemplate, ConvertsArguments) {
  // Here plain values are passed and the template builds the argument list itself.
  EXPECT_EQ(engine::formatText("{0} {1} {2}", "Ana", 7, 2.25), "Ana 7 2.25");
  EXPECT_EQ(engine::formatText("{0}", std::string("ñ")), "ñ");
  // A char is inserted as the character, not as its numeric code.
  EXPECT_EQ(engine::formatText("{0}{1}", 'x', std::string_view("y")), "xy");
}

struct NumberCase {
  const char* pattern;
  double value;
  const char* expected;
};

class NumberPattern : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberPattern, RoundsHalvesAwayFromZeroAndDropsInsignificantZeros) {
  // The pattern and value are printed on failure, since the result alone would not tell which row
  // broke.
  EXPECT_EQ(engine::formatNumber(GetParam().value, GetParam().pattern), GetParam().expected)
      << GetParam().pattern << " " << GetParam().value;
}

// A "0" always prints a digit, while a "#" prints one only if it is significant: 0 gives "" under
// "##", and 0.5 gives ".50" under "##.00". A number longer than its pattern keeps all its integer
// digits. Rounding follows the decimal digits as written: 2.675 is stored slightly below that
// value, yet must give "2.68". The minus sign goes when the result rounds to zero, so -0.4 gives
// "00" under "#00".
INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberPattern,
    testing::Values(
        NumberCase{"#00", 0, "00"}, NumberCase{"#00", 3.333, "03"}, NumberCase{"#00", 50, "50"},
        NumberCase{"#00", 100, "100"}, NumberCase{"#00", 2.5, "03"}, NumberCase{"#00", 2.4999, "02"},
        NumberCase{"#00", 99.5, "100"}, NumberCase{"#00", -2.5, "-03"}, NumberCase{"#00", -0.4, "00"},
        NumberCase{"00", 0, "00"}, NumberCase{"00", 7, "07"}, NumberCase{"00", 59.49, "59"},
        NumberCase{"00", 120, "120"}, NumberCase{"#0", 0, "0"}, NumberCase{"#0", 0.5, "1"}, NumberCase{"#0", 5.5, "6"},
        NumberCase{"#0", -5.5, "-6"}, NumberCase{"#0", -0.4, "0"}, NumberCase{"#0", 10.49, "10"},
        NumberCase{"##", 0, ""}, NumberCase{"##", 0.49, ""}, NumberCase{"##", 0.5, "1"}, NumberCase{"##", 12.5, "13"},
        NumberCase{"##", 345, "345"}, NumberCase{"#######", 0, ""}, NumberCase{"#######", 1234567, "1234567"},
        NumberCase{"#######", 123456789, "123456789"}, NumberCase{"#0.00", 0, "0.00"}, NumberCase{"#0.00", 7.5, "7.50"},
        NumberCase{"#0.00", 2.675, "2.68"}, NumberCase{"#0.00", 0.005, "0.01"}, NumberCase{"#0.00", 0.0049, "0.00"},
        NumberCase{"#0.00", 9.995, "10.00"}, NumberCase{"#0.00", -1.005, "-1.01"}, NumberCase{"#0.00", -0.004, "0.00"},
        NumberCase{"##.00", 0.5, ".50"}, NumberCase{"##.00", 0, ".00"}, NumberCase{"##.00", 0.999, "1.00"},
        NumberCase{"##.00", 12.345, "12.35"}, NumberCase{"##.##", 0, ""}, NumberCase{"##.##", 0.5, ".5"},
        NumberCase{"##.##", 1, "1"}, NumberCase{"##.##", 3.1, "3.1"}, NumberCase{"##.##", 12.345, "12.35"},
        NumberCase{"##.##", 0.004, ""}, NumberCase{"##00", 5, "05"}, NumberCase{"##00", 123, "123"},
        NumberCase{"00.00", 5.5, "05.50"}, NumberCase{"#0", 1e20, "100000000000000000000"},
        NumberCase{"#0.00", 1e-300, "0.00"}, NumberCase{"+#0 pts", 4, "+4 pts"}));

TEST(NumberPatternTypes, FloatsRoundAsTheyRead) {
  // Widened to double, 2.675f is about 2.67499995 and would round down to 2.67. The digits that
  // identify the float have to be rounded instead, which gives 2.68.
  EXPECT_EQ(engine::formatNumber(2.675f, "#0.00"), "2.68");
  EXPECT_EQ(engine::formatNumber(1.005f, "#0.00"), "1.01");
  EXPECT_EQ(engine::formatNumber(55.5f, "#0"), "56");
  // 0.9f is exactly twice 0.45f, so the quotient is exactly 0.5 and the product 50.
  EXPECT_EQ(engine::formatNumber(0.45f / 0.9f * 100.0f, "#00"), "50");
}

TEST(NumberPatternTypes, IntegersAreExact) {
  EXPECT_EQ(engine::formatNumber(5, "#00"), "05");
  // An integer zero has no significant digits either, so a pattern made only of "#" prints
  // nothing.
  EXPECT_EQ(engine::formatNumber(0, "#######"), "");
  EXPECT_EQ(engine::formatNumber(-7, "00"), "-07");
  // The magnitude of INT64_MIN is one more than INT64_MAX, so negating it as int64_t would
  // overflow. All nineteen digits must appear.
  EXPECT_EQ(engine::formatNumber(INT64_MIN, "#"), "-9223372036854775808");
  EXPECT_EQ(engine::formatNumber(12, "#0.00"), "12.00");
}

TEST(NumberPatternTypes, NotANumberIsNamed) {
  // Values that are not finite have no digits to lay out, so the pattern is ignored and a name is
  // returned, with the sign kept for infinity.
  EXPECT_EQ(engine::formatNumber(std::numeric_limits<double>::quiet_NaN(), "#0"), "NaN");
  EXPECT_EQ(engine::formatNumber(-std::numeric_limits<float>::infinity(), "#0"), "-Infinity");
}

}  // namespace
