// The shared pop-ups: what each type shows and does, how long it stays, and the no-money and
// no-energy panels with their video offers.
#include <gtest/gtest.h>

#include "career/panel_no_dinero.h"
#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menu/panel_affinity.h"
#include "menu_test.h"

namespace {

// Starts each test in the hub of a saved career, shows a pop-up either by its Show or by making it
// active, and lets simulated seconds pass to see it come and go. Effects on the record are read
// straight after the call, before time moves, because payment and saving must not wait for the
// animation. The video offers work the other way round: the panel goes at once and the reward
// arrives later. Analytics and adverts are read from the test's services.
class PopUps : public test::MenuTest {
 protected:
  void SetUp() override { openStartedCareer(); }
  PanelPopUp& popUp() { return *hub().panelPopUp; }
  // The name is a path under the canvas, and the object there must carry a T.
  template <class T>
  T& panel(const char* name) {
    return *engine::GameObject::find("Canvas")->transform().find(name)->gameObject().getComponent<T>();
  }
  engine::Vector2 size() { return popUp().gameObject().getComponent<engine::RectTransform>()->sizeDelta(); }
};

// The bonus changes the text of types 1 and 2 only; contract marks the type that is shown taller.
struct PopUpCase {
  int type;
  bool bonus;
  std::string headline;  // empty: worked out in the test
  const char* picture;
  bool contract;
};

class PopUpTypes : public PopUps, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(PopUpTypes, EachTypeShowsItsTextsAndPictureAndSaves) {
  const PopUpCase& c = GetParam();
  record().PlusEntrenador(c.bonus);
  record().PlusAficion(c.bonus);
  // Set to true so that the false found after Show can only come from Show.
  record().NotificationReward(true);
  // The stored record is removed first: finding the key again proves that Show saved.
  services.store().deleteKey("GamePersistentData");
  popUp().Show(c.type);
  EXPECT_FALSE(record().NotificationReward()) << "whatever the type";
  EXPECT_TRUE(services.store().hasKey("GamePersistentData"));
  EXPECT_TRUE(popUp().IsShowing());
  EXPECT_EQ(popUp().popUpImage->sprite.texture->name(), c.picture);
  const std::string club = engine::toUpper(manager().ligaJugador[0].Name());
  // The coach's and fans' texts promise 5, or 10 with the bonus. The contract also carries the
  // player's name and club, and the reward has a fixed text.
  switch (c.type) {
    case 1: EXPECT_EQ(popUp().popUpText->text(), GameText("Menu.Popup.Coach") + (c.bonus ? " +10" : " +5")); break;
    case 2: EXPECT_EQ(popUp().popUpText->text(), GameText("Menu.Popup.Fan") + (c.bonus ? " +10" : " +5")); break;
    case 3:
      EXPECT_EQ(popUp().popUpText->text(), GameTextUpper("PopUp.Traspasado"));
      EXPECT_EQ(popUp().contractName->text(), "ALEX");
      EXPECT_EQ(popUp().contractTeam->text(), club);
      break;
    default: EXPECT_EQ(popUp().popUpText->text(), GameTextUpper("PopUp.Reward"));
  }
  // The contract needs the taller box, and the same object serves all types, so the height must be
  // given back afterwards.
  EXPECT_EQ(size().y, c.contract ? 1300 : 715);
  seconds(3);
  EXPECT_FALSE(popUp().IsShowing()) << "grows, stays a second and shrinks in under three";
  EXPECT_FALSE(popUp().gameObject().activeSelf());
  EXPECT_EQ(size().y, 715) << "back to the usual size";
}

INSTANTIATE_TEST_SUITE_P(Types, PopUpTypes,
                         ::testing::Values(PopUpCase{1, false, "", "Coach", false},
                                           PopUpCase{1, true, "", "Coach", false}, PopUpCase{2, true, "", "Fan", false},
                                           PopUpCase{3, false, "", "contrato", true},
                                           PopUpCase{4, false, "", "notification", false}));

TEST_F(PopUps, TheRewardPaysTheBaseSalaryOnceBeforeAnythingIsDrawn) {
  record().Coins(7);
  record().GainedCoins(20);
  // A multiplier that must not count: 7 + 20 gives 27, where a doubled salary would give 47.
  record().XSueldo(2);
  popUp().Show(4);
  EXPECT_EQ(record().Coins(), 27);
  // No frame has run since Show, so the coins are in the store before the pop-up is first drawn.
  EXPECT_NE(saved().find("\"coins\":27"), std::string::npos);
}

TEST_F(PopUps, AShowWhileShowingStartsAgainInsteadOfRunningTwoDisplays) {
  popUp().Show(1);
  seconds(1.2);
  // Comes 1.2 seconds into the first display. At the next check the second is 1.2 seconds old,
  // while the first would be at 2.4; at the last one the second has had 2.7 and must be gone.
  popUp().Show(2);
  seconds(1.2);
  EXPECT_TRUE(popUp().IsShowing()) << "the second display runs its whole course";
  seconds(1.5);
  EXPECT_FALSE(popUp().IsShowing());
}

TEST_F(PopUps, TheAffinityNoticeGrowsStaysHalfASecondAndHides) {
  PanelAffinity& notice = panel<PanelAffinity>("PanelAffinity");
  notice.Show();
  EXPECT_TRUE(notice.IsShowing());
  seconds(0.8);
  // Still there at 0.8 seconds, gone at 2: the two checks bracket its whole course.
  EXPECT_TRUE(notice.IsShowing());
  seconds(1.2);
  EXPECT_FALSE(notice.IsShowing());
  EXPECT_FALSE(notice.gameObject().activeSelf());
}

// Coins and energy are what the advert adds; one of them is 0, to show that a panel pays only its
// own kind.
struct VideoCase {
  const char* panel;
  int coins, energy;
  const char* event;
};

class VideoOffers : public PopUps, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoOffers, TheVideoButtonHidesThePanelAtOnceAndTheRewardFollowsTheAdvert) {
  record().Coins(0);
  record().Stamina(15);
  // Kept as a reference, because the panel is looked at again after it has hidden itself.
  engine::GameObject& shade = engine::GameObject::find("Canvas")->transform().find(GetParam().panel)->gameObject();
  shade.setActive(true);
  tap(std::string(GetParam().panel) + "/Caja/BotonVideo");
  EXPECT_FALSE(shade.activeSelf());
  EXPECT_EQ(record().Coins(), 0) << "nothing before the advert answers";
  // Long enough for the advert to run and answer.
  seconds(4);
  EXPECT_EQ(record().Coins(), GetParam().coins);
  // 15 becomes 20 from the energy offer and stays 15 from the money offer.
  EXPECT_EQ(record().Stamina(), 15 + GetParam().energy) << "no upper limit";
  EXPECT_TRUE(sent(GetParam().event));
}

INSTANTIATE_TEST_SUITE_P(Panels, VideoOffers,
                         ::testing::Values(VideoCase{"PanelNoDinero", 50, 0, "Mira video para dinero +50"},
                                           VideoCase{"PanelNoEnergia", 0, 5, "Mira video para energia +5"}));

TEST_F(PopUps, CloseHidesAVideoOfferWithoutTheAdvert) {
  PanelNoEnergia& noEnergy = panel<PanelNoEnergia>("PanelNoEnergia");
  // Requests are compared with the count before, so earlier adverts do not matter.
  const int adverts = services.advertising().interstitialRequests();
  noEnergy.Show();
  tap("PanelNoEnergia/Caja/BotonCerrar");
  EXPECT_FALSE(noEnergy.gameObject().activeSelf());
  EXPECT_EQ(services.advertising().interstitialRequests(), adverts);
}

}  // namespace
