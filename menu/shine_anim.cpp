/*
 * Waits a random interval, then runs one sweep that moves, scales and fades the image, and draws
 * the next interval when the sweep ends. onFrame starts the sweep, and _active keeps a second one
 * from running beside it.
 */
#include "menu/shine_anim.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

void ShineAnim::onCreate() {
  shine = gameObject().getComponent<engine::Image>();
  transparent();
}

void ShineAnim::onFirstFrame() {
  initPosition = {-236, 262, 0};
  finalPosition = {258, -238, 0};
}

void ShineAnim::onEnable() {
  transform().setLocalPosition(initPosition);
  transparent();
  t = 0;
  tLastShine = engine::world().time().time;
  nextShine = drawInterval();
}

void ShineAnim::onDisable() {
  stopAllRoutines();
  // A sweep stopped midway never reaches its own reset, and with _active left true onFrame would
  // start no more.
  _active = false;
}

void ShineAnim::onFrame() {
  if (hidden) return;
  const double now = engine::world().time().time;
  if (now - tLastShine >= nextShine && !_active) {
    // The interval counts from the sweep's start: a draw of 3 with a sweep of 1 second leaves 2
    // seconds between sweeps.
    tLastShine = now;
    _active = true;
    startRoutine(DoShine());
  }
}

engine::Routine ShineAnim::DoShine() {
  co_await engine::endOfFrame();
  if (shine) shine->setEnabled(true);
  t = 0;
  while (t < 1) {
    t += engine::world().time().deltaTime * animSpeed;
    const float s = _scaleAnim.evaluate(t);
    transform().setLocalScale({s, s, 0});
    if (shine) shine->color = engine::Color{1, 1, 1, _alphaAnim.evaluate(t)};
    // The last step can carry t past 1, so 1.03 is clamped to 1; at 0.5 the image is at (11, 12).
    transform().setLocalPosition(engine::Vector3::lerp(initPosition, finalPosition, std::clamp(t, 0.0f, 1.0f)));
    co_await engine::endOfFrame();
  }
  transparent();
  if (shine) shine->setEnabled(false);
  _active = false;
  nextShine = drawInterval();
}

void ShineAnim::HideShine() {
  hidden = true;
  transparent();
}

void ShineAnim::ShowShine() { hidden = false; }

void ShineAnim::transparent() {
  if (shine) shine->color = engine::Color{1, 1, 1, 0};
}

float ShineAnim::drawInterval() { return engine::world().random().range(minTime, maxTime); }
