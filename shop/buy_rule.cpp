/*
 * Settles whether an item can be bought and takes the coins; marking it owned and saving are left
 * to the caller when the answer is true.
 */
#include "shop/buy_rule.h"

#include "career/panel_no_dinero.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"

bool PayForItem(bool owned, int price, const engine::Ref<PanelNoDinero>& noDinero,
                const engine::AudioClipPtr& effectBuy) {
  GameManager* manager = GameManager::Instance();
  if (owned || !manager) return false;
  ::GamePersistentData& record = manager->GamePersistentData();
  // Exactly enough is enough: 300 coins buy an item at 300 and leave 0.
  if (record.Coins() < price) {
    if (noDinero) noDinero->Show();
    return false;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(effectBuy);
  record.Coins(record.Coins() - price);
  return true;
}
