/*
 * Works as the coin panel does, except that its video request passes false as the second argument.
 */
#include "career/panel_no_energia.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

void PanelNoEnergia::Show() { gameObject().setActive(true); }

void PanelNoEnergia::ShowVideo() {
  if (GameManager* manager = GameManager::Instance()) manager->ShowRewardedVideo(false, false);
  gameObject().setActive(false);
}
