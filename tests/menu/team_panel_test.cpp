// The team panel: the coach's message by leadership, the bars and their numbers, the two
// affinity actions (cost, gain, once between matches, bonuses, clamps, the pop-ups they open)
// and the transfer request with its confirmation and its block after a signing.
#include <gtest/gtest.h>

#include "career_panels_test.h"
#include "core/game_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// Sets affinities, energy and flags in the record, opens the team panel from the hub and presses
// its buttons. It then checks the record, the saved text, the bars and whichever panel opened.
// Rows 0, 1 and 2 are leadership, coach and fans throughout, and action types 1 and 2 match the
// last two rows. Tests that look at movement tap Boton3 themselves instead of using
// openTeamPanel(), to catch the panel before it settles. An open pop-up or notice blocks the
// actions, so tests wait for it to go before the next press.
class TeamPanel : public test::CareerPanelsTest {
 protected:
  std::string barNumber(int row) { return textOf("Canvas/PanelEquipo/Panel/Numero" + std::to_string(row)); }
  // The bar's length is its horizontal scale: 1 is full, so a value of 80 gives 0.8.
  float barScale(int row) {
    return engine::GameObject::find("Canvas/PanelEquipo/Panel/Pista" + std::to_string(row) + "/Barra" +
                                    std::to_string(row))
        ->transform()
        .localScale()
        .x;
  }
};

// Leadership is not set directly: it is the mean of the two affinities, so 60 and 40 give 50.
struct MessageCase {
  float coach, fans;
  const char* key;
};

class CoachMessage : public TeamPanel, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CoachMessage, TheLeadershipChoosesTheCoachsMessage) {
  record().Entrenador(GetParam().coach);
  record().Aficion(GetParam().fans);
  openTeamPanel();
  EXPECT_EQ(equipo().mensajeEntrenador->text(), GameTextUpper(GetParam().key)) << "leadership " << record().Liderazgo();
  // If the key had no text, both sides of the check above could be equally empty, so this is asked
  // separately.
  EXPECT_FALSE(GameText(GetParam().key).empty()) << "every message has its text";
}

// Both sides of the limits at 85, 70 and 25, where the limit itself belongs to the better message:
// 85 gives the first, 84.9 the second. The pair 60 and 40 checks that the mean decides and not one
// affinity alone.
INSTANTIATE_TEST_SUITE_P(Leadership, CoachMessage,
                         ::testing::Values(MessageCase{100, 100, "Menu.Equipo.MensajeEntrenador1"},
                                           MessageCase{85, 85, "Menu.Equipo.MensajeEntrenador1"},
                                           MessageCase{84.9f, 84.9f, "Menu.Equipo.MensajeEntrenador2"},
                                           MessageCase{70, 70, "Menu.Equipo.MensajeEntrenador2"},
                                           MessageCase{69.9f, 69.9f, "Menu.Equipo.MensajeEntrenador3"},
                                           MessageCase{60, 40, "Menu.Equipo.MensajeEntrenador3"},
                                           MessageCase{25, 25, "Menu.Equipo.MensajeEntrenador4"},
                                           MessageCase{24.9f, 24.9f, "Menu.Equipo.MensajeEntrenador5"},
                                           MessageCase{0, 0, "Menu.Equipo.MensajeEntrenador5"}));

TEST_F(TeamPanel, NumbersAreWholeWithHalvesUpAndZeroShowsAsZero) {
  // Halves go up, not to the nearest even number, which would give 32 here.
  EXPECT_EQ(PanelEquipo::Numero(32.5f), "33");
  EXPECT_EQ(PanelEquipo::Numero(32.4f), "32");
  // Close to the top the number reads 100 although the value is not quite there.
  EXPECT_EQ(PanelEquipo::Numero(99.5f), "100");
  EXPECT_EQ(PanelEquipo::Numero(0.4f), "0");
  EXPECT_EQ(PanelEquipo::Numero(0), "0");
}

TEST_F(TeamPanel, TheBarsGrowToTheirValuesAndTheArrowsFollowTheirEnds) {
  record().Entrenador(80);
  record().Aficion(2.5f);
  // Tapped without a wait, so that the bars can be seen while they grow.
  tap("Boton3");
  frames(2);
  // A value under 5 stands at its length from the first step; the others grow.
  EXPECT_FLOAT_EQ(barScale(2), 0.025f);
  // 2.5 is rounded up to 3, while the bar keeps the exact 0.025.
  EXPECT_EQ(barNumber(2), "3");
  // The coach's bar is still on its way to 0.8 after two frames.
  EXPECT_LT(barScale(1), 0.8f);
  seconds(1);
  // (80 + 2.5) / 2 is 41.25: the bar shows it exactly and the number as 41.
  EXPECT_FLOAT_EQ(barScale(0), 0.4125f);
  EXPECT_FLOAT_EQ(barScale(1), 0.8f);
  EXPECT_EQ(barNumber(0), "41");
  EXPECT_EQ(barNumber(1), "80");
  // Each arrow is paired with the marker at the end of its bar. They are compared in world
  // positions, since they need not share a parent.
  for (const auto& [arrow, spot] : {std::pair{equipo().flechaLiderazgo, equipo().posFlechaLiderazgo},
                                    std::pair{equipo().flechaEntrenador, equipo().posFlechaEntrenador},
                                    std::pair{equipo().flechaAficion, equipo().posFlechaAficion}}) {
    EXPECT_NEAR(arrow->transform().position().x, spot->transform().position().x, 0.01f);
    EXPECT_NEAR(arrow->transform().position().y, spot->transform().position().y, 0.01f);
  }
}

