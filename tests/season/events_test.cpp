// The random career events: what each kind draws at each level (with and without the events
// bonus) and how each answer ends, the energy an answer needs, one payment per event, the
// statistics an extra training moves, and the briefcase penalty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/panel_no_energia.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "season_test.h"

namespace {

// Drives the events panel by scripted random draws. A test sets the level and the record first,
// then calls draw() to show an event, and answer() to press one of its buttons; the helpers below
// read back which page is open and what it says.
class Events : public test::SeasonTest {
 protected:
  void SetUp() override { startedCareerInTheMenu(); }

  // The player's club at a level: slot 1 of Spain's third or second division, slot 7 of the
  // first (D1), or its slot 2 (D1 top).
  void atLevel(Nivel level) {
    // D1 and D1Top share division 1 and differ only in the team's slot below, so the level follows
    // from league and team together.
    const int division = level == Nivel::D3 ? 3 : level == Nivel::D2 ? 2 : 1;
    manager().ligaJugador = *manager().Liga("España", division);
    record().Team(level == Nivel::D1 ? 7 : level == Nivel::D1Top ? 2 : 1);
  }
  // An event drawn with these draws (the kind first), then an answer with its own draws.
  void draw(std::vector<double> draws) {
    // The script has to be in place before Show(), which takes its draws from it. The vector comes
    // in by value, so moving it away leaves a table's row intact.
    world.random().script(std::move(draws));
    events().Show();
  }
  // The answer's draws are scripted apart from the event's, just before the button, so an answer
  // never depends on draws left over from showing the event. An answer that rolls nothing passes
  // an empty list.
  void answer(bool accept, std::vector<double> draws = {}) {
    world.random().script(std::move(draws));
    if (accept)
      events().BotonAceptar();
    else
      events().BotonNegarse();
  }
  // The panel has a question page and a result page. Once an answer is accepted the result must be
  // the one showing, and an answer turned away for lack of energy must leave the question up.
  bool resultPage() { return shown("EventosJuego/Panel/PanelPostEvento"); }
  bool questionPage() { return shown("EventosJuego/Panel/PanelEvento"); }
  std::string outcome() { return events().textPostEvento->text(); }
  // The gains and losses as the player reads them, which can differ from what was stored when a
  // value is cut at its limit.
  std::string figures() { return events().resultadoPostEvento->text(); }
  bool noEnergyShown() { return shown("PanelNoEnergia"); }
};

// ---- What a draw offers --------------------------------------------------------------

struct AmountCase {
  Nivel level;
  // The kind comes first (1 briefcase, 2 sponsorship), then the amount before any bonus. A
  // sponsorship takes a third draw, which also affects the text it gets.
  std::vector<double> draws;
  bool bonus;
  int premio;
  const char* key;
};

class EventAmounts : public Events, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(EventAmounts, TheAmountAndTheTextFollowTheLevelAndTheBonus) {
  const AmountCase& c = GetParam();
  // Level and bonus are set before the draw because both go into the event as it is shown: the
  // amount is already final in `premio` before any answer.
  atLevel(c.level);
  record().PlusEventos(c.bonus);
  draw(c.draws);
  EXPECT_EQ(events().premio, c.premio);
  // The amount is put into the text before the upper-casing, and the question whether to accept
  // follows on a line of its own.
  EXPECT_EQ(events().descripcion->text(),
            engine::toUpper(engine::formatText(GameText(c.key), c.premio)) + "\n" + GameTextUpper("Eventos.Acceptas"));
}

// The bonus multiplies the drawn amount by 1.75 and drops the fraction: 50 gives 87.5, shown as
// 87; 30 gives 52.5, shown as 52; 75 gives 131.25, shown as 131. Without the bonus the draw is the
// amount. For briefcases the key's number follows the level, 1 for D3 up to 4 for D1Top.
INSTANTIATE_TEST_SUITE_P(Table, EventAmounts,
                         ::testing::Values(AmountCase{Nivel::D3, {1, 50}, true, 87, "Eventos.Maletin.1"},
                                           AmountCase{Nivel::D3, {1, 100}, true, 175, "Eventos.Maletin.1"},
                                           AmountCase{Nivel::D2, {1, 150}, false, 150, "Eventos.Maletin.2"},
                                           AmountCase{Nivel::D1, {1, 200}, false, 200, "Eventos.Maletin.3"},
                                           AmountCase{Nivel::D1Top, {1, 500}, true, 875, "Eventos.Maletin.4"},
                                           AmountCase{Nivel::D1Top, {1, 1000}, true, 1750, "Eventos.Maletin.4"},
                                           AmountCase{Nivel::D3, {2, 30, 1}, true, 52, "Eventos.Patrocinio.1"},
                                           AmountCase{Nivel::D3, {2, 80, 2}, true, 140, "Eventos.Patrocinio.2"},
                                           AmountCase{Nivel::D2, {2, 75, 1}, true, 131, "Eventos.Patrocinio.4"},
                                           AmountCase{Nivel::D2, {2, 100, 3}, true, 175, "Eventos.Patrocinio.5"},
                                           AmountCase{Nivel::D1Top, {2, 150, 3}, false, 150, "Eventos.Patrocinio.8"}));

struct PictureCase {
  std::vector<double> draws;
  const char* picture;
};

class EventPictures : public Events, public ::testing::WithParamInterface<PictureCase> {};

// The pictures are painted when the panel first opens: the first event of a run shows its own.
TEST_P(EventPictures, TheFirstEventShownHasItsPicture) {
  const PictureCase& c = GetParam();
  draw(c.draws);
  // Stops the test when no picture was set, since the next line reads the texture's name through
  // the pointer.
  ASSERT_TRUE(events().iconoEvento->sprite.texture);
  EXPECT_EQ(events().iconoEvento->sprite.texture->name(), c.picture);
}

// One row for each kind of event, 1 to 5, with just enough further draws for that kind.
INSTANTIATE_TEST_SUITE_P(EachKind, EventPictures,
                         ::testing::Values(PictureCase{{1, 50}, "maletin"}, PictureCase{{2, 60, 2}, "patrocinio"},
                                           PictureCase{{3, 1}, "evento_social"}, PictureCase{{4, 1}, "entrevista"},
                                           PictureCase{{5, 1}, "entreno_extra"}));

TEST_F(Events, TheEnergyBadgeShowsTheCostOfTheKindsThatHaveOne) {
  draw({2, 60, 2});  // a sponsorship of cost 2
  EXPECT_TRUE(events().iconoEnergia->activeSelf());
  EXPECT_EQ(events().energia->text(), "-2");
  // The scene is opened again so that the second event is not shown over the first. events() is
  // asked for the panel anew after it, and no reference is carried across.
  openMainMenuScene();
  draw({1, 60});
  EXPECT_FALSE(events().iconoEnergia->activeSelf()) << "a briefcase costs no energy";
  // The white image takes the badge's place when there is no cost to show.
  EXPECT_TRUE(events().imgBlanca->gameObject().activeSelf());
}

TEST_F(Events, AnInterviewWithItsOwnAnswersRelabelsTheButtons) {
  draw({4, 1});
  EXPECT_EQ(events().respuesta1->text(), GameTextUpper("Eventos.Entrevistas.Opcion1"));
  EXPECT_EQ(events().respuesta2->text(), GameTextUpper("Eventos.Entrevistas.Opcion2"));
  openMainMenuScene();
  // The second interview must put the plain Yes label on the button. Its description is the
  // question alone, without the line asking to accept that briefcases and sponsorships add.
  draw({4, 2});
  EXPECT_EQ(events().respuesta1->text(), GameTextUpper("Menu.Button.Yes")) << "a yes-or-no question";
  EXPECT_EQ(events().descripcion->text(), GameTextUpper("Eventos.Entrevistas.2"));
}

// ---- How each answer ends ------------------------------------------------------------

struct OutcomeCase {
  // Becomes part of the test's name through the generator at the end of the table, so GoogleTest
  // needs it unique and made of letters, digits or underscores.
  const char* name;
  Nivel level;
  bool bonus;
  // Kept apart from answerDraws because the two are scripted at different moments, one before the
  // event is shown and one before the button is pressed.
  std::vector<double> draws;  // the event's
  bool accept;
  std::vector<double> answerDraws;
  float fans, coach;  // before
  float fansAfter, coachAfter;
  // Changes, not totals: the test starts from 100 coins and 10 energy, so a gain of 60 and a cost
  // of 2 are checked as 160 and 8.
  int coinsGained, energySpent;
  bool bench;
  // Compared word for word with the text on the page, so a row holds the English sentence itself.
  // Null marks an answer that shows no result page, and then `figures` is not read.
  const char* text;  // the outcome's key; none: straight to the pre-match screen
  const char* figures;
};

class EventOutcomes : public Events, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(EventOutcomes, EachAnswerChangesWhatItSays) {
  const OutcomeCase& c = GetParam();
  // Everything the event may depend on is written before the draw. Both affinities, the coins and
  // the energy are set in every row, so the checks after the answer have known starting points.
  atLevel(c.level);
  record().PlusEventos(c.bonus);
  record().Aficion(c.fans);
  record().Entrenador(c.coach);
  record().Coins(100);
  record().Stamina(10);
  draw(c.draws);
  answer(c.accept, c.answerDraws);
  // Only some outcomes show the banknote, so its picture is checked just when it is visible.
  if (events().billete->activeInHierarchy()) {
    EXPECT_TRUE(events().billete->getComponent<engine::Image>()->sprite.texture) << "the banknote has its picture";
  }
  EXPECT_FLOAT_EQ(record().Aficion(), c.fansAfter);
  EXPECT_FLOAT_EQ(record().Entrenador(), c.coachAfter);
  EXPECT_EQ(record().Coins(), 100 + c.coinsGained);
  EXPECT_EQ(record().Stamina(), 10 - c.energySpent);
  // Checked in every row, so an outcome that should not bench the player is also caught if it
  // does.
  EXPECT_EQ(record().Suplente(), c.bench);
  // A refusal with no consequences closes the events and goes straight on to the pre-match screen.
  // The test returns here because there is no result page to read and no Continue to press.
  if (!c.text) {
    EXPECT_FALSE(open(events()));
    EXPECT_TRUE(open(preMatch()));
    return;
  }
  ASSERT_TRUE(resultPage());
  EXPECT_FALSE(questionPage()) << "the answers cannot be pressed again";
  EXPECT_EQ(outcome(), c.text);
  EXPECT_EQ(figures(), c.figures);
  // The pre-match screen is reached from a result page only by this button; the tap goes through
  // the button's path, so the test also covers its wiring.
  tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar");
  EXPECT_TRUE(open(preMatch()));
  EXPECT_FALSE(open(events()));
}

// Short names that keep the rows of the table below readable.
constexpr Nivel D3 = Nivel::D3, D2 = Nivel::D2, D1 = Nivel::D1, Top = Nivel::D1Top;

// How to read a row: PartyWithTheBonus draws {3, 3}, the third social event, and accepts. Fans go
// 50 + 20 = 70 and the coach 50 - 15 = 35, for 1 energy: the bonus raises the gain from 15 to 20
// but leaves the loss at 15. In the bold interview the answer's own draw decides: 1 wins 15 with
// the fans, 2 loses 15 with the coach and benches the player. The cautious answer with the same 2
// gains 15 with the coach and benches nobody.
INSTANTIATE_TEST_SUITE_P(
    Table, EventOutcomes,
    ::testing::Values(
        OutcomeCase{"BriefcaseTaken",
                    D3,
                    false,
                    {1, 80},
                    true,
                    {},
                    50,
                    50,
                    50,
                    50,
                    80,
                    0,
                    false,
                    "DEAL DONE. PLAY BADLY IN THE NEXT MATCH OR YOU WILL BE FOUND OUT.",
                    "+ 80"},
        OutcomeCase{"BriefcaseRefused", D3, false, {1, 80}, false, {}, 50, 50, 50, 50, 0, 0, false, nullptr, ""},
        OutcomeCase{"SponsorshipOfTwo",
                    D3,
                    false,
                    {2, 60, 2},
                    true,
                    {},
                    50,
                    50,
                    50,
                    50,
                    60,
                    2,
                    false,
                    "DEAL SIGNED! THE MONEY IS IN YOUR ACCOUNT.",
                    "+ 60"},
        OutcomeCase{"SponsorshipRefused", D2, false, {2, 80, 1}, false, {}, 50, 50, 50, 50, 0, 0, false, nullptr, ""},
        OutcomeCase{"SocialFans",
                    D3,
                    false,
                    {3, 1},
                    true,
                    {},
                    50,
                    50,
                    65,
                    50,
                    0,
                    1,
                    false,
                    "THE FANS LOVE YOU FOR IT!",
                    "+ 15 FAN AFFINITY"},
        OutcomeCase{"SocialRefusedFans",
                    D3,
                    false,
                    {3, 1},
                    false,
                    {},
                    50,
                    50,
                    35,
                    50,
                    0,
                    0,
                    false,
                    "THE FANS WERE HOPING TO SEE YOU THERE.",
                    "- 15 FAN AFFINITY"},
        OutcomeCase{"HospitalAccepted",
                    D3,
                    false,
                    {3, 2},
                    true,
                    {},
                    50,
                    50,
                    65,
                    50,
                    0,
                    1,
                    false,
                    "THE FANS LOVE YOU FOR IT!",
                    "+ 15 FAN AFFINITY"},
        OutcomeCase{"HospitalRefusedCostsTheCoachOnly",
                    D3,
                    false,
                    {3, 2},
                    false,
                    {},
                    50,
                    50,
                    50,
                    35,
                    0,
                    0,
                    false,
                    "THE COACH DID NOT LIKE YOU MISSING IT.",
                    "- 15 COACH AFFINITY"},
        OutcomeCase{"PartyWithTheBonus",
                    D3,
                    true,
                    {3, 3},
                    true,
                    {},
                    50,
                    50,
                    70,
                    35,
                    0,
                    1,
                    false,
                    "THE FANS LOVE YOU FOR IT!\nBUT THE COACH DOES NOT LIKE YOU GOING OUT BEFORE A MATCH.",
                    "+ 20 FAN AFFINITY\n- 15 COACH AFFINITY"},
        OutcomeCase{"GalaAccepted",
                    D2,
                    false,
                    {3, 2},
                    true,
                    {},
                    50,
                    50,
                    65,
                    65,
                    0,
                    1,
                    false,
                    "THE FANS AND THE COACH APPLAUD YOUR COMMITMENT.",
                    "+ 15 FAN AFFINITY\n+ 15 COACH AFFINITY"},
        OutcomeCase{"GalaRefused",
                    D2,
                    false,
                    {3, 2},
                    false,
                    {},
                    50,
                    50,
                    35,
                    35,
                    0,
                    0,
                    false,
                    "NEITHER THE FANS NOR THE COACH UNDERSTAND WHY YOU STAYED AWAY.",
                    "- 15 FAN AFFINITY\n- 15 COACH AFFINITY"},
        // Away from the top the dinner's gain and loss for the fans cancel out.
        OutcomeCase{"ChairmansDinner",
                    D1,
                    false,
                    {3, 2},
                    true,
                    {},
                    50,
                    50,
                    50,
                    65,
                    0,
                    1,
                    false,
                    "THE CHAIRMAN SINGS YOUR PRAISES TO THE COACH.",
                    "+ 15 COACH AFFINITY"},
        // Fans 95: the dinner's gain is cut at 100 before its loss, 95 -> 100 -> 85, and the
        // result shows only the coach's gain.
        OutcomeCase{"ChairmansDinnerAtNinetyFive",
                    D1,
                    false,
                    {3, 2},
                    true,
                    {},
                    95,
                    50,
                    85,
                    65,
                    0,
                    1,
                    false,
                    "THE CHAIRMAN SINGS YOUR PRAISES TO THE COACH.",
                    "+ 15 COACH AFFINITY"},
        OutcomeCase{"InterviewBoldAndBenched",
                    D3,
                    false,
                    {4, 2},
                    true,
                    {2},
                    50,
                    50,
                    50,
                    35,
                    0,
                    0,
                    true,
                    "THE COACH FINDS YOU OVERCONFIDENT: YOU START ON THE BENCH.",
                    "- 15 COACH AFFINITY"},
        OutcomeCase{"InterviewBoldAndCheered",
                    D3,
                    false,
                    {4, 2},
                    true,
                    {1},
                    50,
                    50,
                    65,
                    50,
                    0,
                    0,
                    false,
                    "YOUR WORDS GET THE FANS DREAMING!",
                    "+ 15 FAN AFFINITY"},
        OutcomeCase{"InterviewCautiousNeverBenches",
                    D3,
                    false,
                    {4, 2},
                    false,
                    {2},
                    50,
                    50,
                    50,
                    65,
                    0,
                    0,
                    false,
                    "THE COACH VALUES YOUR CAUTION.",
                    "+ 15 COACH AFFINITY"},
        OutcomeCase{"InterviewLoyalWithTheBonus",
                    Top,
                    true,
                    {4, 1},
                    false,
                    {1},
                    50,
                    50,
                    70,
                    50,
                    0,
                    0,
                    false,
                    "THE FANS ARE GRATEFUL FOR YOUR LOYALTY.",
                    "+ 20 FAN AFFINITY"},
        OutcomeCase{"InterviewRumoursInTheSecond",
                    D2,
                    false,
                    {4, 2},
                    true,
                    {2},
                    50,
                    50,
                    50,
                    35,
                    0,
                    0,
                    true,
                    "THE COACH IS NOT PLEASED: YOU START THE NEXT MATCH ON THE BENCH.",
                    "- 15 COACH AFFINITY"},
        OutcomeCase{"TrainingRefused", D3, false, {5, 1}, false, {}, 50, 50, 50, 50, 0, 0, false, nullptr, ""}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// ---- Energy, payment once, statistics, the penalty ----------------------------------

TEST_F(Events, AnEventThatCostsMoreEnergyThanThereIsWaitsForIt) {
  // One less than the event's cost of 2, so accepting must change nothing: the no-energy notice
  // appears, the question stays open, and coins and energy keep their values.
  record().Stamina(1);
  record().Coins(100);
  draw({2, 60, 2});  // cost 2
  answer(true);
  EXPECT_TRUE(noEnergyShown());
  EXPECT_TRUE(questionPage());
  EXPECT_EQ(record().Coins(), 100) << "nothing is paid unpaid for";
  EXPECT_EQ(record().Stamina(), 1);
  // Exactly the cost is enough: 2 - 2 = 0 energy and 100 + 60 = 160 coins. No new event is drawn,
  // so this also proves that the refused attempt left the same one waiting to be answered.
  record().Stamina(2);  // energy is back
  answer(true);
  EXPECT_EQ(record().Coins(), 160);
  EXPECT_EQ(record().Stamina(), 0);
}

TEST_F(Events, WithoutEnergyABriefcaseAndAnInterviewCanStillBeAccepted) {
  // With no energy at all, only events without a cost can go through.
  record().Stamina(0);
  draw({1, 60});
  answer(true);
  // Accepting a briefcase leaves this flag set on the manager, beyond the result page.
  EXPECT_TRUE(manager().maletin);
  EXPECT_TRUE(resultPage());
  openMainMenuScene();
  draw({4, 2});
  answer(true, {1});
  EXPECT_TRUE(resultPage());
  openMainMenuScene();
  // The counterpart of the two events above: with the same 0 energy, this kind must be turned
  // away. No draws are given for the answer, since the training is not meant to take place.
  draw({5, 1});
  answer(true);
  EXPECT_TRUE(noEnergyShown()) << "a training needs one";
}

TEST_F(Events, AnAcceptedEventPaysOnceHoweverOftenItsButtonIsPressed) {
  record().Coins(100);
  record().Stamina(10);
  // A sponsorship of 60 coins that costs 1 energy, so one payment gives 160 coins and 9 energy; a
  // second would show as 220 and 8.
  draw({2, 60, 1});
  answer(true);
  answer(true);
  // The handlers are called directly, so the hidden question page does not stop these extra
  // presses; the panel itself has to ignore them. A refusal would normally open the pre-match
  // screen, which is why that is checked last.
  events().BotonNegarse();
  EXPECT_EQ(record().Coins(), 160);
  EXPECT_EQ(record().Stamina(), 9);
  EXPECT_FALSE(open(preMatch())) << "the outcome page waits for Continue";
}

struct TrainingCase {
  const char* name;
  // 1 to 3, for precision, stamina and power. It serves both as the event's second draw and, less
  // one, as the index into the test's list of statistics.
  int opcion;
  // The answer's draw. The rows with 2, 3 and 4 all gain points.
  int roll;  // 1: a setback
  bool bonus;
  // The statistic before the training and after it, both as stored in the record and not as capped
  // for play.
  int stored;
  int storedAfter;
  const char* figures;
};

class ExtraTraining : public Events, public ::testing::WithParamInterface<TrainingCase> {};

TEST_P(ExtraTraining, MovesTheStoredStatisticAndKeepsWhatWasAboveTheCap) {
  const TrainingCase& c = GetParam();
  record().PlusEventos(c.bonus);
  // Must stay in the order of `opcion`, since the entry at opcion - 1 is both set before the event
  // and read after it.
  int* statistics[] = {&record().precision, &record().resistencia, &record().potencia};
  *statistics[c.opcion - 1] = c.stored;
  draw({5, static_cast<double>(c.opcion)});
  answer(true, {static_cast<double>(c.roll)});
  EXPECT_EQ(*statistics[c.opcion - 1], c.storedAfter);
  EXPECT_EQ(figures(), c.figures);
}

// A training is worth 5 points, or 7 with the bonus: 40 + 7 = 47. Values above the cap move by the
// same 5 and are not pulled down, so 110 becomes 105 and 115 becomes 120. Below zero they are cut:
// 3 - 5 is stored as 0, while the figures still say 5.
INSTANTIATE_TEST_SUITE_P(Table, ExtraTraining,
                         ::testing::Values(TrainingCase{"Precision", 1, 3, false, 40, 45, "+ 5 PRECISION"},
                                           TrainingCase{"StaminaWithTheBonus", 2, 2, true, 40, 47, "+ 7 STAMINA"},
                                           TrainingCase{"PowerSetback", 3, 1, false, 40, 35, "- 5 POWER"},
                                           TrainingCase{"SetbackAboveTheCap", 3, 1, false, 110, 105, "- 5 POWER"},
                                           TrainingCase{"GainAboveTheCap", 3, 4, false, 115, 120, "+ 5 POWER"},
                                           TrainingCase{"SetbackNearZero", 1, 1, false, 3, 0, "- 5 PRECISION"}),
                         [](const ::testing::TestParamInfo<TrainingCase>& info) {
                           // Uses the row's name in place of a number, so a failing row can be
                           // recognised from the test's name.
                           return std::string(info.param.name);
                         });

TEST_F(Events, AStatisticDrinkTakesBackOnlyItsOwnPointsAfterAnExtraTraining) {
  // The steps are 95 + 20 = 115 with the drink, 120 after the training and 100 once the drink is
  // taken back. If the training cut the value at 100, taking back the 20 would leave 80 and the
  // player would lose points that were his own.
  record().potencia = 95;
  record().potencia += 20;  // the power drink, as the shop adds it
  record().PocionPotencia(true);
  draw({5, 3});
  // A draw of 2 is a gain, not a setback; with no bonus set here it is worth 5 points.
  answer(true, {2});
  record().potencia -= 20;  // the end of the match takes the drink back
  EXPECT_EQ(record().potencia, 100) << "the 5 points the training earned stay";
}

TEST_F(Events, TheBriefcasePenaltyTakesItsPointsOffBothAffinities) {
  record().PlusEventos(true);
  // Chosen below the penalty of 30 so that the cut at zero shows: 20 - 30 is stored as 0, while
  // the coach's 60 - 30 = 30 is an ordinary subtraction.
  record().Aficion(20);
  record().Entrenador(60);
  // Called directly, with no event drawn first: the penalty opens the result page by itself and
  // has to hide the question page too.
  events().PostEventMaletin();
  EXPECT_FLOAT_EQ(record().Aficion(), 0);
  EXPECT_FLOAT_EQ(record().Entrenador(), 30);
  // The figures give the full 30 for the fans although only 20 were there to lose. Here the coach
  // comes first and the minus has no space after it, unlike in the results of answers.
  EXPECT_EQ(figures(), "-30 COACH AFFINITY\n-30 FAN AFFINITY");
  EXPECT_TRUE(resultPage());
  EXPECT_FALSE(questionPage());
}

}  // namespace
