/*
 * Turns a figure by a fixed step in each frame in which the first touch moves, whatever the
 * distance.
 */
#include "menu/drag_turn.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void TurnByDrag(engine::GameObject* personaje, engine::Vector2& posini, float factorRotacion) {
  const engine::Input& input = engine::world().input();
  if (input.touchCount() == 0) return;
  const engine::Touch& touch = input.touch(0);
  if (touch.phase == engine::TouchPhase::Began) posini = touch.position;
  if (touch.phase != engine::TouchPhase::Moved || !personaje) return;
  // posini stays at the touch's start: from 200 to 260 and back to 230, d is still negative.
  const float d = posini.x - touch.position.x;
  if (d < 0)
    personaje->transform().rotate(engine::Vector3::up(), -factorRotacion);
  else if (d > 0)
    personaje->transform().rotate(engine::Vector3::up(), factorRotacion);
}
