#pragma once
// The desktop's ad SDK. An interstitial request is answered in a later frame, as the test
// or the setting chooses: "shown" (with a full-screen placeholder that closes itself after
// two seconds; the application pauses while it is up, as on a phone), "error", or silence,
// which becomes "error" after a timeout. Rewarded videos and banners do nothing visible.
#include <deque>
#include <functional>
#include <string_view>

#include "engine/services/advertising.h"

namespace engine {

enum class AdAnswer { Shown, Error, Silent };

// "shown", "error" or "silent" (the setting ads_answer); anything else is Shown, logged.
AdAnswer adAnswerNamed(std::string_view name);

class AdvertisingStandIn final : public Advertising {
 public:
  static constexpr double kPlaceholderSeconds = 2.0;
  static constexpr double kAnswerTimeoutSeconds = 5.0;
  static constexpr int kBannerWidth = 320;
  static constexpr int kBannerHeight = 50;

  explicit AdvertisingStandIn(AdAnswer answer = AdAnswer::Shown) : answer_(answer) {}
  void setAnswer(AdAnswer answer) { answer_ = answer; }
  // Told true when the placeholder comes up and false when it closes; the main loop
  // pauses and resumes the application and draws the placeholder between the two.
  void setPlaceholderListener(std::function<void(bool open)> listener) { placeholderListener_ = std::move(listener); }
  bool placeholderOpen() const { return placeholderOpen_; }
  int interstitialRequests() const { return interstitialRequests_; }
  bool keysSet() const { return keysSet_; }

  void setApplicationKeys(std::string_view androidKey, std::string_view iosKey) override;
  void initInterstitials() override { interstitialsInitialised_ = true; }
  bool interstitialReady() const override { return interstitialsInitialised_ && answer_ == AdAnswer::Shown; }
  void showInterstitial() override;
  void fetchRewarded() override;
  bool rewardedReady() const override { return rewardedReady_; }
  void showRewarded() override;
  void showBanner() override { bannerShown_ = true; }
  void hideBanner() override { bannerShown_ = false; }
  int bannerWidth() const override { return bannerShown_ ? kBannerWidth : 0; }
  int bannerHeight() const override { return bannerShown_ ? kBannerHeight : 0; }
  void pump(double nowSeconds) override;

 private:
  struct Request {
    long frame;
    double seconds;
    AdAnswer answer;
  };
  void answerInterstitials(double nowSeconds);
  void setPlaceholder(bool open);

  AdAnswer answer_;
  std::function<void(bool)> placeholderListener_;
  std::deque<Request> interstitials_;
  long frame_ = 0;
  double nowSeconds_ = 0;
  bool keysSet_ = false;
  bool interstitialsInitialised_ = false;
  int interstitialRequests_ = 0;
  bool placeholderOpen_ = false;
  double placeholderClosesAt_ = 0;
  long rewardedFetchFrame_ = -1;
  bool rewardedReady_ = false;
  long rewardedShowFrame_ = -1;
  bool rewardedWillComplete_ = false;
  bool bannerShown_ = false;
};

}  // namespace engine
