/*
 * Drives the display through one shared `t`, which runs from 0 to 1 twice: ShowCR grows with it,
 * sets it back to 0 and starts HideCR, which shrinks with it.
 */
#include "career/growing_panel.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

void GrowingPanel::takeCanvas() {
  cr = gameObject().getComponent<engine::CanvasGroup>();
  if (!cr) cr = &gameObject().addComponent<engine::CanvasGroup>();
  cr->alpha = 0;
}

void GrowingPanel::restart() {
  // Both routines advance the same `t`, so a display left running would speed up the new one.
  stopAllRoutines();
  gameObject().setActive(true);
  t = 0;
  _active = true;
}

engine::Routine GrowingPanel::ShowCR() {
  co_await engine::endOfFrame();
  while (t < 1) {
    t += engine::world().time().deltaTime * showSpeed;
    setLook(_fadeCurve.evaluate(t), _scaleCurve.evaluate(t));
    co_await engine::endOfFrame();
  }
  t = 0;
  co_await engine::waitSeconds(waitTime);
  onStayOver();
  startRoutine(HideCR());
}

engine::Routine GrowingPanel::HideCR() {
  co_await engine::endOfFrame();
  while (t < 1) {
    t += engine::world().time().deltaTime * showSpeed;
    // The last step can carry `t` past 1: at 1.02 the raw value is -0.02, held at 0.
    const float left = std::clamp(1 - t, 0.0f, 1.0f);
    setLook(left, left);
    co_await engine::endOfFrame();
  }
  onShrunk();
  _active = false;
  gameObject().setActive(false);
}

void GrowingPanel::setLook(float alpha, float scale) {
  if (cr) cr->alpha = alpha;
  transform().setLocalScale({scale, scale, scale});
}
