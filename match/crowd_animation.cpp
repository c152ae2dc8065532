/*
 * Scrolls the renderer's shared material a quarter at a time on a timer, wrapping at 1.
 */
#include "match/crowd_animation.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void CrowdAnimation::onFirstFrame() {
  if (auto* renderer = gameObject().getComponent<engine::Renderer>()) mat = renderer->sharedMaterial();
  t = 0;
  // Speed 2 gives 0.125 seconds a step; zero or less falls back to 0.25.
  stepTime = animationSpeed > 0 ? kStep / animationSpeed : kStep;
}

void CrowdAnimation::onFrame() {
  if (!_active || !mat) return;
  t += engine::world().time().deltaTime;
  if (t <= stepTime) return;
  t = 0;
  mat->textureOffset.y += kStep;
  if (mat->textureOffset.y >= 1) mat->textureOffset = {0, 0};
}
