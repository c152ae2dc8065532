/*
 * Leads the user through four overlay steps, each closed by its own button handler that shows the
 * next. Looping coroutines animate a finger and arrows for the drag, then a second finger for the
 * swipe; they have no end of their own, so the handlers stop them before moving on. The last two
 * handlers enable the real swipe listener, and FinishTutorial records the tutorial as done and
 * hides the overlay.
 */
#include "match/tutorial.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "match/shoot_gesture_listener.h"

namespace {

float frameTime() { return engine::world().time().deltaTime; }

void place(const engine::Ref<engine::GameObject>& object, float x, float y) {
  if (object) object->transform().setLocalPosition({x, y, 0});
}

}  // namespace

void Tutorial::Show() {
  // Opened again by a later play: the loops of the last opening do not run on beside the new
  // ones, and the overlay takes back its place.
  stopAllRoutines();
  // A negative place means none is stored yet. It is read at the first opening only, since
  // BotonPaso2 moves the overlay and a later reading would return the moved place.
  if (placeAtOpening_ < 0)
    placeAtOpening_ = transform().siblingIndex();
  else
    transform().setSiblingIndex(placeAtOpening_);
  gameObject().setActive(true);
  setActive(paso1, true);
  for (auto* step : {&paso2, &paso3, &paso4}) setActive(*step, false);
  setActive(dedo1, false);
  setActive(dedo2, false);
  if (GameManager* gm = GameManager::Instance()) gm->AnalyticsInicioTutoPartido();
}

void Tutorial::BotonPaso1() {
  setActive(paso1, false);
  setActive(paso2, true);
  setActive(dedo1, true);
  AnimationPanShow();
}

void Tutorial::AnimationPanShow() {
  startRoutine(DedoPan());
  startRoutine(ParFlechas(flechaR1, flechaR2, &animFlechaMovR));
  startRoutine(ParFlechas(flechaL1, flechaL2, &animFlechaMovL));
}

void Tutorial::BotonPaso2() {
  setActive(paso2, false);
  setActive(dedo1, false);
  // Has to come before AnimationShootShow, whose new coroutine would otherwise be stopped too.
  stopAllRoutines();
  // The arrows belong to the drag: stopped, they would hang on where they were.
  for (auto* arrow : {&flechaL1, &flechaL2, &flechaR1, &flechaR2})
    if (*arrow) (*arrow)->color.a = 0;
  setActive(paso3, true);
  setActive(dedo2, true);
  AnimationShootShow();
  // The sibling drawn before the overlay is now drawn on top of it; the first stays first.
  index = std::max(0, (placeAtOpening_ >= 0 ? placeAtOpening_ : transform().siblingIndex()) - 1);
  // Counted from the stored place, so a second press does not move the overlay further: place 3
  // gives 2 both times, and place 0 stays 0.
  transform().setSiblingIndex(index);
}

void Tutorial::AnimationShootShow() { startRoutine(DedoShoot()); }

void Tutorial::enableSwipe() {
  if (engine::GameObject* listener = engine::GameObject::find("ShootGestureListener"))
    if (auto* swipes = listener->getComponent<ShootGestureListener>()) swipes->EnableKickGesture();
}

void Tutorial::BotonPaso3() {
  setActive(paso3, false);
  stopAllRoutines();
  // Stopped, the swipe finger would hang where it was over the user's own swipe.
  setActive(dedo2, false);
  enableSwipe();
  setActive(paso4, true);
}

void Tutorial::BotonPaso4() {
  setActive(paso4, false);
  // Enabled a second time because a match listener switches itself off on an accepted swipe, which
  // the user may have made since step three.
  enableSwipe();
  startRoutine(FinishTutorial());
}

engine::Routine Tutorial::FinishTutorial() {
  co_await engine::endOfFrame();
  if (GameManager* gm = GameManager::Instance()) gm->GamePersistentData().Tutorial(true);
  gameObject().setActive(false);
}

void Tutorial::onQuit() {
  // Quitting is reported as an abandoned tutorial only while the overlay is showing.
  if (!gameObject().activeInHierarchy()) return;
  if (GameManager* gm = GameManager::Instance()) gm->AnalyticsTutoPartidoDejado();
}

// The curve's value, not the time, ends each leg: t runs forward until the finger reaches
// kGiroDedo, then backward until it reaches the negative of that. The curve must reach both
// values, also for t below 0 if needed, or the finger stays on that leg.
engine::Routine Tutorial::DedoPan() {
  for (;;) {
    float t = 0, v = dedoPan.evaluate(0);
    while (v < kGiroDedo) {
      t += frameTime() * panSpeed;
      v = dedoPan.evaluate(t);
      place(dedo1, v, kAlturaDedo);
      co_await engine::nextFrame();
    }
    co_await engine::waitSeconds(kPausa);
    while (v > -kGiroDedo) {
      t -= frameTime() * panSpeed;
      v = dedoPan.evaluate(t);
      place(dedo1, v, kAlturaDedo);
      co_await engine::nextFrame();
    }
    co_await engine::waitSeconds(kPausa);
  }
}

engine::Routine Tutorial::PasadaDisparo(float lado) {
  float t = 0, y = dedoShootY.evaluate(0);
  while (y < kFinDisparo) {
    t += frameTime() * dedoSpeed;
    y = dedoShootY.evaluate(t);
    // The side factor mirrors the x curve, so 1 and -1 give the same swipe bent to opposite sides.
    place(dedo2, lado * dedoShootX.evaluate(t), y);
    co_await engine::nextFrame();
  }
}

engine::Routine Tutorial::DedoShoot() {
  for (;;) {
    co_await engine::waitSeconds(kPausa);
    // Waiting for the pass to finish keeps the two mirrored passes from moving the same finger at
    // once.
    co_await engine::waitFor(startRoutine(PasadaDisparo(1)));
    co_await engine::waitSeconds(kPausa);
    co_await engine::waitFor(startRoutine(PasadaDisparo(-1)));
  }
}

engine::Routine Tutorial::ParFlechas(engine::Ref<engine::Image> first, engine::Ref<engine::Image> second,
                                     const engine::AnimationCurve* movimiento) {
  // Flecha loops without end, so it is started and not awaited; the second arrow then trails the
  // first by tiempoEntreFlechas seconds.
  startRoutine(Flecha(first, movimiento));
  co_await engine::waitSeconds(tiempoEntreFlechas);
  startRoutine(Flecha(second, movimiento));
}

engine::Routine Tutorial::Flecha(engine::Ref<engine::Image> arrow, const engine::AnimationCurve* movimiento) {
  // Only red, green and blue are reused from this colour. The alpha comes from the curve, so an
  // arrow hidden by BotonPaso2 shows again at the next opening.
  const engine::Color kept = arrow ? arrow->color : engine::Color::white();
  for (;;) {
    float t = 0;
    if (arrow) arrow->color = {kept.r, kept.g, kept.b, animFlechaColor.evaluate(0)};
    while (t < 1) {
      t += frameTime() * speedMovFelcha;
      if (arrow) {
        arrow->transform().setLocalPosition({movimiento->evaluate(t), kAlturaFlechas, 0});
        arrow->color = {kept.r, kept.g, kept.b, animFlechaColor.evaluate(t)};
        const float s = animFlechaScale.evaluate(t);
        arrow->transform().setLocalScale({s, s, s});
      }
      co_await engine::nextFrame();
    }
  }
}
