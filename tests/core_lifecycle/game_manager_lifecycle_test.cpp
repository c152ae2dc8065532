// The game manager's creation, first frame, developer keys, pause, resume and quit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/localization.h"
#include "engine/base/log.h"
#include "tests/support/game_test.h"

namespace {

using engine::TimeSpan;

class GameManagerLifecycle : public test::GameTest {
 protected:
  // Must run before the first call of manager(), because creating the manager reads the stored
  // career. Without leftAgo no leave time is stored at all, and a negative one puts the leave time
  // in the future.
  void storeCareer(const std::string& record, std::optional<TimeSpan> leftAgo) {
    services.store().setString("GamePersistentData", record);
    if (leftAgo) services.store().setString("TiempoSalida", (services.clock().now() - *leftAgo).toStoredText());
  }
  // Seconds until each pending notification, soonest first.
  std::vector<int64_t> pendingDelays() {
    // Keeps the order in which the service lists them; nothing is sorted here. The division drops
    // fractions of a second.
    std::vector<int64_t> out;
    for (auto& n : services.all().notifications().pending())
      out.push_back((n.dueUniversalTicks - services.clock().universalNow().ticks()) / engine::kTicksPerSecond);
    return out;
  }
};

struct AbsenceCase {
  TimeSpan away;
  bool welcomeBack;
};

class WelcomeBack : public GameManagerLifecycle, public ::testing::WithParamInterface<AbsenceCase> {};

// The first manager() call creates the manager, so the flag is already decided by the time it is
// read here.
TEST_P(WelcomeBack, IsDueAfterTwelveHoursAway) {
  storeCareer(R"({"empezado":true})", GetParam().away);
  EXPECT_EQ(manager().GamePersistentData().NotificationReward(), GetParam().welcomeBack);
  EXPECT_TRUE(services.store().hasKey("MatchSpeed")) << "a started career is saved at creation";
}

// Twelve hours exactly is enough, and one second less is not. In the last case the stored leave
// time lies an hour ahead, as after a clock set back, and earns no welcome.
INSTANTIATE_TEST_SUITE_P(Absences, WelcomeBack,
                         ::testing::Values(AbsenceCase{TimeSpan::fromParts(12, 0, 0), true},
                                           AbsenceCase{TimeSpan::fromParts(11, 59, 59), false},
                                           AbsenceCase{TimeSpan::fromParts(30, 0, 0), true},
                                           AbsenceCase{-TimeSpan::fromParts(1, 0, 0), false}));

// The stored flag is true on purpose: a manager that recomputed it without a started career would
// turn it off. The missing keys show that creation wrote nothing.
TEST_F(GameManagerLifecycle, WithoutACareerTheFlagKeepsItsValueAndNothingIsSaved) {
  storeCareer(R"({"empezado":false,"notificationReward":true})", std::nullopt);
  EXPECT_TRUE(manager().GamePersistentData().NotificationReward());
  EXPECT_FALSE(services.store().hasKey("TiempoSalida"));
  EXPECT_FALSE(services.store().hasKey("MatchSpeed"));
}

// The main menu starts a fresh career over a record it cannot read; the old text stays
// under its backup key for a person to recover.
TEST_F(GameManagerLifecycle, AnUnreadableCareerIsKeptAsTheMenuStartsAFreshOne) {
  // The text breaks off inside the name, with neither closing quote nor brace, so it cannot be
  // parsed as JSON even though the earlier fields look complete.
  const std::string damaged = R"({"empezado":true,"coins":4100,"name":"Ana)";
  storeCareer(damaged, std::nullopt);
  giveConsent();
  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  frames(2);
  EXPECT_FALSE(manager().GamePersistentData().Iniciado()) << "the menu sets up a new career";
  EXPECT_EQ(manager().GamePersistentData().Edad(), 18);
  EXPECT_NE(services.store().getString("GamePersistentData"), damaged) << "and saved it";
  EXPECT_EQ(services.store().getString("GamePersistentData.Unreadable"), damaged);
}

// The object lives in the kept scene, which is what carries it across scene changes. The two club
// keys are spot checks of the league data: 1 for the first club of one league and 240 for the
// sixteenth of another.
TEST_F(GameManagerLifecycle, IsOneKeptObjectNamedAfterItsTemplate) {
  GameManager& made = manager();
  EXPECT_EQ(made.gameObject().name(), "Game manager");
  EXPECT_EQ(made.gameObject().scene(), &world.keptScene());
  EXPECT_EQ(made.ligaEspanola1[0].Key(), 1);
  EXPECT_EQ(made.ligaInglesa3[15].Key(), 240);
  EXPECT_NE(AudioManager::Instance(), nullptr) << "loading the settings made the audio manager";
}

struct LanguageCase {
  const char* system;
  const char* game;
};

