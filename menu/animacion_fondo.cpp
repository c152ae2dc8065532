/*
 * Moves the three background lines by sampling a curve at a running parameter u and writing the
 * result as the line's local x. The six named routines all lead to move, which picks the line's
 * rect, curve, speed and turn values. A run ends when its turn test fails and then starts the
 * opposite run, so a line normally has one routine alive at a time.
 */
#include "menu/animacion_fondo.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace {

struct Direction {
  float turn;       // the value at which the routine hands over
  bool whileBelow;  // runs while the value is below the turn (else while above)
};

struct LineMotion {
  Direction ida, vuelta;
  float y;
};

// Per line: the forward and the backward run, and the line's fixed height.
constexpr LineMotion kMotions[] = {
    {{700, true}, {-50, false}, 0},      // linea1
    {{-25, false}, {620, true}, 0},      // lineareves
    {{-135, false}, {900, true}, -822},  // lineagorda
};

// Both comparisons are strict, so landing exactly on the turn ends the run: {700, true} runs at
// 699 and stops at 700.
bool runs(const Direction& d, float c) { return d.whileBelow ? c < d.turn : c > d.turn; }

}  // namespace

void AnimacionFondo::onFirstFrame() {
  startRoutine(AnimacionLinea1Ida());
  startRoutine(AnimacionLineaRevesIda());
  startRoutine(AnimacionLineaGordaIda());
}

engine::Routine AnimacionFondo::AnimacionLinea1Ida() { return move(kLinea1, true); }
engine::Routine AnimacionFondo::AnimacionLinea1Vuelta() { return move(kLinea1, false); }
engine::Routine AnimacionFondo::AnimacionLineaRevesIda() { return move(kReves, true); }
engine::Routine AnimacionFondo::AnimacionLineaRevesVuelta() { return move(kReves, false); }
engine::Routine AnimacionFondo::AnimacionLineaGordaIda() { return move(kGorda, true); }
engine::Routine AnimacionFondo::AnimacionLineaGordaVuelta() { return move(kGorda, false); }

engine::Routine AnimacionFondo::move(Line line, bool ida) {
  const engine::Ref<engine::RectTransform>& rect = line == kLinea1 ? linea1 : line == kReves ? lineareves : lineagorda;
  const engine::AnimationCurve& curve = line == kLinea1  ? curvalinea1
                                        : line == kReves ? curvalineareves
                                                         : curvalineagorda;
  const float speed = line == kLinea1 ? speedlinea1 : line == kReves ? speedlineareves : speedlineagorda;
  // The enum value is the row number, so kMotions has to keep the order of Line.
  const LineMotion& motion = kMotions[line];
  const Direction& direction = ida ? motion.ida : motion.vuelta;
  float u = ida ? 0.0f : 1.0f;
  float c = curve.evaluate(u);
  for (;;) {
    if (!runs(direction, c)) {
      if (mayHandOver(line)) startRoutine(move(line, !ida));
      co_return;
    }
    // At speed 0.5 and 0.02 s a frame, u moves by 0.01: up from 0 on the way out, down from 1 on
    // the way back.
    u += engine::world().time().deltaTime * speed * (ida ? 1.0f : -1.0f);
    c = curve.evaluate(u);
    if (rect) rect->transform().setLocalPosition({c, motion.y, 0});
    co_await engine::nextFrame();
  }
}

bool AnimacionFondo::mayHandOver(Line line) {
  const int64_t frame = engine::world().time().frameCount;
  if (lastHandOverFrame_[line] == frame) {
    engine::log::warning("AnimacionFondo: a line's curve turns back at both ends; that line stops");
    return false;
  }
  lastHandOverFrame_[line] = frame;
  return true;
}
