// The hub as each entry builds it (a new career, a started one, the return from a match with
// and without a caught bribe, the season's end), its menus and Back, and the developer keys.
#include <gtest/gtest.h>

#include "career/panel_pop_up.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "match/panel_entrenar.h"
#include "menu/panel_equipo.h"
#include "menu/panel_jugador.h"
#include "menu_test.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "season/panel_partidos.h"
#include "season/panel_post_partido.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"

namespace {

// Opens the hub from a prepared career and then checks the panels, the record in memory and the
// text of the save. Each way in needs its state set before the main menu opens, because the hub
// decides what to show while it is being built.
class Hub : public test::MenuTest {
 protected:
  // The main menu entered from a match just played, `maletinFail` telling a caught bribe.
  void returnFromMatch(int jornada, bool maletinFail, int salary = 35) {
    // The started career is saved first, then changed and saved again before the menu opens. The
    // coins already include the salary: with the default of 35 the record holds 135.
    giveConsent();
    saveStartedCareer();
    record().Jornada(jornada);
    record().Coins(100 + salary);
    manager().sueldoACobrar = salary;
    manager().aftermatch = true;
    manager().maletinFail = maletinFail;
    manager().entrPotencia = true;
    record().Entrenador(80);
    record().Aficion(60);
    manager().SaveData();
    openMainMenu();
  }
  // A panel reference that is not set counts as closed.
  template <class T>
  bool open(const engine::Ref<T>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
  }
  // Reads the matchday from the saved text rather than from memory, and gives -1 if the key is not
  // there. The 10 skipped characters are the key with its quotes and colon; stoi then stops at the
  // first character that is not a digit.
  int storedJornada() {
    const std::string text = saved();
    const size_t at = text.find("\"jornada\":");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 10));
  }
};

TEST_F(Hub, ANewCareerHidesTheMenuSetsTheDefaultsAndSavesWithoutStartingTheCareer) {
  openMainMenu();
  EXPECT_FALSE(active("PanelPrincipal/PanelArriba"));
  EXPECT_FALSE(active("PanelPrincipal/PanelAbajo"));
  EXPECT_FALSE(open(hub().topBar));
  EXPECT_TRUE(active("PanelInicioJuego"));
  EXPECT_EQ(record().Potencia(), 30);
  EXPECT_FLOAT_EQ(record().Aficion(), 30);
  EXPECT_EQ(record().Jornada(), 1);
  // The defaults are saved at once, but the career must not yet count as started.
  EXPECT_NE(saved().find("\"empezado\":false"), std::string::npos);
  EXPECT_TRUE(sent("Menu Principal"));
}

TEST_F(Hub, AStartedCareerShowsItsCardPhotoAndNextMatch) {
  openStartedCareer();
  const LeagueTable& league = manager().ligaJugador;
  EXPECT_FALSE(active("PanelInicioJuego"));
  EXPECT_TRUE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
  EXPECT_EQ(textOf("Canvas/PanelPrincipal/PanelArriba/Boton1/PanelArriba/PanelNombre/Nombre"), "ALEX");
  EXPECT_EQ(textOf("InfoJugador"), GameTextUpper("Menu.Player.Equipo") + "\n" + engine::toUpper(league[0].Name()));
  EXPECT_EQ(textOf("Edad"), GameTextUpper("Menu.Player.Edad") + "18");
  ASSERT_NE(engine::GameObject::find("PosJugadorFoto/jugador(Clone)"), nullptr);
  // Matchday 1: the player's club, slot 1, meets the club the fixture table gives.
  EXPECT_TRUE(manager().localTemp == 1 || manager().visitanteTemp == 1);
  // The two club numbers count from 1 and the table's rows from 0, hence the minus 1.
  EXPECT_EQ(hub().menuLiga->nextMatch->text(), engine::toUpper(league[manager().localTemp - 1].Name()) + " - " +
                                                   engine::toUpper(league[manager().visitanteTemp - 1].Name()));
  // The card fades in.
  seconds(1);
  EXPECT_FLOAT_EQ(hub().nombre->color.a, 1);
}

TEST_F(Hub, AStartedCareerWithoutANameShowsDefault) {
  giveConsent();
  saveStartedCareer();
  record().Nombre("");
  manager().SaveData();
  openMainMenu();
  EXPECT_EQ(hub().nombre->text(), "Default");
}

