/*
 * Drives the ads manager through launch, pauses and resumes in a stepped world, and counts the
 * interstitials that reach the advertising test double. Two rules decide whether a resume shows an
 * ad: enough time since launch, and noAdAfterOnPause, a flag that swallows one resume and is then
 * cleared. The remaining tests cover the single kept instance and the callback that must run
 * exactly once.
 */
#include "core/macro_ads_manager.h"

#include <gtest/gtest.h>

#include "engine/services/advertising_stand_in.h"
#include "tests/support/world_test.h"

namespace {

class MacroAdsManagerTest : public test::WorldTest {
 protected:
  MacroAdsManager& placeManager() {
    auto& manager = engine::GameObject::create("Ads").addComponent<MacroAdsManager>();
    // The manager sets itself up during a frame, so settings a test relies on have to be stored
    // before this helper is called.
    frame();
    return manager;
  }
  engine::AdvertisingStandIn& ads() { return services.advertising(); }
  void resume() {
    world.pause(true);
    world.pause(false);
  }
};

TEST_F(MacroAdsManagerTest, TheFirstManagerIsKeptAndSetsTheKeysFromTheSettings) {
  services.settings().set(engine::setting::kAdsAndroidKey, "0123456789abcdef0123");
  MacroAdsManager& manager = placeManager();
  EXPECT_EQ(MacroAdsManager::Instance(), &manager);
  EXPECT_EQ(manager.gameObject().scene(), &world.keptScene());
  EXPECT_TRUE(manager.initialized);
  EXPECT_EQ(manager.AdsAndroidKey, "0123456789abcdef0123");
  EXPECT_TRUE(ads().keysSet());
}

TEST_F(MacroAdsManagerTest, ALaterCopyRemovesItself) {
  MacroAdsManager& first = placeManager();
  auto& second = engine::GameObject::create("Ads again").addComponent<MacroAdsManager>();
  // The reference turns false once its object is destroyed, so it can be tested after the frame in
  // which the copy removes itself.
  engine::Ref<MacroAdsManager> later(&second);
  frame();
  EXPECT_FALSE(later);
  EXPECT_EQ(MacroAdsManager::Instance(), &first);
}

struct ResumeCase {
  double secondsAfterLaunch;
  int interstitials;
};

class ResumeInterstitial : public MacroAdsManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeInterstitial, WaitsTenSecondsAfterLaunch) {
  placeManager();
  seconds(GetParam().secondsAfterLaunch);
  resume();
  EXPECT_EQ(ads().interstitialRequests(), GetParam().interstitials);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeInterstitial,
                         ::testing::Values(ResumeCase{8, 0}, ResumeCase{9.9, 0}, ResumeCase{10.2, 1},
                                           ResumeCase{12, 1}));

// The game's own ad causes a pause of its own, so the resume after it is skipped. The next one
// shows an ad, count 2, which raises the flag again for the one that follows.
TEST_F(MacroAdsManagerTest, TheResumeAfterTheGamesOwnAdShowsNothingThenTheNextDoes) {
  MacroAdsManager& manager = placeManager();
  seconds(12);
  manager.ShowInterstitial();
  EXPECT_EQ(ads().interstitialRequests(), 1);
  resume();
  EXPECT_EQ(ads().interstitialRequests(), 1);
  EXPECT_FALSE(manager.noAdAfterOnPause);
  resume();
  EXPECT_EQ(ads().interstitialRequests(), 2);
  resume();
  EXPECT_EQ(ads().interstitialRequests(), 2) << "the resume after the resume ad is swallowed";
}

TEST_F(MacroAdsManagerTest, ALinkOpenedFromTheGameSwallowsOneResume) {
  MacroAdsManager& manager = placeManager();
  seconds(12);
  manager.noAdAfterOnPause = true;
  resume();
  EXPECT_EQ(ads().interstitialRequests(), 0);
}

class CallbackInterstitial : public MacroAdsManagerTest, public ::testing::WithParamInterface<engine::AdAnswer> {};

TEST_P(CallbackInterstitial, RunsItsActionOnceTheAdIsShownOrHasFailed) {
  ads().setAnswer(GetParam());
  MacroAdsManager& manager = placeManager();
  int calls = 0;
  manager.ShowInterstitialWithCallback([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  // A silent service never answers, so the action must come from a time limit; the frame cap ends
  // the loop if it does not.
  for (int i = 0; i < 400 && calls == 0; ++i) frame();
  EXPECT_EQ(calls, 1);
  frames(5);
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, CallbackInterstitial,
                         ::testing::Values(engine::AdAnswer::Shown, engine::AdAnswer::Error, engine::AdAnswer::Silent));

TEST_F(MacroAdsManagerTest, AShownActionRunsWhileTheAdIsStillUp) {
  MacroAdsManager& manager = placeManager();
  bool granted = false;
  manager.ShowInterstitialWithCallback([&] { granted = true; });
  for (int i = 0; i < 10 && !granted; ++i) frame();
  EXPECT_TRUE(granted);
  EXPECT_TRUE(ads().placeholderOpen());
}

}  // namespace
