// The shop tutorial's chain of eight panels, each button driving the real shop, hub and
// locker: the gift of 500 coins given once per career however often the tutorial begins
// again, boots 0 put on only once they are owned, and a quit on a panel reported.
#include <gtest/gtest.h>

#include <string>

#include "core/game_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop_test.h"

namespace {

// Walks the tutorial by tapping each panel's button and checks, after every step, the panel now
// showing and what the step did to the shop, the hub, the locker and the record. The helpers
// number the steps from 1 to 8 and turn them into panel names, and pressUpTo brings a test to the
// panel it is about. The career starts with 20 coins, too few for boots 0 at 300, so the purchase
// in step 3 depends on the gift. Restarts and quits then show what was saved on the way.
class ShopTutorial : public test::ShopTest {
 protected:
  void SetUp() override {
    openCareer(20);
    record().Tutorial(true);
  }
  // In the order they show, which is not the order of their names: step 2 is Panel0.
  static constexpr const char* kPanels[] = {"Panel1", "Panel0", "Panel2", "Panel3",
                                            "Panel4", "Panel5", "Panel6", "Panel7"};
  bool showing(int step) { return active(std::string("TutorialTienda/") + kPanels[step - 1]); }
  // Taps the button of the panel of `step` and lets the motions it starts run.
  void press(int step) {
    // A failure here leaves only press, not the calling test, so later steps may report failures
    // of their own.
    ASSERT_TRUE(showing(step)) << "step " << step;
    // The last panel is itself the thing to tap; the others have a button inside.
    tap(std::string("TutorialTienda/") + kPanels[step - 1] + (step == 8 ? "" : "/Boton"));
    seconds(1.5);
  }
  // With 0 it presses nothing and stays on the first panel, as the quitting test needs for step 1.
  void pressUpTo(int lastStep) {
    for (int step = 1; step <= lastStep; ++step) press(step);
  }
  // Gives the lowest step showing, or 0 once the tutorial is closed.
  int stepShown() {
    for (int step = 1; step <= 8; ++step)
      if (showing(step)) return step;
    return 0;
  }
};

TEST_F(ShopTutorial, EachStepDrivesTheRealShopHubAndLockerThenTheNextPanelShows) {
  const int power = record().potencia, precision = record().precision;
  tutorial().Show();
  EXPECT_EQ(stepShown(), 1);
  EXPECT_EQ(sentCount("Inicio Tutorial - Tienda"), 1);
  EXPECT_EQ(tutorial().textEntrenador->text(), GameTextUpper("Tutorial.Tienda.Paso1"));

  press(1);
  EXPECT_EQ(stepShown(), 2);
  EXPECT_TRUE(shop().gameObject().activeInHierarchy());
  press(2);
  EXPECT_EQ(stepShown(), 3);
  EXPECT_TRUE(shop().panelEquipamiento->activeInHierarchy());
  EXPECT_TRUE(shop().panelBotas->activeInHierarchy());
  press(3);
  EXPECT_EQ(stepShown(), 4);
  // Step 3 both gives and spends: 20 + 500 - 300 = 220.
  EXPECT_EQ(record().Coins(), 20 + TutorialTienda::kRegalo - equipo().botas[0].price);
  EXPECT_TRUE(manager().botasCompradas[0].comprado);
  press(4);
  EXPECT_EQ(stepShown(), 5);
  EXPECT_FALSE(shop().gameObject().activeInHierarchy());
  press(5);
  EXPECT_EQ(stepShown(), 6);
  EXPECT_TRUE(hub().menuJugador->gameObject().activeInHierarchy());
  press(6);
  EXPECT_EQ(stepShown(), 7);
  EXPECT_TRUE(locker().panelBotas->activeInHierarchy());
  press(7);
  EXPECT_EQ(stepShown(), 8);
  EXPECT_FALSE(locker().gameObject().activeInHierarchy());
  EXPECT_TRUE(manager().botasCompradas[0].equipado);
  EXPECT_EQ(record().Botas(), "Bota1");
  // The boots' bonuses arrive with step 7, which puts them on, and not with the purchase in step
  // 3.
  EXPECT_EQ(record().potencia, power + 2);
  EXPECT_EQ(record().precision, precision + 1);
  EXPECT_EQ(tutorial().textFlecha->text(), GameTextUpper("TouchScreenToContinue"));
  press(8);
  EXPECT_EQ(stepShown(), 0);
  EXPECT_FALSE(tutorial().gameObject().activeSelf());
  EXPECT_TRUE(hub().menuJugador->gameObject().activeInHierarchy()) << "it ends on the player panel";

  restartGame();
  EXPECT_TRUE(record().TutorialTienda());
  // The price is written out, as the sum has to match what was paid before the restart.
  EXPECT_EQ(record().Coins(), 20 + TutorialTienda::kRegalo - 300);
  EXPECT_TRUE(manager().botasCompradas[0].equipado);
  EXPECT_EQ(record().potencia, power + 2);
}

TEST_F(ShopTutorial, TheGiftIsTheCareersOnceAlsoWhenTheTutorialIsInterruptedAndBegunAgain) {
  tutorial().Show();
  pressUpTo(3);
  const int afterGift = record().Coins();
  EXPECT_EQ(afterGift, 220);
  // Step 3 is done, so this quits on the fourth panel, with the gift already spent.
  world.quit();
  EXPECT_EQ(sentCount("Salir del juego - Tutorial Tienda"), 1) << "quitting on a panel";
  restartGame();
  openMainMenu();
  EXPECT_FALSE(record().TutorialTienda());
  EXPECT_EQ(record().Coins(), afterGift) << "gift and purchase were saved";
  tutorial().Show();
  pressUpTo(3);
  // Another gift would make it 720, and another pair of boots would take 300 off.
  EXPECT_EQ(record().Coins(), afterGift) << "no second gift, and the boots are owned";
  manager().ResetearEstadisticas();
  EXPECT_FALSE(record().RegaloTienda()) << "a new career has its own";
}

TEST_F(ShopTutorial, BootsOwnedBeforeLeaveTheWholeGiftWhichIsSavedAtOnce) {
  // Exactly the price of boots 0, so the coins are at zero when the tutorial begins and the final
  // 500 can only be the gift.
  record().Coins(300);
  equipo().ComprarBota(0);
  tutorial().Show();
  pressUpTo(3);
  EXPECT_EQ(record().Coins(), TutorialTienda::kRegalo);
  restartGame();
  EXPECT_EQ(record().Coins(), TutorialTienda::kRegalo);
}

TEST_F(ShopTutorial, BootsThatTheGiftCannotPayForAreNotPutOn) {
  // Above the 520 coins that the gift brings the career to.
  equipo().botas[0].price = 900;
  const int power = record().potencia;
  tutorial().Show();
  pressUpTo(3);
  EXPECT_TRUE(active("PanelNoDinero"));
  EXPECT_FALSE(manager().botasCompradas[0].comprado);
  // The notice is closed first, then the remaining steps are pressed as usual.
  tap("PanelNoDinero/Caja/BotonCerrar");
  for (int step = 4; step <= 7; ++step) press(step);
  EXPECT_EQ(stepShown(), 8) << "the chain goes on";
  EXPECT_FALSE(manager().botasCompradas[0].equipado);
  // The name the record gives while no bought boots are worn.
  EXPECT_EQ(record().Botas(), "negras");
  EXPECT_EQ(record().potencia, power);
}

TEST_F(ShopTutorial, QuittingOnAnyPanelIsReportedOnceAndLeavesTheTutorialToDo) {
  // The first panel, one in the middle and the last.
  for (int step : {1, 5, 8}) {
    // Each round ends with a quit, so the next needs a game started afresh.
    restartGame();
    openMainMenu();
    record().Tutorial(true);
    tutorial().Show();
    pressUpTo(step - 1);
    ASSERT_EQ(stepShown(), step);
    // Taken as a base, so the check holds whether or not earlier rounds' events are still in the
    // list.
    const int before = sentCount("Salir del juego - Tutorial Tienda");
    world.quit();
    EXPECT_EQ(sentCount("Salir del juego - Tutorial Tienda"), before + 1) << "step " << step;
  }
  restartGame();
  // Even a quit on the eighth panel leaves it undone; only pressing that panel completes the
  // tutorial.
  EXPECT_FALSE(record().TutorialTienda());
}

TEST_F(ShopTutorial, AButtonPressedBeforeTheSecondArrowLeavesItUnstarted) {
  tutorial().Show();
  // Holds on to the first panel's arrow, because flechaImg2 points to the next panel's arrow after
  // the tap.
  engine::Ref<engine::Image> second = tutorial().flechaImg2;
  ASSERT_TRUE(second);
  const engine::Vector3 resting = second->transform().localPosition();
  tap("TutorialTienda/Panel1/Boton");
  seconds(1);
  // An exact comparison is right here: an arrow whose motion never began has not moved at all.
  EXPECT_EQ(second->transform().localPosition(), resting);
  EXPECT_NE(tutorial().flechaImg2.get(), second.get()) << "the next panel's arrows";
}

}  // namespace