// The 10 coins held plus the 40 of GainedCoins make 50. The flag is cleared along with the
// payment, and the new total must already be in the save.
TEST_F(Hub, TheWelcomeBackRewardPaysTheBaseSalaryAndIsInTheFirstSave) {
  giveConsent();
  saveStartedCareer();
  record().GainedCoins(40);
  record().Coins(10);
  record().NotificationReward(true);
  manager().SaveData();
  openMainMenu();
  EXPECT_TRUE(hub().panelPopUp->IsShowing());
  EXPECT_EQ(record().Coins(), 50);
  EXPECT_FALSE(record().NotificationReward());
  EXPECT_NE(saved().find("\"coins\":50"), std::string::npos);
}

TEST_F(Hub, AfterAMatchTheResultsOpenFirstAndTheMatchdayAdvancesInTheFirstSave) {
  returnFromMatch(5, false);
  EXPECT_TRUE(open(hub().menuPostPratido));
  EXPECT_FALSE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
  EXPECT_FALSE(manager().aftermatch);
  EXPECT_FALSE(manager().entrPotencia) << "the training flags are cleared";
  EXPECT_EQ(record().Jornada(), 6);
  EXPECT_EQ(storedJornada(), 6);
  // The record holds 135 and the salary is 35, so the bar begins at 100.
  EXPECT_EQ(hub().topBar->monedas->text(), "100") << "the coins without the salary, for the count-up";
  EXPECT_FLOAT_EQ(hub().nombre->color.a, 0) << "the card stays hidden";

  tap("PanelPostPartido/BotonContinuar");
  EXPECT_FALSE(active("PanelPrincipal/PanelAbajo/BotonPlay")) << "the newspaper comes first";
  seconds(0.6);
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
  EXPECT_TRUE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
  seconds(1);
  EXPECT_FLOAT_EQ(hub().nombre->color.a, 1);
}

// The notice takes 50 off each affinity, from 80 to 30 and from 60 to 10. The matchday must be
// saved as 6 while the notice is still open, since the player may quit there.
TEST_F(Hub, AfterACaughtBribeTheNoticeComesFirstAndAQuitThenKeepsTheResult) {
  returnFromMatch(5, true);
  EXPECT_TRUE(open(hub().panelEventos));
  EXPECT_FALSE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
  EXPECT_FLOAT_EQ(record().Entrenador(), 30) << "the penalty is off both affinities";
  EXPECT_FLOAT_EQ(record().Aficion(), 10);
  // The results are in the first save, so the matchday cannot be played twice.
  EXPECT_EQ(storedJornada(), 6);
  EXPECT_FALSE(manager().aftermatch);

  // After the restart the hub opens as for any started career: neither the notice nor the results
  // come back, and the coins are still 100 plus 35.
  restartGame();
  openMainMenu();
  EXPECT_EQ(record().Jornada(), 6);
  EXPECT_FALSE(open(hub().panelEventos));
  EXPECT_FALSE(open(hub().menuPostPratido));
  EXPECT_EQ(record().Coins(), 135) << "the salary once";
}

// Building the hub has already moved the matchday from 5 to 6, so closing the notice must only
// open the results and leave it at 6.
TEST_F(Hub, ClosingTheBribeNoticeShowsTheResultsWithoutEnteringThemTwice) {
  returnFromMatch(5, true);
  tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar");
  EXPECT_FALSE(manager().maletinFail);
  EXPECT_TRUE(open(hub().menuPostPratido));
  EXPECT_EQ(record().Jornada(), 6);
}

// Matchday 30 becomes 31, for which there is no match to prepare.
TEST_F(Hub, TheSeasonsLastMatchPreparesNoFixturesAndUpdateValuesReadsNoRowBeforeTheFirst) {
  returnFromMatch(30, false);
  EXPECT_EQ(record().Jornada(), 31);
  // Club numbers of 0 would point at row -1 of the table, so UpdateValues has to leave them alone.
  manager().localTemp = manager().visitanteTemp = 0;
  hub().UpdateValues();
  EXPECT_EQ(manager().localTemp, 0);
  EXPECT_TRUE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
}

// The number at the end of the hub button's name, the panel it opens and the analytics event it
// sends.
struct MenuCase {
  int menu;
  const char* panel;
  const char* event;
};

class HubMenus : public Hub, public ::testing::WithParamInterface<MenuCase> {};