TEST_F(TeamPanel, AnEmptyAffinityShowsAnEmptyBarAndTheNumberZero) {
  record().Aficion(0);
  openTeamPanel();
  EXPECT_FLOAT_EQ(barScale(2), 0);
  // Zero must still be written, and not leave the number blank.
  EXPECT_EQ(barNumber(2), "0");
}

TEST_F(TeamPanel, TheSlideInComesAlongXAndKeepsThePanelsOwnHeight) {
  engine::Transform& panel = equipo().transform();
  // Read before the panel opens, as the height that the slide must not touch.
  const float ownHeight = panel.localPosition().y;
  tap("Boton3");
  EXPECT_GT(panel.localPosition().x, 0) << "it starts to the right";
  EXPECT_FLOAT_EQ(panel.localPosition().y, ownHeight) << "a world height is never written as a local one";
  seconds(1);
  EXPECT_FLOAT_EQ(panel.localPosition().x, 0);
  EXPECT_FLOAT_EQ(panel.localPosition().y, ownHeight);
}

// One press and its outcome. The fields up to before set the scene: used means the action was
// already spent since the last match, and bonus doubles the gain of 5. The rest is what must be
// found afterwards.
struct ActionCase {
  const char* name;
  int tipo;
  int energy;
  bool used, bonus;
  float before;
  // What follows.
  float after;
  int energyAfter;
  const char* opens;  // "popup", "notice" or "noEnergy"
};

class AffinityAction : public TeamPanel, public ::testing::WithParamInterface<ActionCase> {
 protected:
  // Picks the affinity the action works on: type 1 the coach's, anything else the fans'.
  float affinity() { return GetParam().tipo == 1 ? record().Entrenador() : record().Aficion(); }
  bool flag() { return GetParam().tipo == 1 ? record().AffinityCoach() : record().AffinityFans(); }
};

TEST_P(AffinityAction, CostsOneEnergyGainsFiveOrTenOnceBetweenMatches) {
  const ActionCase& c = GetParam();
  record().Stamina(c.energy);
  record().Entrenador(c.before);
  record().Aficion(c.before);
  // Only the flag of the tested action is set, so the other one cannot be what stops it.
  record().AffinityCoach(c.tipo == 1 && c.used);
  record().AffinityFans(c.tipo == 2 && c.used);
  record().PlusEntrenador(c.bonus);
  record().PlusAficion(c.bonus);
  openTeamPanel();
  // Taken after the opening, so that any difference comes from the press.
  const std::string savedBefore = saved();
  tap(c.tipo == 1 ? "PanelEquipo/Panel/BotonEntrenador" : "PanelEquipo/Panel/BotonAficion");

  EXPECT_FLOAT_EQ(affinity(), c.after);
  EXPECT_EQ(record().Stamina(), c.energyAfter);
  const std::string opens = c.opens;
  // The three checks together say that the expected panel opened and the other two did not.
  EXPECT_EQ(popUp().IsShowing(), opens == "popup");
  EXPECT_EQ(notice().IsShowing(), opens == "notice");
  EXPECT_EQ(isOpen(noEnergy()), opens == "noEnergy");
  if (opens == "popup") {
    EXPECT_TRUE(flag());
    EXPECT_EQ(popUp().popUpText->text(),
              GameText(c.tipo == 1 ? "Menu.Popup.Coach" : "Menu.Popup.Fan") + (c.bonus ? " +10" : " +5"));
    EXPECT_NE(saved(), savedBefore) << "the action is saved at once";
    // No time has passed since the press, so the number must jump to the new value instead of
    // growing to it.
    EXPECT_EQ(barNumber(c.tipo), PanelEquipo::Numero(c.after)) << "the bars show the new value at once";
    EXPECT_EQ(analytics(c.tipo == 1 ? "Menu Equipo - Aumentar afinidad con entrenador"
                                    : "Menu Equipo - Aumentar afinidad con aficion"),
              1);
  } else {
    // A refused press leaves the flag as it was: still set if spent, still clear if only energy
    // was short.
    EXPECT_EQ(flag(), c.used);
    EXPECT_EQ(saved(), savedBefore) << "nothing to save";
  }
}

