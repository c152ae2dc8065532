#pragma once
// Three decorative lines of the menu background that move back and forth along their
// curves: each line's "Ida" routine runs its curve forwards until the turn value, then hands
// over to its "Vuelta" routine, which runs it backwards, and so on.
#include <array>
#include <cstdint>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

class AnimacionFondo : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> linea1, lineareves, lineagorda;
  // Scene data: each line's local x over the normalised time.
  engine::AnimationCurve curvalinea1, curvalineareves, curvalineagorda;
  float speedlinea1 = 1, speedlineareves = 1, speedlineagorda = 1;

  engine::Routine AnimacionLinea1Ida();
  engine::Routine AnimacionLinea1Vuelta();
  engine::Routine AnimacionLineaRevesIda();
  engine::Routine AnimacionLineaRevesVuelta();
  engine::Routine AnimacionLineaGordaIda();
  engine::Routine AnimacionLineaGordaVuelta();

  void onFirstFrame() override;

 private:
  enum Line { kLinea1, kReves, kGorda };
  engine::Routine move(Line line, bool ida);
  // A curve that fails the turn tests at both ends would hand over without end within one
  // frame; the second hand-over of a line in one frame stops that line instead.
  bool mayHandOver(Line line);

  std::array<int64_t, 3> lastHandOverFrame_{-1, -1, -1};
};
