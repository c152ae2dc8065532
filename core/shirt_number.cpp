/*
 * Finds the number part by its path under the model and sets the texture offset of its two
 * materials, one per half of the number.
 */
#include "core/shirt_number.h"

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace {
constexpr const char* kNumberPart =
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/2NumDorsal/Dorsal2";
}

void DressShirtNumber(engine::GameObject& model, int dorsalDerecha, int dorsalIzquierda) {
  engine::Transform* part = model.transform().find(kNumberPart);
  engine::Renderer* renderer = part ? part->gameObject().getComponent<engine::Renderer>() : nullptr;
  if (!renderer || renderer->materialCount() < 2) {
    engine::log::warning("'" + model.name() + "' has no two-material shirt number part; its number is not shown");
    return;
  }
  // Shirt 23 is passed as right 3, left 2. Shirt 7 is right 7, left 10, and both materials then
  // take their offset from the 7, since 10 is only a mark.
  const bool oneDigit = dorsalIzquierda >= 10;
  renderer->material(0).textureOffset =
      oneDigit ? GameManager::DorsalSoloDer(dorsalDerecha) : GameManager::DorsalDerecho(dorsalDerecha);
  renderer->material(1).textureOffset =
      oneDigit ? GameManager::DorsalSoloIzq(dorsalDerecha) : GameManager::DorsalIzquierdo(dorsalIzquierda);
}
