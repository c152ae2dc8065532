/*
 * Swaps the label's key for its translated text in place, which works once, since the key is then
 * gone; without a game manager or text widget nothing changes.
 */
#include "core/auto_localizing_text.h"

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

void AutoLocalizingText::onCreate() {
  GameManager* manager = GameManager::Instance();
  engine::Text* widget = gameObject().getComponent<engine::Text>();
  if (!manager || !widget) return;
  if (auto text = Localization::GetString(manager->GameLanguage(), widget->text()))
    widget->setText(engine::toUpper(*text));
}
