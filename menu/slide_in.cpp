/*
 * Drives the slide as a coroutine; the curve is copied into it, but the panel is a reference and
 * has to outlive it.
 */
#include "menu/slide_in.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

engine::Routine SlideIn(engine::Transform& panel, engine::AnimationCurve show, float showSpeed, SlideAxis axis) {
  float e = 0;
  float c = show.evaluate(e);
  while (c > 0 && e <= show.endTime()) {
    e += engine::world().time().deltaTime * showSpeed;
    c = show.evaluate(e);
    // Read afresh each frame, so the other axis keeps its current value.
    const engine::Vector3 place = panel.localPosition();
    panel.setLocalPosition(axis == SlideAxis::X ? engine::Vector3{c, place.y, 0} : engine::Vector3{place.x, c, 0});
    co_await engine::nextFrame();
  }
}
