// The dates' stored form both ways, in zones with and without daylight saving.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/clock.h"
#include "engine/services/date_time.h"
#include "engine/services/time_zone.h"

namespace {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

// Checks how dates are turned into one signed number and back, along with calendar fields, time
// spans and clocks. The number holds the ticks, ten million to the second, in its low 62 bits and
// the kind in the two top bits. A local date is stored as its universal time, so writing and
// reading both depend on the zone, which TimeZoneOverride sets before any conversion in a test.
// This helper unwraps a date known to be valid; a rejected one would throw from value().
DateTime at(int y, int mo, int d, int h, int mi, int s, DateKind kind) {
  return DateTime::fromParts(y, mo, d, h, mi, s, kind).value();
}

// Works on unsigned numbers because bit 63 is the sign bit of int64_t. Setting it makes the result
// negative, which is why the text of a stored local date starts with a minus.
int64_t withLocalBit(int64_t universalTicks) {
  return static_cast<int64_t>(static_cast<uint64_t>(universalTicks) | (uint64_t{1} << 63));
}

TEST(DateForm, ZeroDateIsZeroText) {
  EXPECT_EQ(DateTime().toStoredText(), "0");
  const auto read = DateTime::fromStoredText("0");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ticks(), 0);
  EXPECT_EQ(read->kind(), DateKind::None);
  EXPECT_EQ(read->year(), 1);
}

TEST(DateForm, UniversalDateSetsBit62) {
  const DateTime when = at(2026, 3, 1, 8, 0, 0, DateKind::Utc);
  // The ticks of the year 9999 still lie below 2^62, so the kind bit never overlaps them and can
  // be added with a plain or.
  const int64_t expected = static_cast<int64_t>(static_cast<uint64_t>(when.ticks()) | (uint64_t{1} << 62));
  EXPECT_EQ(when.toBinary(), expected);
  const auto read = DateTime::fromBinary(expected);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ticks(), when.ticks());
  EXPECT_EQ(read->kind(), DateKind::Utc);
}

// Gives both sides of the conversion by hand, so the offset is checked against a known time and
// not just against its own inverse.
struct LocalCase {
  const char* zone;
  DateTime local;
  DateTime universal;  // what the stored form must hold
};

class LocalDateForm : public testing::TestWithParam<LocalCase> {};

TEST_P(LocalDateForm, StoresUniversalEquivalentWithBit63AndReadsBackTheSameDate) {
  const LocalCase& c = GetParam();
  // Has to outlive both the write and the read: the zone is not part of the stored text, and
  // reading it under another offset would give another wall time.
  engine::TimeZoneOverride zone(c.zone);
  const std::string text = c.local.toStoredText();
  EXPECT_EQ(text, std::to_string(withLocalBit(c.universal.ticks())));
  EXPECT_EQ(text.front(), '-');
  const auto read = DateTime::fromStoredText(text);
  ASSERT_TRUE(read);
  // Compares wall-clock ticks, so an offset applied in only one direction, or twice, shows up
  // here.
  EXPECT_EQ(read->ticks(), c.local.ticks()) << read->toText();
  EXPECT_EQ(read->kind(), DateKind::Local);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalDateForm,
    testing::Values(
        // Madrid: +1 in winter, +2 in summer.
        LocalCase{"Europe/Madrid", at(2026, 1, 15, 12, 0, 0, DateKind::Local),
                  at(2026, 1, 15, 11, 0, 0, DateKind::Utc)},
        LocalCase{"Europe/Madrid", at(2026, 7, 15, 12, 0, 0, DateKind::Local),
                  at(2026, 7, 15, 10, 0, 0, DateKind::Utc)},
        // Just after the clocks go forward (02:00 -> 03:00 on 29 March 2026).
        LocalCase{"Europe/Madrid", at(2026, 3, 29, 3, 0, 0, DateKind::Local), at(2026, 3, 29, 1, 0, 0, DateKind::Utc)},
        LocalCase{"Europe/Madrid", at(2026, 3, 29, 1, 59, 59, DateKind::Local),
                  at(2026, 3, 29, 0, 59, 59, DateKind::Utc)},
        // 02:30 on 25 October 2026 happens twice; standard time is taken.
        LocalCase{"Europe/Madrid", at(2026, 10, 25, 2, 30, 0, DateKind::Local),
                  at(2026, 10, 25, 1, 30, 0, DateKind::Utc)},
        // West of Greenwich the universal time is later.
        LocalCase{"America/New_York", at(2026, 7, 4, 20, 0, 0, DateKind::Local),
                  at(2026, 7, 5, 0, 0, 0, DateKind::Utc)},
        LocalCase{"UTC", at(2026, 5, 5, 5, 5, 5, DateKind::Local), at(2026, 5, 5, 5, 5, 5, DateKind::Utc)}));

