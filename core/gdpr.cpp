/*
 * Holds the next scene ready behind the consent screen: the first frame starts its background load
 * with activation held back, and accepting stores the consent flag and releases that load.
 */
#include "core/gdpr.h"

#include "core/macro_ads_manager.h"
#include "core/splash_scene_loader.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

void GDPR::onFirstFrame() {
  loading = engine::world().scenes().loadInBackground(kNextScene);
  if (loading) loading->allowActivation = false;
}

void GDPR::OnLinkButton() {
  engine::Services& services = engine::services();
  const std::string page = services.settings().get(engine::setting::kPrivacyPage);
  if (page.empty()) {
    engine::log::warning("GDPR: no privacy page address in the settings (privacy_page)");
    return;
  }
  // Coming back from the browser shows no interstitial.
  if (MacroAdsManager* ads = MacroAdsManager::Instance()) ads->noAdAfterOnPause = true;
  services.links().open(page);
}

// The flag is stored first, and also when no load was started.
void GDPR::OnAcceptButton() {
  engine::services().store().setInt(VerdoSpalshSceneLoader::kConsentKey, 1);
  if (loading) loading->allowActivation = true;
}
