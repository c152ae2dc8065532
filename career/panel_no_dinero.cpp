/*
 * Switches the panel on, then off once a video is requested; with no game manager it only hides.
 */
#include "career/panel_no_dinero.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelNoDinero::Show() { gameObject().setActive(true); }

void PanelNoDinero::ShowVideo() {
  if (GameManager* manager = GameManager::Instance()) manager->ShowRewardedVideo(false, true);
  gameObject().setActive(false);
}
