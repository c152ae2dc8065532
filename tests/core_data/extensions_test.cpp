/*
 * Pins down the small helpers for numbers, text, lists, arrays, flags, transforms and rectangles,
 * mostly at the values where they could go wrong: limits, empty input, NaN and characters longer
 * than a byte. Bad input is answered with a fallback, an empty result or no change, not with an
 * exception. Random choices are made repeatable by scripting the draws beforehand, and the scene
 * tests set up a world of their own before they create objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/extensions/array_extensions.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/numeric_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/math/vector2.h"

using Extensions::System::Colections::IListExtensions;
using Extensions::System::Numeric::FloatExtensions;
using Extensions::System::Numeric::IntegerExtensions;
using Extensions::System::SequentialArray::ArrayExtensions;
using Extensions::System::String::StringExtensions;

TEST(NumericExtensions, Clamps) {
  EXPECT_EQ(IntegerExtensions::ClampToPositive(-1), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(0), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(std::numeric_limits<int>::min()), 0);
  EXPECT_EQ(IntegerExtensions::ClampToPositive(7), 7);
  EXPECT_EQ(FloatExtensions::ClampToPositive(-0.5f), 0.0f);
  EXPECT_EQ(FloatExtensions::ClampToPositive(2.5f), 2.5f);
  // NaN fails every ordered comparison, so a clamp written as "value < 0 ? 0 : value" would hand
  // it straight back. The expected 0 rules that form out.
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
  // Blanks around the number are dropped, but what remains must be a number to its last character,
  // so "42a" and "4 2" give the fallback. "+-8" catches a parser that strips the plus and reads -8
  // from the rest. 2147483648 is one more than an int can hold.
  for (const Case& c :
       {Case{" 42 ", 42}, Case{"42a", 0}, Case{std::nullopt, 0}, Case{"", 0}, Case{"-17", -17}, Case{"+8", 8},
        Case{"+-8", 0}, Case{"2147483647", 2147483647}, Case{"2147483648", 0}, Case{"\t5\n", 5}, Case{"4 2", 0}})
    EXPECT_EQ(StringExtensions::ToInt(c.text), c.expected) << (c.text ? *c.text : "<missing>");
  EXPECT_EQ(StringExtensions::ToInt("x", 7), 7);
  EXPECT_EQ(StringExtensions::ToInt("9", 7), 9);
}

TEST(StringExtensions, OtherNumberKinds) {
  // Nine thousand million needs more than 32 bits, so a detour through int would show here.
  EXPECT_EQ(StringExtensions::ToLong("9000000000"), 9000000000LL);
  EXPECT_EQ(StringExtensions::ToLong("z", -1), -1);
  EXPECT_FLOAT_EQ(StringExtensions::ToFloat(" 2.5 "), 2.5f);
  // The standard parsers accept "nan" as a number; here it counts as bad input and gives the
  // fallback.
  EXPECT_EQ(StringExtensions::ToFloat("nan", 3.0f), 3.0f);
  EXPECT_EQ(StringExtensions::ToFloat("1e50", 3.0f), 3.0f);  // out of range
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("-0.125"), -0.125);
  EXPECT_EQ(StringExtensions::ToDouble("1.5.2"), 0.0);
}

TEST(ListExtensions, MiddleItem) {
  using engine::Vector2;
  std::vector<Vector2> four{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  std::vector<Vector2> five{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  // The middle is at size / 2: index 2 for both four and five items, 0 for a single one. An empty
  // list gives a zero vector.
  EXPECT_EQ(IListExtensions::MiddleItem(four).x, 2);
  EXPECT_EQ(IListExtensions::MiddleItem(five).x, 2);
  EXPECT_EQ(IListExtensions::MiddleItem(std::vector<Vector2>{{9, 8}}).y, 8);
  Vector2 none = IListExtensions::MiddleItem(std::vector<Vector2>{});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}

#include <set>

#include "core/extensions/enum_extensions.h"
#include "core/extensions/rect_extensions.h"
#include "core/extensions/transform_extensions.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

using Extensions::Engine::RectExtensions;
using Extensions::Engine::TransformExtensions;
using Extensions::Engine::TransformSpace;
using Extensions::System::Colections::ICollectionExtensions;
using Extensions::System::Enumerations::EnumExtensions;

TEST(NumericExtensions, RangesInEitherOrder) {
  // The two bounds may come in either order: 10 and 0 mean the range 0 to 10, so 12 becomes 10. A
  // plain std::clamp has undefined behaviour when the low bound is above the high one.
  EXPECT_EQ(IntegerExtensions::ClampTo(12, 10, 0), 10);
  EXPECT_EQ(IntegerExtensions::ClampTo(-3, 0, 10), 0);
  EXPECT_TRUE(IntegerExtensions::InRange(5, 10, 0));
  EXPECT_FALSE(IntegerExtensions::InRange(11, 0, 10));
  EXPECT_EQ(FloatExtensions::ClampTo(0.5f, 1, -1), 0.5f);
  EXPECT_EQ(FloatExtensions::ClampTo(3, 1, -1), 1.0f);
  EXPECT_TRUE(FloatExtensions::InRange(-1, 1, -1));
  EXPECT_FALSE(FloatExtensions::InRange(std::nanf(""), -1, 1));
  EXPECT_TRUE(FloatExtensions::IsDefinite(1e30f));
  EXPECT_FALSE(FloatExtensions::IsDefinite(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(FloatExtensions::IsDefinite(std::nanf("")));
}

TEST(NumericExtensions, ParityPrimesAndDigits) {
  EXPECT_TRUE(IntegerExtensions::IsEven(0));
  // In C++ -3 % 2 is -1, so a test for "remainder equals 1" would call -3 even.
  EXPECT_TRUE(IntegerExtensions::IsOdd(-3));  // odd below zero too
  EXPECT_FALSE(IntegerExtensions::IsOdd(-4));
  std::set<int> primes;
  for (int i = -5; i <= 30; ++i)
    if (IntegerExtensions::IsPrime(i)) primes.insert(i);
  EXPECT_EQ(primes, (std::set<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
  // The largest int is itself prime, so trial division runs its full length. A loop condition of i
  // * i <= n in int would overflow at 46341, whose square is 2147488281.
  EXPECT_TRUE(IntegerExtensions::IsPrime(2147483647));
  // The second argument skips digits from the right and the third says how many to keep: 123456
  // without its last 2 digits is 1234, and the last 3 of those are 234.
  EXPECT_EQ(IntegerExtensions::GetDigits(123456, 2, 3), 234);
  EXPECT_EQ(IntegerExtensions::GetDigits(123456, 0, 1), 6);
  EXPECT_EQ(IntegerExtensions::GetDigits(123456, 12, 3), 0);
  // Asking for twelve digits must not compute 10 to the 12th in an int, where it does not fit.
  EXPECT_EQ(IntegerExtensions::GetDigits(2147483647, 0, 12), 2147483647);
}

TEST(NumericExtensions, ToPrecision) {
  // The second argument counts significant digits, not decimals: 123.456 keeps 1 and 2 and becomes
  // 120. Rounding may carry into a new digit, as -987 does on its way to -1000.
  EXPECT_DOUBLE_EQ(FloatExtensions::ToPrecision(123.456, 2), 120);
  EXPECT_DOUBLE_EQ(FloatExtensions::ToPrecision(0.012345, 3), 0.0123);
  EXPECT_DOUBLE_EQ(FloatExtensions::ToPrecision(-987.0, 1), -1000);
  // 25 is 2.5 tens and goes to the even 2, while 35 is 3.5 tens and goes to 4. Rounding halves
  // away from zero would give 30 for the first.
  EXPECT_DOUBLE_EQ(FloatExtensions::ToPrecision(25.0, 1), 20);  // halves to even
  EXPECT_DOUBLE_EQ(FloatExtensions::ToPrecision(35.0, 1), 40);
  // Zero has no logarithm, so a scale worked out from the number's size needs a case of its own
  // here.
  EXPECT_EQ(FloatExtensions::ToPrecision(0, 3), 0);
}

TEST(StringExtensions, CharacterRoutines) {
  // Counts are in characters, not bytes. The letter ñ takes two bytes in UTF-8, so work done byte
  // by byte would cut it in half or reverse its bytes.
  EXPECT_EQ(StringExtensions::Capitalize("ñandú"), "Ñandú");
  EXPECT_EQ(StringExtensions::Capitalize(""), "");
  EXPECT_EQ(StringExtensions::DropFirst("España", 2), "paña");
  EXPECT_EQ(StringExtensions::DropFirst("abc", 3), "");
  EXPECT_EQ(StringExtensions::DropFirst("abc", 9), "");
  EXPECT_EQ(StringExtensions::DropLast("Müller", 4), "Mü");
  EXPECT_EQ(StringExtensions::DropLast("", 2), "");
  EXPECT_EQ(StringExtensions::Reverse("añb"), "bña");
  EXPECT_EQ(StringExtensions::Reverse("a"), "a");
  EXPECT_EQ(StringExtensions::Truncate("Über", 2), "Üb");
  EXPECT_EQ(StringExtensions::Truncate("ab", 5), "ab");
}

TEST(StringExtensions, SplitAndTrim) {
  using V = std::vector<std::string>;
  // In this form each character of the second argument is a separator by itself. The comma at the
  // end leaves an empty last piece, which stays unless the final flag asks for empties to be
  // dropped.
  EXPECT_EQ(StringExtensions::SplitAndTrim(" a , b;c ,", ",;"), (V{"a", "b", "c", ""}));
  EXPECT_EQ(StringExtensions::SplitAndTrim("a,,b,", ",", StringExtensions::kAllPieces, true), (V{"a", "b"}));
  // The limit counts pieces, and the last one keeps the rest with its separators: two pieces of
  // "a, b, c, d" are "a" and "b, c, d".
  EXPECT_EQ(StringExtensions::SplitAndTrim("a, b, c, d", ",", 2), (V{"a", "b, c, d"}));
  EXPECT_EQ(StringExtensions::SplitAndTrim("x", ",", 0), V{});
  EXPECT_EQ(StringExtensions::SplitAndTrim("one :: two::three", V{"::"}), (V{"one", "two", "three"}));
  // The separator found first in the text wins, not the one listed first: "--" comes before "=="
  // here, and the limit of 2 then leaves "b==c" whole.
  EXPECT_EQ(StringExtensions::SplitAndTrim("a--b==c", V{"==", "--"}, 2), (V{"a", "b==c"}));
}

TEST(ListExtensions, IndexMoveAndSwap) {
  std::vector<int> list{0, 1, 2, 3};
  EXPECT_TRUE(ICollectionExtensions::IsEmpty(std::vector<int>{}));
  EXPECT_FALSE(ICollectionExtensions::IsEmpty(list));
  EXPECT_TRUE(IListExtensions::IndexInRange(list, 3));
  EXPECT_FALSE(IListExtensions::IndexInRange(list, 4));
  EXPECT_FALSE(IListExtensions::IndexInRange(list, -1));
  // The item is taken out and put back at the target, and those in between shift by one, unlike
  // Swap, which leaves them in place.
  IListExtensions::Move(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0}));
  IListExtensions::Move(list, 0, 4);  // out of range: nothing
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0}));
  IListExtensions::Swap(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{0, 2, 3, 1}));
}

TEST(ArrayExtensions, IndexInRangePerDimension) {
  // Unequal dimensions show whether each index is held against its own: with the two mixed up, (3,
  // 0) would pass and (2, 4) would fail.
  const int grid[3][5] = {};
  const int row[4] = {};
  struct Case {
    int i, j;
    bool inRange;
  };
  for (const Case& c : {Case{0, 0, true}, Case{2, 4, true}, Case{3, 0, false}, Case{0, 5, false}, Case{-1, 2, false},
                        Case{1, -1, false}})
    EXPECT_EQ(ArrayExtensions::IndexInRange(grid, c.i, c.j), c.inRange) << c.i << "," << c.j;
  EXPECT_TRUE(ArrayExtensions::IndexInRange(row, 3));
  EXPECT_FALSE(ArrayExtensions::IndexInRange(row, 4));
}

TEST(ListExtensions, RandomChoices) {
  engine::Random random;
  std::vector<int> list{10, 20, 30, 40};
  // Draws are used up in order: 2 goes to RandomIndex and 1 to RandomItem, which picks list[1],
  // that is 20.
  random.script({2, 1});
  EXPECT_EQ(IListExtensions::RandomIndex(list, random), 2);
  EXPECT_EQ(IListExtensions::RandomItem(list, random), 20);
  EXPECT_EQ(IListExtensions::RandomIndex(std::vector<int>{}, random), 0);
  EXPECT_EQ(IListExtensions::RandomItem(std::vector<int>{}, random), std::nullopt);
  random.script({3});
  EXPECT_EQ(IListExtensions::PullRandomItem(list, random), 40);
  EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));
  std::vector<int> none;
  EXPECT_EQ(IListExtensions::PullRandomItem(none, random), std::nullopt);
  // Positions 2 then 1 exchanged with the scripted positions 0 and 0.
  random.script({0, 0});
  // From {10, 20, 30}, exchanging positions 2 and 0 gives {30, 20, 10}, then 1 and 0 gives {20,
  // 30, 10}.
  IListExtensions::Shuffle(list, random);
  EXPECT_EQ(list, (std::vector<int>{20, 30, 10}));
}

// Each flag is a bit of its own, so sets add up without clashing: A and C make 5. The fixed
// underlying type makes it valid to cast such a value, which has no enumerator.
enum class Flag : uint32_t { None = 0, A = 1, B = 2, C = 4 };

TEST(EnumExtensions, FlagBits) {
  EXPECT_EQ(EnumExtensions::SetFlag(Flag::A, Flag::C), static_cast<Flag>(5));
  EXPECT_EQ(EnumExtensions::SetFlags(Flag::None, Flag::A, Flag::B, Flag::C), static_cast<Flag>(7));
  EXPECT_EQ(EnumExtensions::ClearFlag(static_cast<Flag>(7), Flag::B), static_cast<Flag>(5));
  EXPECT_EQ(EnumExtensions::ClearFlags(static_cast<Flag>(7), Flag::A, Flag::C), Flag::B);
}

TEST(TransformExtensions, PositionsAndReset) {
  engine::World world;
  engine::GameObject& parent = engine::GameObject::create("Parent");
  parent.transform().setPosition({10, 0, 0});
  engine::GameObject& child = engine::GameObject::create("Child", &parent.transform());
  child.transform().setLocalPosition({1, 2, 3});
  // The default is world space. With the parent at x = 10, a world x of 20 is a local x of 10, and
  // the child's other coordinates stay put.
  TransformExtensions::SetPositionX(child.transform(), 20);
  EXPECT_FLOAT_EQ(child.transform().position().x, 20);
  EXPECT_FLOAT_EQ(child.transform().localPosition().x, 10);
  EXPECT_FLOAT_EQ(child.transform().localPosition().y, 2);
  TransformExtensions::SetPositionZ(child.transform(), -4, TransformSpace::Local);
  EXPECT_FLOAT_EQ(child.transform().localPosition().z, -4);
  TransformExtensions::SetPositionY(child.transform(), 7, TransformSpace::Local);
  EXPECT_FLOAT_EQ(child.transform().position().y, 7);
  child.transform().setLocalScale({2, 2, 2});
  TransformExtensions::Reset(child.transform());
  EXPECT_FLOAT_EQ(child.transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(child.transform().localScale().y, 1);
}

TEST(TransformExtensions, DestroyingChildren) {
  engine::World world;
  engine::GameObject& parent = engine::GameObject::create("Parent");
  for (const char* name : {"a", "b", "c"}) engine::GameObject::create(name, &parent.transform());
  TransformExtensions::DestroyChildren(parent.transform());
  EXPECT_EQ(parent.transform().childCount(), 3);  // at the end of the frame
  // Destruction is deferred: the children still count until the world has stepped.
  // DestroyChildrenImmediate below needs no step.
  world.step(0.02f);
  EXPECT_EQ(parent.transform().childCount(), 0);
  for (const char* name : {"d", "e"}) engine::GameObject::create(name, &parent.transform());
  TransformExtensions::DestroyChildrenImmediate(parent.transform());
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(RectExtensions, MarginsKeepTheOtherCorner) {
  engine::World world;
  engine::GameObject& object = engine::GameObject::create("Panel");
  engine::RectTransform& rect = object.addComponent<engine::RectTransform>();
  rect.setSizeDelta({100, 50});
  rect.setAnchoredPosition({0, 0});  // centred pivot: corners at (-50, -25) and (50, 25)
  // The left edge goes from -50 to -70 while the right one stays at 50, so the width is 120 and
  // the centre -10. Likewise a top at 35 over a bottom at -25 gives height 60 and centre 5.
  RectExtensions::SetLeftMargin(rect, -70);
  EXPECT_FLOAT_EQ(rect.sizeDelta().x, 120);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -10);
  RectExtensions::SetTopMargin(rect, 35);
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 60);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 5);
  // Both edges are already at these positions, so size and centre must come out unchanged.
  RectExtensions::SetRightMargin(rect, 50);
  RectExtensions::SetBottomMargin(rect, -25);
  EXPECT_FLOAT_EQ(rect.sizeDelta().x, 120);
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 60);
  RectExtensions::SetPosX(rect, 3);
  RectExtensions::SetPosY(rect, 4);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 3);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 4);
}
