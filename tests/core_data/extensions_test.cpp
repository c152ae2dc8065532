#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/extensions/list_extensions.h"
#include "core/extensions/numeric_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/math/vector2.h"

using Extensions::System::Colections::IListExtensions;
using Extensions::System::Numeric::FloatExtensions;
using Extensions::System::Numeric::IntegerExtensions;
using Extensions::System::String::StringExtensions;

TEST(NumericExtensions, Clamps) {
  EXPECT_EQ(IntegerExtensions::ClampToPositive(-1), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(0), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(std::numeric_limits<int>::min()), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(7), 7);
  EXPECT_EQ(FloatExtensions::ClampToPositive(-0.5f), 0.0f);
  EXPECT_EQ(FloatExtensions::ClampToPositive(2.5f), 2.5f);
  EXPECT_EQ(FloatExtensions::ClampToPositive(std::nanf("")), 0.0f);
  EXPECT_EQ(FloatExtensions::ClampToUnit(1.5f), 1.0f);
  EXPECT_EQ(FloatExtensions::ClampToUnit(-2.0f), 0.0f);
  EXPECT_EQ(FloatExtensions::ClampToUnit(0.25f), 0.25f);
  EXPECT_EQ(FloatExtensions::ClampToUnit(std::nanf("")), 0.0f);
}

TEST(StringExtensions, ToIntWithFallback) {
  struct Case {
    std::optional<std::string_view> text;
    int expected;
  };
  for (const Case& c : {Case{" 42 ", 42}, Case{"42a", 0}, Case{std::nullopt, 0}, Case{"", 0}, Case{"-17", -17},
                        Case{"+8", 8}, Case{"+-8", 0}, Case{"2147483647", 2147483647},
                        Case{"2147483648", 0}, Case{"\t5\n", 5}, Case{"4 2", 0}})
    EXPECT_EQ(StringExtensions::ToInt(c.text), c.expected) << (c.text ? *c.text : "<missing>");
  EXPECT_EQ(StringExtensions::ToInt("x", 7), 7);
  EXPECT_EQ(StringExtensions::ToInt("9", 7), 9);
}

TEST(StringExtensions, OtherNumberKinds) {
  EXPECT_EQ(StringExtensions::ToLong("9000000000"), 9000000000LL);
  EXPECT_EQ(StringExtensions::ToLong("z", -1), -1);
  EXPECT_FLOAT_EQ(StringExtensions::ToFloat(" 2.5 "), 2.5f);
  EXPECT_EQ(StringExtensions::ToFloat("nan", 3.0f), 3.0f);
  EXPECT_EQ(StringExtensions::ToFloat("1e50", 3.0f), 3.0f);  // out of range
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("-0.125"), -0.125);
  EXPECT_EQ(StringExtensions::ToDouble("1.5.2"), 0.0);
}

TEST(ListExtensions, MiddleItem) {
  using engine::Vector2;
  std::vector<Vector2> four{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  std::vector<Vector2> five{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  EXPECT_EQ(IListExtensions::MiddleItem(four).x, 2);
  EXPECT_EQ(IListExtensions::MiddleItem(five).x, 2);
  EXPECT_EQ(IListExtensions::MiddleItem(std::vector<Vector2>{{9, 8}}).y, 8);
  Vector2 none = IListExtensions::MiddleItem(std::vector<Vector2>{});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}
