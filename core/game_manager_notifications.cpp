// The two local notifications: a reminder 12 hours after leaving and, below full energy,
// a notice when energy will be full.
#include "core/energy_full_delay.h"
#include "core/game_manager.h"
#include "core/localization.h"
#include "core/recharge_period.h"
#include "engine/base/log.h"
#include "engine/services/services.h"

namespace {

constexpr int64_t kReminderDelaySeconds = 43200;

// Notifications show their texts as the table has them; a missing one shows its key.
std::string notificationText(const std::string& language, const char* key) {
  if (auto text = Localization::GetString(language, key)) return *text;
  engine::log::warning(std::string("GameManager: no text for \"") + key + "\" in " + language);
  return key;
}

}  // namespace

void GameManager::ReplaceNotifications() {
  engine::Services& services = engine::services();
  engine::LocalNotifications& notifications = services.notifications();
  notifications.cancelAll();
  notifications.schedule(notificationText(gameLanguage, "Noti.Title"), notificationText(gameLanguage, "Noti.Descript"),
                         kReminderDelaySeconds);

  // The period in force now (a luxury purchase may have shortened it since the first
  // frame), and the time left as of now rather than when the top bar last looked.
  recargaTime = rechargePeriod(lujoComprados);
  const auto delay = energyFullDelaySeconds(gamePersistentData.Stamina(), recargaTime,
                                            gamePersistentData.TiempoCuentaAtras(), services.clock().now());
  if (delay)
    notifications.schedule(notificationText(gameLanguage, "Noti.TitleTiempo"),
                           notificationText(gameLanguage, "Noti.DescriptTiempo"), *delay);
}
