/*
 * Moves the object in a straight line to a point maxHeight above its start and back down, a step
 * each frame, in a routine that AnimateJump replaces on a repeated call.
 */
#include "match/barrera_animations.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void BarreraAnimations::AnimateJump() {
  // A take-off during a jump starts again from the ground, not from the air.
  if (jumping()) {
    stopRoutine(jump_);
    transform().setPosition(initPos);
  }
  initPos = transform().position();
  finalPos = initPos + engine::Vector3{0, maxHeight, 0};
  jump_ = startRoutine(Jump());
}

engine::Routine BarreraAnimations::Jump() {
  time = 0;
  co_await engine::endOfFrame();
  while (time < 1) {
    // At the default duration a frame of 0.0167 s adds about 0.048, so each half takes about 21
    // frames.
    time += engine::world().time().deltaTime / animationDuration;
    transform().setPosition(engine::Vector3::lerp(initPos, finalPos, time));
    co_await engine::endOfFrame();
  }
  time = 0;
  while (time < 1) {
    time += engine::world().time().deltaTime / animationDuration;
    transform().setPosition(engine::Vector3::lerp(finalPos, initPos, time));
    if (time >= 1) break;
    co_await engine::endOfFrame();
  }
}
