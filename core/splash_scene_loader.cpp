/*
 * Waits out the splash in a routine, then branches on the stored consent: any value but 1 loads
 * the consent scene, while 1 loads the start scene held inactive until the advertising callback,
 * or the lack of a manager, releases it.
 */
#include "core/splash_scene_loader.h"

#include "core/macro_ads_manager.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

void VerdoSpalshSceneLoader::onFirstFrame() { startRoutine(Load()); }

engine::Routine VerdoSpalshSceneLoader::Load() {
  co_await engine::waitSeconds(TimeToWait);
  engine::SceneList& scenes = engine::world().scenes();
  if (engine::services().store().getInt(kConsentKey, 0) != 1) {
    scenes.loadInBackground(kConsentScene);
    co_return;
  }
  auto load = scenes.loadInBackground(MainScene);
  if (!load) co_return;
  // The start scene opens once loaded and once the interstitial has been shown or has failed.
  load->allowActivation = false;
  MacroAdsManager* ads = MacroAdsManager::Instance();
  if (!ads) {
    engine::log::warning("VerdoSpalshSceneLoader: no advertising manager; the start scene opens without an ad");
    load->allowActivation = true;
    co_return;
  }
  // The callback keeps its own copy of the handle, since this routine ends right after the call.
  ads->ShowInterstitialWithCallback([load] { load->allowActivation = true; });
}
