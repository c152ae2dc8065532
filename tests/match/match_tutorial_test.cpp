// The first-match tutorial in the real match scene: its four steps and their buttons, the
// fingers' and arrows' loops, no kick before the last button and a kick after it, the flag,
// reopening at a later play, the quit report and the debug match.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "match/tutorial.h"
#include "play_fixture.h"

namespace {

// Works the tutorial through pointer presses on its buttons and swipes at the goal, then reads its
// steps, fingers and arrows straight from the scene. The tutorial pointer is null until
// firstMatchPlay has run, so each test calls that first.
class MatchTutorial : public match_test::PlayTest {
 protected:
  // The flag is cleared before kick-off so that the match starts with the tutorial still to be
  // done. The pointer is taken after kick-off and only borrowed: sim->tuto keeps the reference.
  void firstMatchPlay() {
    manager().GamePersistentData().Tutorial(false);
    kickOff();
    tutorial = sim->tuto.get();
    handPlay({});
  }
  // The dribble moves the ball too: a kick is the match's record of a shot.
  bool kicked() const { return sim->chutado; }
  bool shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
  // Down and up fall in separate frames, so the UI gets a press and then a release at the button's
  // centre. If the button isn't found, ASSERT_TRUE leaves only this helper: the failure is
  // recorded, but the calling test goes on.
  void press(int step) {
    const std::string button = "CanvasPartido/Tutorial/Paso" + std::to_string(step) + "/Boton";
    auto at = world.system<engine::UiSystem>().screenCenterOf(button);
    ASSERT_TRUE(at) << button;
    world.input().pointerDown(0, *at);
    frame();
    world.input().pointerUp(0, *at);
    frame();
  }
  double finger(const engine::Ref<engine::GameObject>& o) const { return o->transform().localPosition().x; }
  // Searches the events recorded so far for an exact name, so true means sent at some point in
  // this test, not just now.
  bool sent(const std::string& name) {
    for (const engine::AnalyticsEvent& event : services.analytics().events())
      if (event.name == name) return true;
    return false;
  }
  Tutorial* tutorial = nullptr;
};

TEST_F(MatchTutorial, FourStepsTeachTheSwipeAndOnlyAfterTheLastDoesASwipeKick) {
  firstMatchPlay();
  ASSERT_TRUE(tutorial->gameObject().activeSelf());
  EXPECT_EQ(mover->GetTipoTiro(), Tipo::PASE) << "the tutorial's play is a dribble";
  EXPECT_TRUE(shown(tutorial->paso1));
  EXPECT_FALSE(shown(tutorial->paso2) || shown(tutorial->paso3) || shown(tutorial->paso4));
  EXPECT_FALSE(shown(tutorial->dedo1) || shown(tutorial->dedo2));
  EXPECT_TRUE(sent("Inicio Tutorial - Partido"));

  // Step 1: a swipe once the dribble lets the user aim kicks nothing.
  ASSERT_TRUE(aimAllowed(5));
  swipeAt({2, 1, 0});
  seconds(1);
  EXPECT_FALSE(kicked());

  press(1);
  EXPECT_TRUE(shown(tutorial->paso2));
  EXPECT_TRUE(shown(tutorial->dedo1));
  seconds(0.5);
  EXPECT_NE(finger(tutorial->dedo1), 0) << "the drag finger moves";
  // The alphas are summed because the arrows need not be visible together: one of them partly
  // faded in is enough.
  EXPECT_GT(tutorial->flechaR1->color.a + tutorial->flechaL1->color.a, 0) << "the arrows fade in";

  press(2);
  EXPECT_FALSE(shown(tutorial->dedo1));
  EXPECT_TRUE(shown(tutorial->paso3));
  EXPECT_TRUE(shown(tutorial->dedo2));
  const float before = tutorial->dedo2->transform().localPosition().y;
  seconds(1);
  EXPECT_NE(tutorial->dedo2->transform().localPosition().y, before) << "the swipe finger moves";

  press(3);
  EXPECT_TRUE(shown(tutorial->paso4));
  EXPECT_TRUE(listener->canShoot) << "step 4 lets the user swipe";
  // The same swipe is tried with canShoot already true, which shows that this flag alone doesn't
  // let a kick through while the tutorial is open.
  swipeAt({2, 1, 0});
  seconds(1);
  EXPECT_FALSE(kicked()) << "still no kick in step 4";
  EXPECT_FALSE(manager().GamePersistentData().Tutorial());

  press(4);
  EXPECT_TRUE(manager().GamePersistentData().Tutorial());
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
  ASSERT_TRUE(listener->canShoot);
  swipeAt({2, 1, 0});
  EXPECT_TRUE(runUntil([&] { return kicked(); }, 2)) << "the first swipe after the last button kicks";
}

TEST_F(MatchTutorial, TheFingersTurnAtTheirBoundsAndTheArrowsLoop) {
  firstMatchPlay();
  press(1);
  // Both extremes start at the centre, so a finger that stood still, or swung to one side only,
  // would fail a bound below.
  float most = 0, least = 0;
  for (int i = 0; i < 300; ++i) {
    frame();
    most = std::max(most, tutorial->dedo1->transform().localPosition().x);
    least = std::min(least, tutorial->dedo1->transform().localPosition().x);
  }
  EXPECT_GE(most, Tutorial::kGiroDedo);
  EXPECT_LT(most, Tutorial::kGiroDedo + 20) << "it turns at the first value at or past 350";
  EXPECT_LE(least, -Tutorial::kGiroDedo);
  EXPECT_FLOAT_EQ(tutorial->dedo1->transform().localPosition().y, Tutorial::kAlturaDedo);
  EXPECT_FLOAT_EQ(tutorial->flechaR2->transform().localPosition().y, Tutorial::kAlturaFlechas);
  press(2);
  // Starts far below the heights the finger is expected to have, so the first sample replaces it
  // even if it is negative.
  float highest = -1e9f;
  for (int i = 0; i < 300; ++i) {
    frame();
    highest = std::max(highest, tutorial->dedo2->transform().localPosition().y);
  }
  EXPECT_GE(highest, Tutorial::kFinDisparo);
  EXPECT_LT(highest, Tutorial::kFinDisparo + 30);
}

TEST_F(MatchTutorial, ReopeningStartsAtStepOneInItsOwnPlaceWithOneSetOfLoops) {
  firstMatchPlay();
  const int place = tutorial->transform().siblingIndex();
  press(1);
  press(2);
  EXPECT_EQ(tutorial->transform().siblingIndex(), place - 1) << "the sibling before it now draws over it";
  // Show must undo the move made by step 3. Without that, the second pass below would end at place
  // - 2.
  tutorial->Show();
  EXPECT_EQ(tutorial->transform().siblingIndex(), place);
  EXPECT_TRUE(shown(tutorial->paso1));
  EXPECT_FALSE(shown(tutorial->paso3) || shown(tutorial->dedo2));
  press(1);
  press(2);
  EXPECT_EQ(tutorial->transform().siblingIndex(), place - 1) << "not one further down each time";
  // One swipe-finger loop: its height changes smoothly, never jumping back mid-pass.
  seconds(0.55);
  float last = tutorial->dedo2->transform().localPosition().y;
  int drops = 0;
  for (int i = 0; i < 40; ++i) {
    frame();
    const float y = tutorial->dedo2->transform().localPosition().y;
    // Counts the frames in which the finger fell by more than one unit; smaller dips are
    // tolerated. The 40 frames have to lie within one pass, as a return to the start would count
    // too.
    drops += y < last - 1;
    last = y;
  }
  EXPECT_EQ(drops, 0);
}

TEST_F(MatchTutorial, QuittingDuringTheTutorialIsReportedButNotAfterIt) {
  firstMatchPlay();
  world.quit();
  EXPECT_TRUE(sent("Salir del juego - Tutorial Partido"));
}

TEST_F(MatchTutorial, QuittingAfterItClosedSendsNoTutorialReport) {
  firstMatchPlay();
  // The buttons are pressed in step order, since each belongs to its own step's panel.
  for (int step = 1; step <= 4; ++step) press(step);
  world.quit();
  EXPECT_FALSE(sent("Salir del juego - Tutorial Partido"));
}

}  // namespace
