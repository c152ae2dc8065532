// The top bar: the energy recharge by the clock (the catch-up after an absence, the countdown,
// "FULL", a clock set back or forward, a period shortened by a luxury item, a period the
// reductions would bring to nothing) and the coin count-ups.
#include <gtest/gtest.h>

#include "core/recharge_period.h"
#include "engine/ui/text.h"
#include "shop_test.h"

namespace {

// Tests the top bar's energy recharge and its coin count-ups against a controllable clock. The
// recharge tests store an energy value and a countdown start in the record, let the bar calculate,
// then compare the record with the labels: whole elapsed periods become points up to 15 and the
// remainder stays in the countdown. The count-up tests change the balance first and then start the
// animation, so the counter has to begin below the balance and climb to it. Every test starts from
// a career with 100 coins.
class TopBarTest : public test::ShopTest {
 protected:
  void SetUp() override { openCareer(100); }
  // Energy and a countdown begun `minutesAgo`, then the bar's recharge.
  void recharge(int energy, double minutesAgo) {
    // Both values go in before CalcularRecarga, which works out the points from them; a frame then
    // runs before any label is read.
    record().Stamina(energy);
    record().TiempoCuentaAtras(now() - minutes(minutesAgo));
    topBar().CalcularRecarga();
    frame();
  }
  double startedMinutesAgo() { return (now() - record().TiempoCuentaAtras()).totalMinutes(); }
  std::string countdown() { return topBar().tiempoHastaEnergia->text(); }
  std::string energyText() { return topBar().energia->text(); }
  // Reductions of the owned luxury list in seconds, on entry 0 (bought or not, it counts).
  void reduceBy(int seconds) {
    // The item keeps minutes and seconds apart, so 300 seconds become 5 and 0, and 150 would
    // become 2 and 30.
    manager().lujoComprados[0].modTiempoMin = seconds / 60;
    manager().lujoComprados[0].modTiempoSec = seconds % 60;
  }
};

struct RechargeCase {
  const char* name;
  int energy;
  double minutesAgo;
  int reductionSeconds;
  int energyAfter;
  double startedAgoAfter;  // minutes; 0: restarted now
  const char* countdown;
};

class Recharge : public TopBarTest, public ::testing::WithParamInterface<RechargeCase> {};

// The reduction is set before the recharge because it decides the period that the elapsed time is
// divided by.
TEST_P(Recharge, EachWholePeriodGivesAPointUpToFull) {
  const RechargeCase& c = GetParam();
  reduceBy(c.reductionSeconds);
  recharge(c.energy, c.minutesAgo);
  EXPECT_EQ(record().Stamina(), c.energyAfter);
  EXPECT_NEAR(startedMinutesAgo(), c.startedAgoAfter, 0.05);
  EXPECT_EQ(countdown(), c.countdown);
  EXPECT_EQ(energyText(), std::to_string(c.energyAfter) + "/15");
}

// The unreduced period is 30 minutes. PhaseKept: 95 minutes hold three periods, so 10 becomes 13,
// with 5 minutes carried over and 25:00 left. ShorterPeriod: 5 minutes off makes 25, so 60 minutes
// give two points and leave 10 run, 15:00 to go. When the cap is reached, as with 12 plus four
// periods, the surplus is dropped and the start moves to now.
INSTANTIATE_TEST_SUITE_P(Absences, Recharge,
                         ::testing::Values(RechargeCase{"FullAfterHours", 15, 180, 0, 15, 0, "FULL"},
                                           RechargeCase{"ThreePeriodsToFull", 12, 130, 0, 15, 0, "FULL"},
                                           RechargeCase{"PhaseKept", 10, 95, 0, 13, 5, "25:00"},
                                           RechargeCase{"TheRestFindsItFull", 13, 95, 0, 15, 0, "FULL"},
                                           RechargeCase{"ShorterPeriod", 3, 60, 5 * 60, 5, 10, "15:00"},
                                           RechargeCase{"AMonthAway", 0, 30 * 24 * 60, 0, 15, 0, "FULL"},
                                           RechargeCase{"NotYetAPeriod", 7, 29.5, 0, 7, 29.5, "0:30"}),
                         [](const ::testing::TestParamInfo<RechargeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TopBarTest, AboveFullNothingRechargesAndTheTimeLeftIsLeftAlone) {
  // A marker value: it must still be 7 minutes afterwards, which shows that the bar writes no time
  // left when energy is above full.
  manager().tiempoQueFalta = minutes(7);
  recharge(18, 600);
  EXPECT_EQ(record().Stamina(), 18);
  EXPECT_EQ(energyText(), "18/15");
  EXPECT_EQ(countdown(), "FULL");
  EXPECT_EQ(manager().tiempoQueFalta, minutes(7));
}

TEST_F(TopBarTest, TheCountdownShowsMinutesAndTwoDigitSecondsAndRunsIntoAPoint) {
  const struct {
    double leftSeconds;
    const char* shown;
  } cases[] = {{5 * 60 + 7, "5:07"}, {29 * 60 + 59, "29:59"}, {42, "0:42"}};
  for (const auto& c : cases) {
    // Turns the time left into a start time: 42 seconds left is 0.7 minutes, so the countdown
    // began 29.3 minutes ago.
    recharge(9, 30 - c.leftSeconds / 60);
    EXPECT_EQ(countdown(), c.shown);
    EXPECT_NEAR(manager().tiempoQueFalta.totalSeconds(), c.leftSeconds, 0.05);
  }
  // Starts one second short of a full period, so 1.1 seconds earn the point and leave the new
  // period about 0.1 seconds old, shown as 29:59.
  recharge(9, 30 - 1.0 / 60);
  seconds(1.1);
  EXPECT_EQ(record().Stamina(), 10) << "the countdown ran out";
  EXPECT_EQ(countdown(), "29:59");
}

TEST_F(TopBarTest, AClockSetBackRestartsTheCountdownAndOneSetForwardCreditsThePoints) {
  recharge(6, 10);
  // The start was 10 minutes ago, so going back 5 hours puts it 4 hours 50 minutes in the future.
  services.clock().advance(-engine::TimeSpan::fromHours(5));
  frame();
  EXPECT_EQ(record().Stamina(), 6);
  EXPECT_NEAR(startedMinutesAgo(), 0, 0.01) << "a countdown begun in the future begins now";
  EXPECT_EQ(countdown(), "30:00");
  // 130 minutes from the restarted countdown are four periods and 10 minutes: 6 becomes 10, with
  // 20:00 left.
  services.clock().advance(engine::TimeSpan::fromHours(2) + minutes(10));
  frame();
  EXPECT_EQ(record().Stamina(), 10);
  EXPECT_EQ(countdown(), "20:00");
  services.clock().advance(engine::TimeSpan::fromHours(48));
  frame();
  EXPECT_EQ(record().Stamina(), 15) << "never past full";
}

TEST_F(TopBarTest, PointsEarnedWhileHiddenOrInTheBackgroundAreCreditedInFull) {
  recharge(5, 0);
  topBar().gameObject().setActive(false);
  // 65 minutes while the bar is inactive give two points and leave 5 minutes run.
  services.clock().advance(minutes(65));
  frame();
  topBar().gameObject().setActive(true);
  frame();
  EXPECT_EQ(record().Stamina(), 7);
  EXPECT_EQ(countdown(), "25:00");
  world.pause(true);
  // Those 5 minutes still count: with 95 more they make 100, which is three points and 10 minutes
  // over.
  services.clock().advance(minutes(95));
  world.pause(false);
  frame();
  EXPECT_EQ(record().Stamina(), 10);
  EXPECT_EQ(countdown(), "20:00");
}

TEST_F(TopBarTest, ALuxuryPurchaseThatShortensTheRechargeCreditsAtOnce) {
  record().Coins(5000);
  // 28 minutes is short of the 30-minute period, so no point is due until the purchase shortens
  // it. The point is then checked before any frame runs.
  recharge(10, 28);
  lujo().ComprarLujo(6);  // 2:30 off: a period of 27:30, already run
  EXPECT_EQ(topBar().recargaTime, minutes(27.5));
  EXPECT_EQ(record().Stamina(), 11);
  EXPECT_NEAR(startedMinutesAgo(), 0.5, 0.01);
  frame();
  EXPECT_EQ(countdown(), "27:00");
}

TEST_F(TopBarTest, ReductionsOfTheWholePeriodLeaveAMinuteAndTheRechargeEnds) {
  // Each item alone takes off the whole 30 minutes, so the period falls to its lower limit of one
  // minute. 3.5 minutes then give three points and leave 0:30.
  for (EquipInfo& item : manager().lujoComprados) item.modTiempoMin = 30;
  recharge(2, 3.5);
  EXPECT_EQ(topBar().recargaTime, kShortestRechargePeriod);
  EXPECT_EQ(record().Stamina(), 5);
  EXPECT_EQ(countdown(), "0:30");
}

TEST_F(TopBarTest, SpendingFromFullStartsAWholePeriod) {
  recharge(15, 300);
  // The 300 minutes spent at full must not count towards the next point, so the countdown begins
  // afresh with this spending.
  manager().RestarEnergia(1);
  seconds(1);
  EXPECT_EQ(record().Stamina(), 14);
  EXPECT_EQ(countdown(), "29:59");
}

// ---- Count-ups ----------------------------------------------------------------------

struct CountCase {
  const char* name;
  int amount;
  bool salary;  // else an event's reward
};

class CountUps : public TopBarTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUps, TheLabelFloatsThenTheCounterClimbsToTheBalance) {
  const CountCase& c = GetParam();
  // The balance already includes the amount before the animation starts; the bar shows the balance
  // less the amount and only catches up on screen.
  record().Coins(record().Coins() + c.amount);
  const int balance = record().Coins();
  if (c.salary) {
    manager().sueldoACobrar = c.amount;
    topBar().FuncionAfterMatch();
    seconds(1);
    EXPECT_EQ(topBar().monedas->text(), std::to_string(balance - c.amount)) << "frozen until the newspaper closes";
    topBar().HacerAnimacionCobrar();
  } else {
    topBar().HacerAnimacionCobrarEvento(c.amount);
  }
  EXPECT_TRUE(topBar().prueba);
  EXPECT_TRUE(topBar().coinsGained->gameObject().activeSelf());
  EXPECT_EQ(topBar().coinsGained->text(), std::string("+") + std::to_string(c.amount));
  EXPECT_EQ(topBar().monedas->text(), std::to_string(balance - c.amount));
  seconds(0.5);
  EXPECT_EQ(topBar().monedas->text(), std::to_string(balance - c.amount)) << "still floating";
  ASSERT_TRUE(runUntil([&] { return !topBar().coinsGained->gameObject().activeSelf(); }, 2));
  // With an amount of 0 there is no value strictly between start and balance to observe.
  if (c.amount > 1) {
    frames(3);
    const int shown = std::stoi(topBar().monedas->text());
    EXPECT_GT(shown, balance - c.amount);
    EXPECT_LT(shown, balance) << "one coin at a time";
  }
  // The time limit grows with the amount, as velCuentaDinero is taken as seconds per coin, plus
  // one second of slack.
  ASSERT_TRUE(runUntil([&] { return !topBar().prueba; }, c.amount * topBar().velCuentaDinero + 1));
  EXPECT_EQ(topBar().monedas->text(), std::to_string(balance));
}

INSTANTIATE_TEST_SUITE_P(Variants, CountUps,
                         ::testing::Values(CountCase{"Salary", 20, true}, CountCase{"EventReward", 150, false},
                                           CountCase{"Nothing", 0, false}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(TopBarTest, TheVideoRewardCountsFiftyUpOnTheBar) {
  manager().RewardedDinero();
  EXPECT_EQ(record().Coins(), 150);
  EXPECT_EQ(topBar().monedas->text(), "100");
  EXPECT_EQ(topBar().coinsGained->text(), "+50");
  ASSERT_TRUE(runUntil([&] { return !topBar().prueba; }, 5));
  EXPECT_EQ(topBar().monedas->text(), "150");
}

TEST_F(TopBarTest, CoinsSpentDuringACountEndItAtTheBalance) {
  record().Coins(400);
  topBar().HacerAnimacionCobrarEvento(300);
  ASSERT_TRUE(runUntil([&] { return !topBar().coinsGained->gameObject().activeSelf(); }, 2));
  // The count was climbing from 100 towards 400. A balance of 50 lies below what is shown, so the
  // count must stop and the label drop to 50.
  record().Coins(50);
  frames(3);
  EXPECT_FALSE(topBar().prueba);
  EXPECT_EQ(topBar().monedas->text(), "50");
}

}  // namespace
