/*
 * Forwards interstitial requests to the advertising service and turns its shown and failed reports
 * into one flag. The first frame sets the keys, hangs the report handlers and only then marks the
 * manager initialized; an ad with an action waits for that mark, is requested, and waits for the
 * flag. Each interstitial requested here also sets noAdAfterOnPause, which the next resume uses
 * up.
 */
#include "core/macro_ads_manager.h"

#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

void MacroAdsManager::onCreate() {
  if (!instance_) {
    instance_ = this;
    engine::keepAcrossLoads(gameObject());
    return;
  }
  engine::destroy(gameObject());
  setEnabled(false);
}

void MacroAdsManager::onFirstFrame() {
  engine::Services& services = engine::services();
  AdsAndroidKey = services.settings().get(engine::setting::kAdsAndroidKey);
  AdsIOSKey = services.settings().get(engine::setting::kAdsIosKey);
  if (AdsAndroidKey.empty() && AdsIOSKey.empty())
    engine::log::info("MacroAdsManager: no advertising keys in the settings");

  engine::Advertising& ads = services.advertising();
  ads.setApplicationKeys(AdsAndroidKey, AdsIOSKey);
  ads.initInterstitials();
  ads.fetchRewarded();
  // The handlers stay with the service, so they hold a Ref and test it before use.
  engine::Ref<MacroAdsManager> self(this);
  ads.onInterstitialError([self](const std::string& error) {
    if (self) self->InterstitialCallBack(error);
  });
  ads.onInterstitialShown([self] {
    if (self) self->InterstitialCallBack();
  });
  initialized = true;
}

void MacroAdsManager::onDestroy() {
  // A rejected duplicate must not remove the surviving manager's handlers.
  if (instance_.get() != this || !initialized) return;
  engine::Advertising& ads = engine::services().advertising();
  ads.onInterstitialError({});
  ads.onInterstitialShown({});
}

void MacroAdsManager::ShowInterstitial() {
  noAdAfterOnPause = true;
  engine::services().advertising().showInterstitial();
}

void MacroAdsManager::ShowInterstitialWithCallback(std::function<void()> OnCallback) {
  noAdAfterOnPause = true;
  startRoutine(ShowInterstitialWithCallbackRoutine(std::move(OnCallback)));
}

// OnCallback is taken by value because a reference could dangle while the routine is suspended.
engine::Routine MacroAdsManager::ShowInterstitialWithCallbackRoutine(std::function<void()> OnCallback) {
  // Reports reach the manager only once its start has hung the handlers.
  if (!initialized) co_await engine::waitUntil([this] { return initialized; });
  // Cleared before the request, or the report of an earlier ad would end the wait at once.
  InterstitialCallbackReceived = false;
  engine::services().advertising().showInterstitial();
  co_await engine::waitUntil([this] { return InterstitialCallbackReceived; });
  if (OnCallback) OnCallback();
}

void MacroAdsManager::InterstitialCallBack() { InterstitialCallbackReceived = true; }

// A failure sets the flag too, so a waiting action still runs.
void MacroAdsManager::InterstitialCallBack(const std::string& error) {
  engine::log::info("MacroAdsManager: interstitial failed: " + error);
  InterstitialCallbackReceived = true;
}

void MacroAdsManager::onPause(bool paused) {
  if (paused) return;
  // The flag covers one resume and is used up even within the first 10 seconds. Without it, a
  // resume at 8 seconds requests nothing and one at 12 requests an ad.
  if (noAdAfterOnPause) {
    noAdAfterOnPause = false;
    return;
  }
  if (initialized && engine::world().time().unscaledTime > kNoResumeAdSeconds) {
    // The flag swallows the resume that follows the closing of this very ad.
    noAdAfterOnPause = true;
    engine::services().advertising().showInterstitial();
  }
}