TEST(DateForm, LocalDateBeforeUniversalYearOneWrapsAndReadsBack) {
  engine::TimeZoneOverride zone("Asia/Tokyo");
  // Tokyo is nine hours ahead, so half past midnight on the first day is 8.5 hours before the
  // universal year 1: -306,000,000,000 ticks. Lifted by 2^62 this lies less than a day below 2^62,
  // far above the ticks of a real date, which lets the reader recognise it and undo the lift.
  const DateTime early = at(1, 1, 1, 0, 30, 0, DateKind::Local);
  const int64_t stored = early.toBinary();
  EXPECT_LT(stored, 0);
  // The negative universal ticks were lifted by 2^62 into the ticks bits.
  EXPECT_GT(static_cast<uint64_t>(stored) & ((uint64_t{1} << 62) - 1), (uint64_t{1} << 62) - engine::kTicksPerDay);
  const auto read = DateTime::fromBinary(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ticks(), early.ticks());
}

TEST(DateForm, EveryHourOfADaylightSavingYearRoundTrips) {
  engine::TimeZoneOverride zone("Europe/Madrid");
  // Seven and 24 share no factor, so seven-hour steps pass through each hour of the day within a
  // week, in winter and summer time alike. The 17 minutes keep the times off the full hour.
  for (DateTime t = at(2026, 1, 1, 0, 17, 0, DateKind::Local); t.year() == 2026; t = t + TimeSpan::fromParts(7, 0, 0)) {
    if (t.month() == 3 && t.day() == 29 && t.hour() == 2) continue;  // never on the wall clock
    const auto read = DateTime::fromStoredText(t.toStoredText());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->ticks(), t.ticks()) << t.toText();
  }
}

TEST(DateForm, UnreadableTextIsReportedNotGuessed) {
  // The first tick after the end of year 9999. The second value carries the universal bit as well,
  // so the range must be checked on the ticks after the kind bits are taken off.
  const std::string beyondLastTick = std::to_string(engine::kMaxDateTicks + 1);
  const std::string universalBeyond =
      std::to_string(static_cast<int64_t>(static_cast<uint64_t>(engine::kMaxDateTicks + 1) | (uint64_t{1} << 62)));
  // Covers doubled signs, inner blanks, trailing letters, other number forms and numbers too large
  // for 64 bits in both directions. None may yield the part that could be read, such as 12 from
  // "12a".
  for (const std::string& text :
       {std::string(""), std::string("abc"), std::string("12a"), std::string("--5"), std::string("+-5"),
        std::string("1 2"), std::string("0x10"), std::string("1.5"), std::string("99999999999999999999"),
        std::string("-99999999999999999999"), beyondLastTick, universalBeyond})
    EXPECT_FALSE(DateTime::fromStoredText(text)) << '"' << text << '"';
}

TEST(DateForm, LocalDateThatWouldPassYear9999IsUnreadable) {
  engine::TimeZoneOverride zone("Asia/Tokyo");
  // The stored universal time is itself in range, but Tokyo's nine hours push the local date past
  // the last tick. Reading gives no date here, whereas the arithmetic further down clamps.
  EXPECT_FALSE(DateTime::fromBinary(withLocalBit(engine::kMaxDateTicks)));
}

TEST(DateForm, BlanksAndPlusSignAreAccepted) {
  // Only blanks around the number are skipped; "1 2" is refused above.
  const auto read = DateTime::fromStoredText("  +42 \n");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ticks(), 42);
}

