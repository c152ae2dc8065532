#pragma once
// The game's one link to the advertising service: it sets the application keys once per
// run, shows interstitials (with or without an action run once the ad has been shown or has
// failed), and shows one by itself when the app comes back to the foreground, except right
// after the game's own ad or an opened link. The first manager made survives every scene
// load; later copies remove themselves.
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class MacroAdsManager : public engine::Behaviour {
 public:
  // No interstitial on a return to the foreground this soon after the start.
  static constexpr double kNoResumeAdSeconds = 10;

  static MacroAdsManager* Instance() { return instance_.get(); }

  // Application keys, from the settings at start.
  std::string AdsAndroidKey, AdsIOSKey;
  bool InterstitialCallbackReceived = false;
  // The next return to the foreground shows no interstitial.
  bool noAdAfterOnPause = false;
  bool initialized = false;

  void ShowInterstitial();
  void ShowInterstitialWithCallback(std::function<void()> OnCallback);
  // The service's interstitial reports.
  void InterstitialCallBack();
  void InterstitialCallBack(const std::string& error);

  void onCreate() override;
  void onFirstFrame() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  engine::Routine ShowInterstitialWithCallbackRoutine(std::function<void()> OnCallback);

  static inline engine::Ref<MacroAdsManager> instance_;
};