// Gains stop at 100: 98 + 10 and 97 + 5 both end there and still cost their energy. The last point
// can be spent, from 1 to 0. NoEnergyComesFirst is both spent and without energy, and the energy
// panel wins. A bonus does not open a spent action again.
INSTANTIATE_TEST_SUITE_P(Cases, AffinityAction,
                         ::testing::Values(ActionCase{"CoachGainsFive", 1, 15, false, false, 50, 55, 14, "popup"},
                                           ActionCase{"FansGainFive", 2, 15, false, false, 50, 55, 14, "popup"},
                                           ActionCase{"CoachBonusGainsTen", 1, 3, false, true, 50, 60, 2, "popup"},
                                           ActionCase{"FansBonusGainTen", 2, 1, false, true, 50, 60, 0, "popup"},
                                           ActionCase{"CoachClampsAt100", 1, 15, false, true, 98, 100, 14, "popup"},
                                           ActionCase{"FansClampAt100", 2, 15, false, false, 97, 100, 14, "popup"},
                                           ActionCase{"UsedCoachShowsTheNotice", 1, 15, true, false, 50, 50, 15,
                                                      "notice"},
                                           ActionCase{"UsedFansShowTheNotice", 2, 15, true, true, 50, 50, 15, "notice"},
                                           ActionCase{"NoEnergyComesFirst", 1, 0, true, false, 50, 50, 0, "noEnergy"},
                                           ActionCase{"NoEnergyForTheFans", 2, 0, false, false, 50, 50, 0, "noEnergy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamPanel, EachActionOnceUntilTheNextMatchAndTheFlagsSurviveARestart) {
  record().Entrenador(50);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonEntrenador");
  seconds(3);  // the pop-up has gone
  tap("PanelEquipo/Panel/BotonEntrenador");
  // The second press is answered with the notice and costs nothing: affinity stays at 55 and
  // energy at 14.
  EXPECT_TRUE(notice().IsShowing());
  EXPECT_FLOAT_EQ(record().Entrenador(), 55);
  EXPECT_EQ(record().Stamina(), 14);
  // The notice has to go first, because a press while it shows is ignored.
  seconds(2);
  // The fans' action is still there; then both are spent, also after a restart.
  tap("PanelEquipo/Panel/BotonAficion");
  EXPECT_TRUE(record().AffinityFans());
  seconds(3);
  // The flags must come back from the store, not from memory.
  restartGame();
  openMainMenu();
  EXPECT_TRUE(record().AffinityCoach());
  EXPECT_TRUE(record().AffinityFans());
  // The way into the next match clears both.
  record().AffinityCoach(false);
  record().AffinityFans(false);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonAficion");
  EXPECT_TRUE(popUp().IsShowing());
  // Three paid actions from 15 leave 12; the refused press was free.
  EXPECT_EQ(record().Stamina(), 12);
}

TEST_F(TeamPanel, APressWhileAPopUpShowsDoesNothing) {
  record().Entrenador(50);
  record().Aficion(50);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonEntrenador");
  ASSERT_TRUE(popUp().IsShowing());
  tap("PanelEquipo/Panel/BotonAficion");
  EXPECT_FLOAT_EQ(record().Aficion(), 50);
  EXPECT_FALSE(record().AffinityFans());
  // Only the coach's action was paid for, 15 to 14.
  EXPECT_EQ(record().Stamina(), 14);
  seconds(3);
  // While the notice shows, too.
  tap("PanelEquipo/Panel/BotonEntrenador");
  ASSERT_TRUE(notice().IsShowing());
  tap("PanelEquipo/Panel/BotonAficion");
  // The fans' action is still unspent here, so only the open notice can have held it back.
  EXPECT_FALSE(record().AffinityFans());
}

TEST_F(TeamPanel, AnActionDuringTheSlideInLeavesThePanelInItsPlace) {
  record().Entrenador(50);
  tap("Boton3");
  // Makes sure that the press really falls within the slide; otherwise the test would prove
  // nothing.
  ASSERT_GT(equipo().transform().localPosition().x, 0) << "still sliding";
  tap("PanelEquipo/Panel/BotonEntrenador");
  // The action ends the slide at once and sets the bar to its new value, 50 + 5 as 0.55.
  EXPECT_FLOAT_EQ(equipo().transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(barScale(1), 0.55f);
  seconds(1);
  // Looked at again a second later, in case the interrupted slide went on and moved the panel.
  EXPECT_FLOAT_EQ(equipo().transform().localPosition().x, 0);
}

TEST_F(TeamPanel, TheTransferRequestAsksFirstAndNoCancelsIt) {
  record().Entrenador(60);
  record().Aficion(60);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonTraspaso");
  ASSERT_TRUE(isOpen(*equipo().panelTraspaso));
  // No closes only the question: the team panel stays, no offers open and the affinity is
  // untouched.
  tap("PanelTraspaso/Caja/BotonNo");
  EXPECT_FALSE(isOpen(*equipo().panelTraspaso));
  EXPECT_TRUE(isOpen(equipo()));
  EXPECT_FALSE(isOpen(fichajes()));
  EXPECT_FLOAT_EQ(record().Entrenador(), 60);

  // The hub's Back (or the back key) over the question leaves the menu for nothing, and the
  // next opening does not ask again.
  tap("PanelEquipo/Panel/BotonTraspaso");
  pressBack();
  // Back closes the team panel along with the question, unlike No.
  EXPECT_FALSE(isOpen(equipo()));
  EXPECT_FLOAT_EQ(record().Entrenador(), 60);
  seconds(1);
  openTeamPanel();
  // The question was left open by Back, so a panel that kept its state would show it again here.
  EXPECT_FALSE(isOpen(*equipo().panelTraspaso));
}

struct RequestCase {
  float coach, fans;
  float coachAfter, fansAfter;
};

class TransferRequest : public TeamPanel, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(TransferRequest, YesCostsTwentyFiveOfEachAffinityAndOpensTheOffers) {
  record().Entrenador(GetParam().coach);
  record().Aficion(GetParam().fans);
  // Kept to show that, unlike the two affinity actions, the request leaves energy alone.
  const int energy = record().Stamina();
  openTeamPanel();
  requestTransfer();
  EXPECT_FLOAT_EQ(record().Entrenador(), GetParam().coachAfter);
  EXPECT_FLOAT_EQ(record().Aficion(), GetParam().fansAfter);
  EXPECT_EQ(record().Stamina(), energy) << "a request costs no energy";
  EXPECT_FALSE(isOpen(*equipo().panelTraspaso));
  EXPECT_FALSE(isOpen(equipo()));
  EXPECT_FALSE(hub().botonPlay->activeInHierarchy());
  EXPECT_TRUE(hub().panelBloqueBotones->activeInHierarchy()) << "the hub stays blocked under the offers";
  EXPECT_TRUE(isOpen(fichajes()));
  // The stored text writes a whole number without decimals, so the expected value is cast: 35 is
  // looked for as "entrenador":35. New cases need whole results for this search to work.
  EXPECT_NE(saved().find("\"entrenador\":" + std::to_string(static_cast<int>(GetParam().coachAfter))),
            std::string::npos);
  EXPECT_EQ(analytics("Menu Equipo - Pedir Traspaso"), 1);
}

// A plain loss of 25 from each, 60 to 35 and 70 to 45. Less than 25 stops at 0 instead of going
// negative and does not refuse the request, and exactly 25 ends at 0 while the other affinity
// still has 75.
INSTANTIATE_TEST_SUITE_P(Affinities, TransferRequest,
                         ::testing::Values(RequestCase{60, 70, 35, 45}, RequestCase{20, 10, 0, 0},
                                           RequestCase{25, 100, 0, 75}));

TEST_F(TeamPanel, ASecondYesCannotAskTwice) {
  record().Entrenador(80);
  record().Aficion(80);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonTraspaso");
  // Called directly, because the question closes after the first Yes and its button could not be
  // tapped again. A second charge would leave 30 instead of 55.
  equipo().PedirTraspasoSi(true);
  equipo().PedirTraspasoSi(true);
  EXPECT_FLOAT_EQ(record().Entrenador(), 55);
  EXPECT_EQ(analytics("Menu Equipo - Pedir Traspaso"), 1);
}

TEST_F(TeamPanel, AfterATransferThisSeasonTheRequestIsGreyAndDoesNothing) {
  record().Entrenador(60);
  openTeamPanel();
  // The colour while requests are allowed, for comparison at the end.
  const engine::Color open = equipo().botonTraspaso->color;
  record().Traspasado(true);
  // Left and opened again, so that the button is drawn from the changed record.
  tap("TopBar/BotonAtras");
  openTeamPanel();
  EXPECT_EQ(equipo().botonTraspaso->color, equipo().botonTrasTrans);
  tap("PanelEquipo/Panel/BotonTraspaso");
  // Grey is not only a look: the press does not even bring up the question.
  EXPECT_FALSE(isOpen(*equipo().panelTraspaso));
  EXPECT_FLOAT_EQ(record().Entrenador(), 60);
  // A new season opens the request again, and the button shows it.
  record().Traspasado(false);
  tap("TopBar/BotonAtras");
  openTeamPanel();
  // The grey must be taken back on opening, not only put on.
  EXPECT_EQ(equipo().botonTraspaso->color, open);
}

}  // namespace
