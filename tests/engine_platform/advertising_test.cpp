// The advertising stand-in: every interstitial request is answered in a later frame.
#include <gtest/gtest.h>

#include "engine/services/advertising_stand_in.h"
#include "engine/base/log.h"

namespace {

using engine::AdAnswer;
using engine::AdvertisingStandIn;

constexpr double kFrame = 1.0 / 60.0;

// Runs frames with a fixed frame time and writes down the reports.
struct AdsHarness {
  // The callbacks hold this, so a harness must stay where it was built. reports and frame are
  // declared further down but are already initialised when this body runs.
  explicit AdsHarness(AdAnswer answer) : ads(answer) {
    ads.onInterstitialShown([this] { reports.push_back("shown@" + std::to_string(frame)); });
    ads.onInterstitialError(
        [this](const std::string& e) { reports.push_back("error:" + e + "@" + std::to_string(frame)); });
    ads.onRewardedCompleted([this] { reports.push_back("completed"); });
    ads.onRewardedHidden([this] { reports.push_back("hidden"); });
    ads.setPlaceholderListener([this](bool open) { reports.push_back(open ? "pause" : "resume"); });
    ads.initInterstitials();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The number goes up before the pump, so a report made inside it carries the current frame.
      // pump() is given the time since the start, not the length of a frame.
      ++frame;
      ads.pump(frame * kFrame);
    }
  }
  AdvertisingStandIn ads;
  std::vector<std::string> reports;
  int frame = 0;
};

// framesToAnswer counts from the request, which the test makes after frame 1, so an answer one
// frame later reads "@2".
struct InterstitialCase {
  AdAnswer answer;
  int framesToAnswer;
  std::vector<std::string> expected;
};

class InterstitialAnswer : public testing::TestWithParam<InterstitialCase> {};

