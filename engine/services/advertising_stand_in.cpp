#include "engine/services/advertising_stand_in.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace engine {

namespace {
// An SDK application key: 20 lowercase hexadecimal digits.
bool wellFormedKey(std::string_view key) {
  return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}
}  // namespace

AdAnswer adAnswerNamed(std::string_view name) {
  if (name == "error") return AdAnswer::Error;
  if (name == "silent") return AdAnswer::Silent;
  if (name != "shown" && !name.empty())
    log::warning("advertising: unknown answer \"" + std::string(name) + "\"; interstitials will be shown");
  return AdAnswer::Shown;
}

void AdvertisingStandIn::setApplicationKeys(std::string_view androidKey, std::string_view iosKey) {
  // The keys are build settings; they are checked, never written to the log.
  for (const auto& [platform, key] : {std::pair{"android", androidKey}, std::pair{"ios", iosKey}}) {
    if (key.empty())
      log::warning(std::string("advertising: no ") + platform + " application key is set (settings ads_" + platform +
                   "_key)");
    else if (!wellFormedKey(key))
      log::warning(std::string("advertising: the ") + platform + " application key is not 20 lowercase hex digits");
  }
  keysSet_ = true;
}

void AdvertisingStandIn::showInterstitial() {
  ++interstitialRequests_;
  // Not initialised, or an ad already on the screen: the SDK has nothing to show.
  const AdAnswer answer = !interstitialsInitialised_ || placeholderOpen_ ? AdAnswer::Error : answer_;
  interstitials_.push_back({frame_, nowSeconds_, answer});
}

void AdvertisingStandIn::fetchRewarded() {
  if (!rewardedReady_ && rewardedFetchFrame_ < 0) rewardedFetchFrame_ = frame_;
}

void AdvertisingStandIn::showRewarded() {
  rewardedShowFrame_ = frame_;
  rewardedWillComplete_ = rewardedReady_ && answer_ == AdAnswer::Shown;
  rewardedReady_ = false;
}

void AdvertisingStandIn::pump(double nowSeconds) {
  ++frame_;
  nowSeconds_ = nowSeconds;
  if (placeholderOpen_ && nowSeconds >= placeholderClosesAt_) setPlaceholder(false);
  answerInterstitials(nowSeconds);
  if (rewardedFetchFrame_ >= 0 && frame_ > rewardedFetchFrame_) {
    rewardedFetchFrame_ = -1;
    rewardedReady_ = true;
  }
  if (rewardedShowFrame_ >= 0 && frame_ > rewardedShowFrame_) {
    rewardedShowFrame_ = -1;
    if (rewardedWillComplete_) reportRewardedCompleted();
    reportRewardedHidden();
  }
}

void AdvertisingStandIn::answerInterstitials(double nowSeconds) {
  // Reports may make new requests; those wait for the next frame.
  std::deque<Request> due;
  due.swap(interstitials_);
  for (const Request& r : due) {
    // A request not yet due and a silent one still inside its timeout both wait, at either end.
    if (r.frame >= frame_) {  // NOLINT(bugprone-branch-clone)
      interstitials_.push_back(r);
    } else if (r.answer == AdAnswer::Shown && !placeholderOpen_) {
      setPlaceholder(true);
      placeholderClosesAt_ = nowSeconds + kPlaceholderSeconds;
      reportInterstitialShown();
    } else if (r.answer != AdAnswer::Silent) {
      reportInterstitialError("no ad to show");
    } else if (nowSeconds - r.seconds >= kAnswerTimeoutSeconds) {
      log::warning("advertising: an interstitial request went unanswered; reported as an error");
      reportInterstitialError("timed out");
    } else {
      interstitials_.push_back(r);
    }
  }
}

void AdvertisingStandIn::setPlaceholder(bool open) {
  placeholderOpen_ = open;
  if (placeholderListener_) placeholderListener_(open);
}

}  // namespace engine
