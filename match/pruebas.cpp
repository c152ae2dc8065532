/*
 * The key starts Brillo, which then runs frame by frame and drives the image's alpha and
 * horizontal place from two curves.
 */
#include "match/pruebas.h"

#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

void Pruebas::onFrame() {
  // A developer's key: players' keyboards do nothing here.
  if (!engine::services().settings().flag(engine::setting::kDeveloper)) return;
  if (engine::world().input().keyDown(engine::Key::C)) startRoutine(Brillo());
}

engine::Routine Pruebas::Brillo() {
  if (!brilloImg) co_return;
  const engine::Color noted = brilloImg->color;
  float t = 0;
  // With velanim 1 and frames of 0.4 s, t is 0.4, 0.8 and 1.2, so the last step reads the curves
  // past 1.
  while (t < 1) {
    t += engine::world().time().deltaTime * velanim;
    if (brilloImg) {
      brilloImg->color = {noted.r, noted.g, noted.b, animBrillo.evaluate(t)};
      brilloImg->transform().setLocalPosition({animmovX.evaluate(t), 0, 0});
    }
    co_await engine::nextFrame();
  }
}