TEST_P(InterstitialAnswer, ComesInALaterFrameAndExactlyOnce) {
  AdsHarness h(GetParam().answer);
  h.frames(1);
  h.ads.showInterstitial();
  EXPECT_TRUE(h.reports.empty());  // never inside the request's own frame
  h.frames(GetParam().framesToAnswer);
  EXPECT_EQ(h.reports, GetParam().expected);
  EXPECT_EQ(h.ads.interstitialRequests(), 1);
  // Over six seconds more, enough for a late second answer to appear. Only the shown ad adds a
  // report, the "resume" when its placeholder closes.
  h.frames(400);
  EXPECT_EQ(h.reports.size(), GetParam().expected.size() + (GetParam().answer == AdAnswer::Shown ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, InterstitialAnswer,
                         testing::Values(
                             // Shown: the placeholder pauses the application, and closes after two seconds.
                             InterstitialCase{AdAnswer::Shown, 1, {"pause", "shown@2"}},
                             InterstitialCase{AdAnswer::Error, 1, {"error:no ad to show@2"}},
                             // Silence becomes an error after the timeout: 5 s after the request at frame 1.
                             InterstitialCase{AdAnswer::Silent, 300, {"error:timed out@301"}}));

TEST(InterstitialPlaceholder, ClosesItselfAfterTwoSecondsAndResumes) {
  AdsHarness h(AdAnswer::Shown);
  h.ads.showInterstitial();
  h.frames(1);
  EXPECT_TRUE(h.ads.placeholderOpen());
  // The ad opens at frame 1. After 119 more frames 119/60 s have passed, just short of two
  // seconds; frame 121 completes them.
  h.frames(119);
  EXPECT_TRUE(h.ads.placeholderOpen());
  h.frames(1);
  EXPECT_FALSE(h.ads.placeholderOpen());
  EXPECT_EQ(h.reports, (std::vector<std::string>{"pause", "shown@1", "resume"}));
}

TEST(InterstitialPlaceholder, ASecondRequestWhileAnAdIsUpIsAnError) {
  AdsHarness h(AdAnswer::Shown);
  h.ads.showInterstitial();
  // Both requests wait for the same pump, which answers them in order: the first opens the
  // placeholder and the second finds it open.
  h.ads.showInterstitial();
  h.frames(1);
  EXPECT_EQ(h.reports, (std::vector<std::string>{"pause", "shown@1", "error:no ad to show@1"}));
}

TEST(InterstitialRequests, BeforeInitialisingIsAnErrorNotSilence) {
  // Built without the harness, whose constructor would already initialise the interstitials.
  AdvertisingStandIn ads;
  int errors = 0;
  ads.onInterstitialError([&](const std::string&) { ++errors; });
  EXPECT_FALSE(ads.interstitialReady());
  ads.showInterstitial();
  ads.pump(0.1);
  EXPECT_EQ(errors, 1);
}

TEST(InterstitialRequests, ARequestMadeInsideAReportWaitsForTheNextFrame) {
  AdsHarness h(AdAnswer::Error);
  // This takes the place of the harness's own error callback, so the reports carry no error text.
  h.ads.onInterstitialError([&](const std::string&) {
    h.reports.push_back("error@" + std::to_string(h.frame));
    // The size check lets only the first report ask again. An answer within the same pump would
    // give "error@1" twice, and without the check each frame would add another error.
    if (h.reports.size() == 1) h.ads.showInterstitial();
  });
  h.ads.showInterstitial();
  h.frames(3);
  EXPECT_EQ(h.reports, (std::vector<std::string>{"error@1", "error@2"}));
}

TEST(RewardedVideo, FetchedThenShownThenCompletedAndHidden) {
  AdsHarness h(AdAnswer::Shown);
  h.ads.fetchRewarded();
  // Fetching, too, is answered by a pump, so nothing is ready straight after the call.
  EXPECT_FALSE(h.ads.rewardedReady());
  h.frames(1);
  EXPECT_TRUE(h.ads.rewardedReady());
  h.ads.showRewarded();
  h.frames(1);
  EXPECT_EQ(h.reports, (std::vector<std::string>{"completed", "hidden"}));
  // Showing uses up the fetched video; another needs a new fetch. The list also shows that a
  // rewarded video does not report pause or resume here.
  EXPECT_FALSE(h.ads.rewardedReady());
}

TEST(RewardedVideo, ShowingWithoutOneReadyOnlyHides) {
  AdsHarness h(AdAnswer::Shown);
  h.ads.showRewarded();
  h.frames(1);
  // Hidden still arrives, so a caller waiting for the end gets one, but completed does not.
  EXPECT_EQ(h.reports, std::vector<std::string>{"hidden"});
}

TEST(Banner, HasASizeOnlyWhileShown) {
  AdvertisingStandIn ads;
  EXPECT_EQ(ads.bannerHeight(), 0);
  ads.showBanner();
  // The size changes with the call itself; no pump is needed, unlike for the ads above.
  EXPECT_EQ(ads.bannerWidth(), AdvertisingStandIn::kBannerWidth);
  EXPECT_EQ(ads.bannerHeight(), AdvertisingStandIn::kBannerHeight);
  ads.hideBanner();
  EXPECT_EQ(ads.bannerWidth(), 0);
}

TEST(ApplicationKeys, MissingOrMalformedKeysAreLoggedWithoutTheirValue) {
  AdvertisingStandIn ads;
  engine::LogCapture log;
  // One key is missing and the other malformed, each with its own warning. The word "secret"
  // inside the bad key is a marker: finding it in the log would mean that the value was written
  // out.
  ads.setApplicationKeys("", "NOT-A-KEY-secret");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no android application key"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "ios application key is not"));
  EXPECT_FALSE(log.contains("secret"));
  // Drops the earlier warnings, so the empty log below speaks for the accepted keys alone.
  log.clear();
  ads.setApplicationKeys("0123456789abcdef0123", "fedcba98765432100123");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(ads.keysSet());
}

TEST(AnswerSetting, NamesTheAnswerAndFallsBackToShown) {
  EXPECT_EQ(engine::adAnswerNamed("error"), AdAnswer::Error);
  EXPECT_EQ(engine::adAnswerNamed("silent"), AdAnswer::Silent);
  EXPECT_EQ(engine::adAnswerNamed(""), AdAnswer::Shown);
  engine::LogCapture log;
  // An unknown word falls back like an empty one, and the warning quotes it so that the mistyped
  // setting can be found.
  EXPECT_EQ(engine::adAnswerNamed("sometimes"), AdAnswer::Shown);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "sometimes"));
}

}  // namespace