class SystemLanguage : public GameManagerLifecycle, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SystemLanguage, BecomesEnglishUnlessSpanishEnglishOrGerman) {
  // Has to be set before manager() is called, since the language is chosen while the manager is
  // created.
  services.settings().set(engine::setting::kLanguage, GetParam().system);
  EXPECT_EQ(manager().GameLanguage(), GetParam().game);
}

// A locale code such as es_ES.UTF-8 is understood as well as a plain language name. Languages
// outside the three, and unknown text, fall back to English.
INSTANTIATE_TEST_SUITE_P(Languages, SystemLanguage,
                         ::testing::Values(LanguageCase{"French", "English"}, LanguageCase{"German", "German"},
                                           LanguageCase{"es_ES.UTF-8", "Spanish"}, LanguageCase{"xx", "English"}));

// The second French is silent because nothing changed, and German goes unheard because the handler
// was removed first. The setter, unlike the choice at creation, takes French as it is given.
TEST_F(GameManagerLifecycle, ALanguageChangeIsAnnouncedOnlyWhenTheTextDiffers) {
  std::vector<std::string> heard;
  GameManager& gm = manager();
  const int handler = gm.AddOnGameLanguageChanged([&](const std::string& language) { heard.push_back(language); });
  gm.GameLanguage("French");
  gm.GameLanguage("French");
  gm.GameLanguage("English");
  gm.RemoveOnGameLanguageChanged(handler);
  gm.GameLanguage("German");
  EXPECT_EQ(heard, (std::vector<std::string>{"French", "English"}));
}

// The reductions of the two items add up across minutes and seconds: 10:45 + 5:30 = 16:15, and
// 30:00 - 16:15 = 13:45. They are set before the first frame because that is when the period is
// worked out.
TEST_F(GameManagerLifecycle, TheFirstFrameCancelsPendingNoticesAndTakesTheShortenedPeriod) {
  services.all().notifications().schedule("old", "notice", 600);
  GameManager& gm = manager();
  gm.lujoComprados.at(0).modTiempoMin = 10;
  gm.lujoComprados.at(0).modTiempoSec = 45;
  gm.lujoComprados.at(1).modTiempoMin = 5;
  gm.lujoComprados.at(1).modTiempoSec = 30;
  frame();
  EXPECT_TRUE(services.all().notifications().pending().empty());
  EXPECT_EQ(gm.recargaTime, TimeSpan::fromParts(0, 13, 45));
}

// The delays list every notice that must be pending, so an extra one fails the case just as a
// missing one does.
struct PauseCase {
  int energy;
  TimeSpan sinceCountdownStart;
  std::vector<int64_t> delays;  // soonest first
};

class PauseAndResume : public GameManagerLifecycle, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAndResume, SaveTheCareerAndReplaceTheNotices) {
  GameManager& gm = manager();
  // The first frame cancels pending notices and sets the refill period, so it has to be over
  // before the pause schedules anything.
  frame();
  ::GamePersistentData& record = gm.GamePersistentData();
  record.Stamina(GetParam().energy);
  record.TiempoCuentaAtras(services.clock().now() - GetParam().sinceCountdownStart);
  record.Coins(77);
  // Moves the present away from the moment of set-up, so that a leave time or a delay taken too
  // early would differ from the expected one.
  services.clock().advance(TimeSpan::fromParts(0, 0, 5));
  for (bool paused : {true, false}) {
    // Empties the store before both the pause and the resume, so the career found afterwards must
    // have been written by that very call.
    services.store().deleteAll();
    world.pause(paused);
    EXPECT_NE(services.store().getString("GamePersistentData").find("\"coins\":77"), std::string::npos);
    EXPECT_EQ(record.LeaveTime(), services.clock().now());
    // Scheduling happens after the clock moved on 5 s, so the countdown is 5 s further.
    EXPECT_EQ(pendingDelays(), GetParam().delays) << (paused ? "pause" : "resume");
  }
}

// The notice at 43200 s (12 hours) is there at any energy; the other only below full. At 12, 22:25
// + 5 s leaves 7:30, and two more periods make 4050 s. At 0, 29:55 + 5 s completes a point, so 14
// x 1800 = 25200 s remain. The start 5 s ahead has just been reached, which leaves a whole period
// of 1800 s.
INSTANTIATE_TEST_SUITE_P(Energies, PauseAndResume,
                         ::testing::Values(PauseCase{15, TimeSpan(), {43200}}, PauseCase{22, TimeSpan(), {43200}},
                                           PauseCase{12, TimeSpan::fromParts(0, 22, 25), {4050, 43200}},
                                           PauseCase{14, TimeSpan::fromParts(0, 0, -5), {1800, 43200}},
                                           PauseCase{0, TimeSpan::fromParts(0, 29, 55), {25200, 43200}}));