TEST(DateTimeParts, CalendarFieldsAndRejectedDates) {
  const DateTime leap = at(2024, 2, 29, 23, 59, 58, DateKind::None);
  EXPECT_EQ(leap.year(), 2024);
  EXPECT_EQ(leap.month(), 2);
  EXPECT_EQ(leap.day(), 29);
  EXPECT_EQ(leap.toText(), "2024-02-29 23:59:58");
  // Neither year is a leap year: 2026 is not divisible by 4, and 1900 is divisible by 100 but not
  // by 400. The next two lines fail on year 0 and hour 24, just outside their ranges.
  EXPECT_FALSE(DateTime::fromParts(2026, 2, 29, 0, 0, 0, DateKind::None));
  EXPECT_FALSE(DateTime::fromParts(1900, 2, 29, 0, 0, 0, DateKind::None));
  EXPECT_FALSE(DateTime::fromParts(0, 1, 1, 0, 0, 0, DateKind::None));
  EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 24, 0, 0, DateKind::None));
  // The last full second starts 9,999,999 ticks before the last tick, since a second has ten
  // million.
  EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, DateKind::None).ticks(), engine::kMaxDateTicks - 9'999'999);
}

TEST(DateTimeParts, ArithmeticClampsToTheRange) {
  const DateTime last = DateTime::fromTicks(engine::kMaxDateTicks, DateKind::Local).value();
  EXPECT_EQ((last + TimeSpan::fromParts(1, 0, 0)).ticks(), engine::kMaxDateTicks);
  EXPECT_EQ((DateTime() - TimeSpan::fromParts(1, 0, 0)).ticks(), 0);
  // A plain sum of these two would overflow int64_t, which is undefined for signed numbers, so the
  // clamp has to be decided before adding.
  EXPECT_EQ((last + TimeSpan::fromTicks(INT64_MAX)).ticks(), engine::kMaxDateTicks);
  EXPECT_EQ((last - TimeSpan::fromTicks(INT64_MAX)).ticks(), 0);
}

TEST(TimeSpanParts, ComponentsAndTotals) {
  // The total is 390 seconds, which splits into 6 minutes and 30 seconds. The total functions give
  // the whole span in one unit, while the component functions give only what is left after the
  // larger units.
  const TimeSpan s = TimeSpan::fromParts(0, 5, 90);  // seconds carry into minutes
  EXPECT_EQ(s.minutes(), 6);
  EXPECT_EQ(s.seconds(), 30);
  EXPECT_DOUBLE_EQ(s.totalSeconds(), 390.0);
  EXPECT_DOUBLE_EQ(TimeSpan::fromSeconds(90).totalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::fromParts(30, 0, 0).totalHours(), 30.0);
  EXPECT_EQ(TimeSpan::fromMinutes(30), TimeSpan::fromParts(0, 30, 0));
  EXPECT_EQ(TimeSpan::fromHours(12).totalSeconds(), 43200.0);
  // Hours carry into days: 25 hours read as 1 day and 1 hour, while totalHours() above keeps 30 as
  // 30.
  EXPECT_EQ(TimeSpan::fromParts(25, 0, 0).days(), 1);
  EXPECT_EQ(TimeSpan::fromParts(25, 0, 0).hours(), 1);
  // The minus applies to each component, so they still add up to the span; hours are not rounded
  // down to -2 with positive minutes.
  const TimeSpan back = -TimeSpan::fromParts(1, 2, 3);
  EXPECT_EQ(back.hours(), -1);
  EXPECT_EQ(back.minutes(), -2);
  EXPECT_EQ(back.seconds(), -3);
  EXPECT_EQ(TimeSpan::fromSeconds(0.5).ticks(), 5'000'000);
  // Converting a double beyond the range, or NaN, to an integer is undefined in C++, so both are
  // handled before the cast: one saturates and the other becomes zero.
  EXPECT_EQ(TimeSpan::fromSeconds(1e300).ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")).ticks(), 0);
}

TEST(ManualClockTest, LocalTimeFollowsTheZone) {
  engine::TimeZoneOverride zone("Europe/Madrid");
  engine::ManualClock clock;
  // The clock is set with a local date, which in July is two hours ahead of universal time: 9:00
  // becomes 7:00. After twelve hours now() must read 21:00.
  clock.set(at(2026, 7, 1, 9, 0, 0, DateKind::Local));
  EXPECT_EQ(clock.universalNow().hour(), 7);
  EXPECT_EQ(clock.now().hour(), 9);
  EXPECT_EQ(clock.now().kind(), DateKind::Local);
  clock.advance(TimeSpan::fromParts(12, 0, 0));
  EXPECT_EQ(clock.now().hour(), 21);
}

// Uses the machine's own clock, so a machine set to 2025 or earlier fails this.
TEST(SystemClockTest, NowIsAfter2025) { EXPECT_GT(engine::SystemClock().now().year(), 2025); }

}  // namespace
