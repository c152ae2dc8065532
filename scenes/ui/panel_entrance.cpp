/*
 * Fades a panel in while a card on it slides up to its place, starting again whenever the panel is
 * enabled. Enabling resets the clock, late frames advance it, and disabling finishes a motion cut
 * short.
 */
#include "scenes/ui/panel_entrance.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "scenes/ui/style.h"

namespace scenes::ui {

float PanelEntrance::eased(float progress) {
  // Fast at first and slow at the end: half the time gives 0.875. Progress past 1 counts as 1.
  const float rest = 1 - engine::clamp01(progress);
  return 1 - rest * rest * rest;
}

engine::CanvasGroup& PanelEntrance::group() {
  auto* found = gameObject().getComponent<engine::CanvasGroup>();
  return found ? *found : gameObject().addComponent<engine::CanvasGroup>();
}

void PanelEntrance::onEnable() {
  elapsed_ = 0;
  moving_ = true;
  show(0);
}

void PanelEntrance::onDisable() {
  // Hidden halfway, it is left where it belongs for the next time.
  if (moving_) show(1);
  moving_ = false;
  // Forgotten after the card is back in place, so the next showing picks up a position changed
  // meanwhile.
  restKnown_ = false;
}

void PanelEntrance::onLateFrame() {
  if (!moving_) return;
  // Unscaled time keeps the entrance running while the game's time is stopped.
  elapsed_ += engine::world().time().unscaledDeltaTime;
  // A duration of zero completes on the first late frame and avoids the division.
  const float progress = seconds > 0 ? elapsed_ / seconds : 1;
  show(progress);
  if (progress >= 1) moving_ = false;
}

void PanelEntrance::show(float progress) {
  const float in = eased(progress);
  group().alpha = in;
  engine::RectTransform* card = sliding.get();
  if (!card) return;
  // Its place is read when it first moves: the card may be set after the panel is enabled.
  if (!restKnown_) {
    rest_ = card->anchoredPosition();
    restKnown_ = true;
  }
  // With a slide of 40, half the time leaves the card 5 below its place.
  card->setAnchoredPosition({rest_.x, rest_.y - slide * (1 - in)});
}

PanelEntrance& entrance(engine::GameObject& panel, engine::RectTransform* sliding) {
  if (!panel.getComponent<engine::CanvasGroup>()) panel.addComponent<engine::CanvasGroup>();
  auto& motion = panel.addComponent<PanelEntrance>();
  motion.seconds = kPanelEntranceSeconds;
  motion.slide = kPanelSlide;
  motion.sliding = sliding;
  return motion;
}

}  // namespace scenes::ui