// The leave time changes in the record in memory, but the career does not reach the store. The
// notices are still scheduled, one missing point giving 1800 s.
TEST_F(GameManagerLifecycle, QuittingReplacesTheNoticesWithoutSaving) {
  GameManager& gm = manager();
  frame();
  gm.GamePersistentData().Stamina(14);
  gm.GamePersistentData().TiempoCuentaAtras(services.clock().now());
  world.quit();
  EXPECT_FALSE(services.store().hasKey("GamePersistentData"));
  EXPECT_EQ(pendingDelays(), (std::vector<int64_t>{1800, 43200}));
  EXPECT_EQ(gm.GamePersistentData().LeaveTime(), services.clock().now());
}

// At 3 energy twelve points are missing, 6 hours at 30 minutes each, so the energy notice comes
// before the 12-hour one. The front entry is therefore the energy notice and the back entry the
// other.
TEST_F(GameManagerLifecycle, NoticesShowTheirLocalisedTextsUnchanged) {
  services.settings().set(engine::setting::kLanguage, "Spanish");
  manager().GamePersistentData().Stamina(3);
  manager().GamePersistentData().TiempoCuentaAtras(services.clock().now());
  world.pause(true);
  auto pending = services.all().notifications().pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending.back().title, *Localization::GetString("Spanish", "Noti.Title"));
  EXPECT_EQ(pending.front().text, *Localization::GetString("Spanish", "Noti.DescriptTiempo"));
}

struct DeveloperKeyCase {
  bool developer;
  engine::Key key;
  bool tutorialCleared, affinityCleared;
};

class DeveloperKeys : public GameManagerLifecycle, public ::testing::WithParamInterface<DeveloperKeyCase> {};

TEST_P(DeveloperKeys, ActOnlyWithTheDeveloperSettingAndOnEveryFrameHeld) {
  // Set before the manager is created in the next statement, so the setting is in place from its
  // first frame.
  if (GetParam().developer) services.settings().set(engine::setting::kDeveloper, "1");
  ::GamePersistentData& record = manager().GamePersistentData();
  frame();
  // Pressed once and not released, so the key counts as held in all three frames of the loop.
  world.input().keyEvent(GetParam().key, true);
  for (int i = 0; i < 3; ++i) {
    // Raised again before each frame. If the key acted only on the frame it went down, the second
    // round would find the flags still set.
    record.Tutorial(true);
    record.AffinityCoach(true);
    record.AffinityFans(true);
    frame();
    EXPECT_EQ(!record.Tutorial(), GetParam().tutorialCleared);
    EXPECT_EQ(!record.AffinityCoach(), GetParam().affinityCleared);
    EXPECT_EQ(!record.AffinityFans(), GetParam().affinityCleared);
  }
}

// T clears only the tutorial flag and A only the two affinity flags. Without the developer setting
// neither key changes anything.
INSTANTIATE_TEST_SUITE_P(Keys, DeveloperKeys,
                         ::testing::Values(DeveloperKeyCase{true, engine::Key::T, true, false},
                                           DeveloperKeyCase{true, engine::Key::A, false, true},
                                           DeveloperKeyCase{false, engine::Key::T, false, false},
                                           DeveloperKeyCase{false, engine::Key::A, false, false}));

// The coach affinity and the bench flag going in, then the bench and captain flags expected once
// the match is prepared.
struct MatchPreparationCase {
  float coach;
  bool benchBefore;
  bool bench, captain;
};

class MatchPreparation : public GameManagerLifecycle, public ::testing::WithParamInterface<MatchPreparationCase> {};

TEST_P(MatchPreparation, SetsBenchAndCaptainFromTheCoachAffinity) {
  ::GamePersistentData& record = manager().GamePersistentData();
  record.Entrenador(GetParam().coach);
  record.Suplente(GetParam().benchBefore);
  record.AffinityCoach(true);
  record.AffinityFans(true);
  manager().CargarPartido();
  EXPECT_EQ(record.Suplente(), GetParam().bench);
  EXPECT_EQ(record.Capitan(), GetParam().captain);
  EXPECT_FALSE(record.AffinityCoach());
  EXPECT_FALSE(record.AffinityFans());
}

// Below 25 the player is put on the bench. From 25 on the bench flag keeps its earlier value,
// which is why 25 appears with both. The captaincy starts at exactly 95, as 94.99 is not enough.
// The two affinity flags are cleared in every case.
INSTANTIATE_TEST_SUITE_P(Affinities, MatchPreparation,
                         ::testing::Values(MatchPreparationCase{24.9f, false, true, false},
                                           MatchPreparationCase{25, true, true, false},
                                           MatchPreparationCase{25, false, false, false},
                                           MatchPreparationCase{94.99f, false, false, false},
                                           MatchPreparationCase{95, false, false, true}));

// No loading panel exists here, so the match is loaded directly and an error names what was not
// found.
TEST_F(GameManagerLifecycle, OutsideTheMainMenuAMatchLoadsAtOnceWithALogLine) {
  engine::LogCapture log;
  manager().CargarPartido();
  // A scene change takes effect with a frame, so the scene name is read only after one has run.
  frame();
  EXPECT_EQ(scene(), "PlayScenePruebas");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "PantallaDeCargar"));
}

}  // namespace
