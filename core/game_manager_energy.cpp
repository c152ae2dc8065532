// Spending energy, the interstitials after a match and a training, and the three rewards
// for watching an advertisement.
#include <cmath>

#include "core/energy_full_delay.h"
#include "core/game_manager.h"
#include "core/macro_ads_manager.h"
#include "core/reward_receivers.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

namespace {

constexpr int kVideoCoins = 50;
constexpr int kVideoEnergy = 5;

// The receiver on the named object, or none (with a log line) outside its scene.
template <class Receiver>
Receiver* findReceiver() {
  if (engine::GameObject* object = engine::GameObject::find(Receiver::kObjectName))
    for (auto& component : object->components())
      if (auto* receiver = dynamic_cast<Receiver*>(component.get())) return receiver;
  engine::log::warning(std::string("GameManager: no reward receiver on \"") + Receiver::kObjectName + "\"");
  return nullptr;
}

}  // namespace

void GameManager::RestarEnergia(int ene) {
  ::GamePersistentData& record = gamePersistentData;
  // From full, the countdown to the next point runs from the moment of spending.
  if (record.Stamina() >= kEnergyMaximum) record.TiempoCuentaAtras(engine::services().clock().now());
  if (record.Stamina() >= ene) record.Stamina(record.Stamina() - ene);
}

void GameManager::ShowInterstitial() {
  if (MacroAdsManager* ads = MacroAdsManager::Instance())
    ads->ShowInterstitial();
  else
    engine::log::warning("GameManager: no advertising manager; no interstitial");
}

void GameManager::ShowRewardedVideo(bool dobleDinero, bool dineroextra) {
  void (GameManager::*reward)() = &GameManager::RewardedEnergy;
  if (dobleDinero && !dineroextra)
    reward = &GameManager::RewardedSueldoX2;
  else if (!dobleDinero && dineroextra)
    reward = &GameManager::RewardedDinero;

  auto grant = [reward] {
    if (GameManager* manager = Instance()) (manager->*reward)();
  };
  MacroAdsManager* ads = MacroAdsManager::Instance();
  if (!ads) {
    // An ad that cannot be shown still grants the reward.
    engine::log::warning("GameManager: no advertising manager; the reward is granted at once");
    grant();
    return;
  }
  ads->ShowInterstitialWithCallback(grant);
}

void GameManager::RewardedSueldoX2() {
  // In 32-bit floats, in this order, halves to the even neighbour.
  const float sum = 1.0f + gamePersistentData.XSueldo();
  const float salary = sum * static_cast<float>(gamePersistentData.GainedCoins());
  const int doble = static_cast<int>(std::nearbyint(salary * 2.0f));
  if (DoubleSalaryReceiver* screen = findReceiver<DoubleSalaryReceiver>()) {
    screen->EmpiezaCuentaPlus(doble);
    screen->HideBotonX2();
  }
  engine::services().analytics().send("Mira video para sueldox2");
}

void GameManager::RewardedDinero() {
  gamePersistentData.Coins(gamePersistentData.Coins() + kVideoCoins);
  engine::services().analytics().send("Mira video para dinero +50");
  if (CoinRewardReceiver* topBar = findReceiver<CoinRewardReceiver>()) topBar->HacerAnimacionCobrarVideoAd(kVideoCoins);
}

void GameManager::RewardedEnergy() {
  // No upper limit: the reward may raise energy above full.
  gamePersistentData.Stamina(gamePersistentData.Stamina() + kVideoEnergy);
  engine::services().analytics().send("Mira video para energia +5");
}
