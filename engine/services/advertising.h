#pragma once
// The advertising service: every operation the game asks of an ad SDK. Reports arrive on
// the main thread, from pump(), as calls of the handlers set here. Every interstitial show
// request ends in exactly one "shown" or "error" report.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void setApplicationKeys(std::string_view androidKey, std::string_view iosKey) = 0;

  virtual void initInterstitials() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  void onInterstitialShown(std::function<void()> handler) { interstitialShown_ = std::move(handler); }
  void onInterstitialError(std::function<void(const std::string&)> handler) { interstitialError_ = std::move(handler); }

  virtual void fetchRewarded() = 0;
  virtual bool rewardedReady() const = 0;
  virtual void showRewarded() = 0;
  void onRewardedCompleted(std::function<void()> handler) { rewardedCompleted_ = std::move(handler); }
  void onRewardedHidden(std::function<void()> handler) { rewardedHidden_ = std::move(handler); }

  // A banner of automatic size at the bottom of the screen; its size is 0 x 0 while hidden.
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual int bannerWidth() const = 0;
  virtual int bannerHeight() const = 0;

  // Once per frame, with the real time since start.
  virtual void pump(double nowSeconds) = 0;

 protected:
  void reportInterstitialShown() {
    if (interstitialShown_) interstitialShown_();
  }
  void reportInterstitialError(const std::string& error) {
    if (interstitialError_) interstitialError_(error);
  }
  void reportRewardedCompleted() {
    if (rewardedCompleted_) rewardedCompleted_();
  }
  void reportRewardedHidden() {
    if (rewardedHidden_) rewardedHidden_();
  }

 private:
  std::function<void()> interstitialShown_;
  std::function<void(const std::string&)> interstitialError_;
  std::function<void()> rewardedCompleted_;
  std::function<void()> rewardedHidden_;
};

}  // namespace engine
