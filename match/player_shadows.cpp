/*
 * Works on the two shadow transforms handed in by the caller, either of which may be empty.
 */
#include "match/player_shadows.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

bool keepShadows(const engine::Ref<engine::Transform>& shadow1, const engine::Ref<engine::Transform>& shadow2) {
  GameManager* gm = GameManager::Instance();
  // With no game manager to ask, the shadows stay.
  if (!gm || gm->Vfx()) return true;
  for (const auto* shadow : {&shadow1, &shadow2})
    if (*shadow) engine::world().destroy((*shadow)->gameObject());
  return false;
}

// These are world rotations, so they must be set again after the player turns.
void alignShadows(const engine::Ref<engine::Transform>& shadow1, const engine::Ref<engine::Transform>& shadow2) {
  if (shadow1) shadow1->setRotation(engine::Quaternion::euler(90, 45, 0));
  if (shadow2) shadow2->setRotation(engine::Quaternion::euler(90, -45, 0));
}
