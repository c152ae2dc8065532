// Local notifications (pending, due, kept across a restart) and analytic events.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/store/game_database.h"
#include "engine/services/local_notifications.h"
#include "engine/base/log.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::TimeSpan;

TEST(LocalNotificationsTest, PendingUntilDueThenLoggedOnceAndGone) {
  engine::ManualClock clock;
  engine::LocalNotifications notifications(std::make_unique<engine::MemoryNotificationRecords>(), clock);
  const int reminder = notifications.schedule("Vuelve", "Te echamos de menos", 43200);
  // Scheduled second but due first, so the order checked below cannot be mere insertion order.
  const int energy = notifications.schedule("Energía", "Llena", 4050);
  EXPECT_NE(reminder, energy);
  auto pending = notifications.pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].title, "Energía");  // soonest first
  EXPECT_EQ(pending[0].dueUniversalTicks - clock.universalNow().ticks(), 4050 * engine::kTicksPerSecond);

  engine::LogCapture log;
  // One second short of the 4050, so pump must stay silent. The next advance lands exactly on the
  // due time, which already counts as due.
  clock.advance(TimeSpan::fromSeconds(4049));
  notifications.pump();
  EXPECT_TRUE(log.lines().empty());
  clock.advance(TimeSpan::fromSeconds(1));
  // pending() goes by the clock alone: the entry drops out here although pump has not shown it
  // yet.
  EXPECT_EQ(notifications.pending().size(), 1u);  // due now: no longer pending
  notifications.pump();
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Energía: Llena"));
  // Emptied so that the next check sees only the second pump, which must not show the notification
  // again.
  log.clear();
  notifications.pump();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(notifications.pending().front().id, reminder);
}

TEST(LocalNotificationsTest, CancelAllAndANegativeDelay) {
  engine::ManualClock clock;
  engine::LocalNotifications notifications(std::make_unique<engine::MemoryNotificationRecords>(), clock);
  notifications.schedule("a", "b", 10);
  notifications.cancelAll();
  EXPECT_TRUE(notifications.pending().empty());
  engine::LogCapture log;
  // A negative delay is reported and treated as due now, so the entry is never pending but the
  // next pump still shows it.
  notifications.schedule("now", "x", -5);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "-5"));
  EXPECT_TRUE(notifications.pending().empty());  // due at once
  notifications.pump();
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "now: x"));
}

TEST(LocalNotificationsTest, PendingOnesSurviveARestartAndOnesDueMeanwhileAreShownAtStart) {
  test::TempFolder folder;
  engine::ManualClock clock;
  {
    // Lives in the inner block so that the database is closed before it is opened again, as after
    // a real restart.
    auto db = engine::openGameDatabase(folder.path()).database;
    engine::LocalNotifications notifications(std::make_unique<engine::SqliteNotificationRecords>(db), clock);
    notifications.schedule("Energía llena", "¡A jugar!", 60);
    notifications.schedule("Recordatorio", "Vuelve", 43200);
  }
  // Past the 60 seconds of the first notification and well short of the 43200 of the second.
  clock.advance(TimeSpan::fromParts(1, 0, 0));
  auto db = engine::openGameDatabase(folder.path()).database;
  engine::LocalNotifications notifications(std::make_unique<engine::SqliteNotificationRecords>(db), clock);
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending()[0].title, "Recordatorio");
  engine::LogCapture log;
  // The overdue entry was missing from pending() but still kept in the records, so the first pump
  // after the restart shows it.
  notifications.pump();
  EXPECT_TRUE(log.contains("Energía llena"));
  notifications.cancelAll();
  // Reads the same database afresh, which shows that cancelAll removed the stored records and not
  // just the list in memory.
  engine::LocalNotifications reopened(std::make_unique<engine::SqliteNotificationRecords>(db), clock);
  EXPECT_TRUE(reopened.pending().empty());
}

TEST(AnalyticsTest, MemorySinkKeepsEventsWithTypedParametersInOrder) {
  engine::MemoryAnalytics analytics;
  analytics.send("Menu Equipo");
  analytics.send("Menu Principal", {{"Jornada", 3}, {"Temporada", 1}});
  analytics.send("Tiempo de juego", {{"Total Minutos", 1.5f}});
  analytics.send("Pedir Traspaso completado", {{"Equipo dejado", std::string("Real")}});
  ASSERT_EQ(analytics.events().size(), 4u);
  EXPECT_TRUE(analytics.events()[0].parameters.empty());
  EXPECT_EQ(analytics.events()[1].parameters[1].name, "Temporada");
  // std::get throws if the variant holds another type, so these lines check the type of each
  // parameter as well as its value.
  EXPECT_EQ(std::get<int>(analytics.events()[1].parameters[0].value), 3);
  EXPECT_EQ(std::get<float>(analytics.events()[2].parameters[0].value), 1.5f);
  EXPECT_EQ(std::get<std::string>(analytics.events()[3].parameters[0].value), "Real");
}

TEST(AnalyticsTest, JsonLinesFileHoldsOneObjectPerEvent) {
  test::TempFolder folder;
  engine::ManualClock clock;
  const auto file = folder / "analytics.jsonl";
  {
    engine::JsonLinesAnalytics analytics(file, clock);
    // The quotes in the parameter name and the accent in its value check the JSON escaping; an
    // unescaped quote would make the parse below throw.
    analytics.send("Menu Principal", {{"Jornada", 3}, {"Equipo \"B\"", std::string("Müller")}, {"Total", 0.1f}});
    clock.advance(TimeSpan::fromSeconds(90));
    analytics.send("Salir del juego - En el MainMenu");
  }
  engine::JsonLinesAnalytics again(file, clock);  // appends
  again.send("Menu Tienda");
  // Read while the second writer is still alive, so send has to get its line into the file without
  // waiting for the destructor.
  std::ifstream in(file);
  // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json sorts them,
  // and begin() would then give the "Equipo" key instead of "Jornada".
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "Menu Principal");
  EXPECT_EQ(lines[0]["time"], "2026-01-01 00:00:00");
  EXPECT_EQ(lines[0]["parameters"].begin().key(), "Jornada");
  EXPECT_EQ(lines[0]["parameters"]["Equipo \"B\""], "Müller");
  EXPECT_FLOAT_EQ(lines[0]["parameters"]["Total"].get<float>(), 0.1f);
  // The manual clock starts at midnight on 2026-01-01, so 90 seconds later reads 00:01:30.
  EXPECT_EQ(lines[1]["time"], "2026-01-01 00:01:30");
  // An event without parameters leaves the key out instead of writing an empty object.
  EXPECT_FALSE(lines[1].contains("parameters"));
  EXPECT_EQ(lines[2]["event"], "Menu Tienda");
}

TEST(AnalyticsTest, AnUnwritableFileIsLoggedOnceAndNeverFatal) {
  engine::ManualClock clock;
  engine::LogCapture log;
  // Created after the log capture, so a warning counts whether it comes from opening the file or
  // from a send.
  engine::JsonLinesAnalytics analytics("/proc/no/such/analytics.jsonl", clock);
  analytics.send("a");
  analytics.send("b");
  int warnings = 0;
  // Adds 1 for each line that mentions analytics; two failed sends must still total one.
  for (const auto& line : log.lines()) warnings += line.text.find("analytics") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
