/*
 * Runs the splash as one coroutine, begun on the first frame, that scales the logo and starts the
 * sounds that have come due.
 */
#include "scenes/startup/splash_animation.h"

#include <algorithm>

#include "core/sound_splash_manager.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace scenes {

void SplashAnimation::onFirstFrame() { startRoutine(Play()); }

engine::Routine SplashAnimation::Play() {
  float elapsed = 0;
  size_t next = 0;
  // Waits for both growth and beats: with growSeconds 0.6 and a last beat at 1.0, it runs on until
  // that beat.
  while (next < beats.size() || elapsed < growSeconds) {
    const float grown = growSeconds > 0 ? engine::smoothStep(0, 1, elapsed / growSeconds) : 1;
    if (logo) logo->setLocalScale(engine::Vector3(grown, grown, 1));
    // Beats must be in ascending time, as each waits behind the one before it; a long frame plays
    // all that came due.
    for (; next < beats.size() && beats[next].at <= elapsed; ++next)
      if (sounds) sounds->PlaySound(beats[next].clip);
    co_await engine::nextFrame();
    elapsed += engine::world().time().deltaTime;
  }
  if (logo) logo->setLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace scenes
