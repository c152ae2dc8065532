/*
 * Turns collisions in the training scene into calls on the EntrenosManager, looked up by name when
 * needed: a ghost ball's contact becomes Gol, the player's trigger entry becomes Meta. The
 * manager's goal flag is the shared state that blocks a second count.
 */
#include "match/entreno_detection.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_object.h"
#include "match/entrenos_manager.h"
#include "match/pelota_fantasma.h"

namespace {

EntrenosManager* trainingManager() {
  engine::GameObject* object = engine::GameObject::find(EntrenosManager::kObjectName);
  return object ? object->getComponent<EntrenosManager>() : nullptr;
}

}  // namespace

void EntrenoDetection::onContactEnter(const engine::Contact& c) {
  if (c.tag() != PelotaFantasma::kTag || c.points.empty()) return;
  EntrenosManager* manager = trainingManager();
  if (!manager || manager->goal) return;
  // Only through the goal's mouth: the detector's face that looks at the pitch.
  if ((c.points.front().normal - engine::Vector3{0, 0, 1}).sqrMagnitude() >= 1e-10f) return;
  manager->Gol();
  // Set after counting, so later contacts stop at the check above while the flag stays up.
  manager->goal = true;
}

void EntrenoDetection::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  if (EntrenosManager* manager = trainingManager()) manager->Meta(other.gameObject());
}