// PanelBloqueBotones is active just as long as a menu is open, and the card fades out and in with
// it. The menu is opened a second time to try the back key as well as the bar's button.
TEST_P(HubMenus, EachButtonOpensItsMenuAndBackReturnsToTheCard) {
  openStartedCareer();
  seconds(1);
  tap(std::string("Boton") + std::to_string(GetParam().menu));
  EXPECT_TRUE(active(GetParam().panel));
  EXPECT_TRUE(sent(GetParam().event));
  EXPECT_TRUE(active("PanelPrincipal/PanelBloqueBotones"));
  seconds(1);
  EXPECT_FLOAT_EQ(hub().nombre->color.a, 0) << "the card fades out";
  tap("TopBar/BotonAtras");
  EXPECT_FALSE(active(GetParam().panel));
  EXPECT_FALSE(active("PanelPrincipal/PanelBloqueBotones"));
  seconds(1);
  EXPECT_FLOAT_EQ(hub().nombre->color.a, 1);

  // The back key is the same way back.
  tap(std::string("Boton") + std::to_string(GetParam().menu));
  seconds(1);
  pressBack();
  EXPECT_FALSE(active(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(Menus, HubMenus,
                         ::testing::Values(MenuCase{1, "PanelJugador", "Menu Jugador"},
                                           MenuCase{2, "PanelEntrenar", "Menu Entreno"},
                                           MenuCase{3, "PanelEquipo", "Menu Equipo"},
                                           MenuCase{4, "PanelTienda", "Menu Tienda"},
                                           MenuCase{5, "PanelClasificacion", "Menu Clasificacion"}));

// One tap on Back does two things here: it folds the drinks page, leaving the shop open, and, as
// matchday 31 is past the last match, it opens the table and the end of season.
TEST_F(Hub, BackWithAShopPageOpenFoldsThePageAndAtMatchday31OpensTheEndOfSeason) {
  openStartedCareer();
  record().Jornada(31);
  tap("Boton4");
  tap("BotonBebidas");
  seconds(1);
  ASSERT_TRUE(hub().menuTienda->panelBebidas->activeInHierarchy());
  tap("TopBar/BotonAtras");
  EXPECT_TRUE(open(hub().menuTienda)) << "only the page folds";
  EXPECT_TRUE(open(hub().menuLiga));
  EXPECT_TRUE(open(hub().panelfin));
  // The page takes time to fold, so it is checked only after a second.
  seconds(1);
  EXPECT_FALSE(hub().menuTienda->panelBebidas->activeSelf());
}

// Back looks for an open menu before it looks at the matchday, so the end of season does not open
// from the bare hub.
TEST_F(Hub, BackWithNoMenuOpenDoesNothingEvenAtMatchday31) {
  openStartedCareer();
  record().Jornada(31);
  tap("TopBar/BotonAtras");
  EXPECT_FALSE(open(hub().menuLiga));
  EXPECT_FALSE(open(hub().panelfin));
}

// The same button is tapped twice: the first tap shows the fixtures and the second goes on to the
// panel before the match, whose Continue starts loading the match scene.
TEST_F(Hub, PlayRoadsIntoTheMatchAndTheTutorialsBlockerGoes) {
  openStartedCareer();
  engine::GameObject& blocker = *hub().menuPartidos->panelBloqueo;
  blocker.setActive(true);
  tap("BotonPlay");
  EXPECT_TRUE(blocker.activeSelf()) << "the fixtures show; the blocker stays until the road goes on";
  seconds(0.3);
  tap("BotonPlay");
  EXPECT_FALSE(blocker.activeSelf());
  tap("PanelPrePartido/Panel/BotonContinuar");
  EXPECT_TRUE(active("PantallaDeCargar/Cargar"));
  ASSERT_TRUE(runUntilScene("PlayScenePruebas", 4));
}

// The parameter tells whether the developer setting is on.
class DeveloperKeys : public Hub, public ::testing::WithParamInterface<bool> {};

TEST_P(DeveloperKeys, ThreeAndNineActOnlyWithTheDeveloperSetting) {
  if (GetParam()) services.settings().set(engine::setting::kDeveloper, "1");
  openStartedCareer();
  record().Jornada(12);
  record().Coins(5);
  // Each key is held for one frame and released for one, so the hub sees two separate presses.
  for (engine::Key key : {engine::Key::Num3, engine::Key::Num9}) {
    world.input().keyEvent(key, true);
    frame();
    world.input().keyEvent(key, false);
    frame();
  }
  // With the setting on, the two keys between them move the matchday from 12 to 30 and add 100000
  // coins to the 5; without it both values stay as they were.
  EXPECT_EQ(record().Jornada(), GetParam() ? 30 : 12);
  EXPECT_EQ(record().Coins(), GetParam() ? 100005 : 5);
}

INSTANTIATE_TEST_SUITE_P(Setting, DeveloperKeys, ::testing::Bool());

// The event names the main menu, so the quit has to happen while the hub is open.
TEST_F(Hub, QuittingInTheMenuIsCounted) {
  openStartedCareer();
  world.quit();
  EXPECT_TRUE(sent("Salir del juego - En el MainMenu"));
}

}  // namespace
