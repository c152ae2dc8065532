/*
 * Derives one scale from the screen and the reference resolution, and both the canvas's size in
 * units and its transform follow from it. drive() writes that result to the transform and to a
 * RectTransform if there is one. Enabling and disabling add the canvas to the UiSystem and remove
 * it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

Vector2 screenSize() {
  const Input& input = world().input();
  return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

}  // namespace

// Blending logarithms balances opposite ratios: a screen twice the reference width and half its
// height gives 1 and -1, so a match of 0.5 yields scale 1, where a plain average would give 1.25.
float Canvas::scaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // Written as a negation so that NaN sizes also end here.
  if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float scale = std::exp2(lerp(logWidth, logHeight, std::isfinite(match) ? clamp01(match) : 0.0f));
  return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

float Canvas::scaleFactor() const {
  // The flag limits the warning to one per canvas, as the scale is computed again on each call.
  if ((referenceResolution.x <= 0 || referenceResolution.y <= 0) && !warnedResolution_) {
    warnedResolution_ = true;
    log::warning("canvas '" + gameObject().name() + "' has no usable reference resolution; drawn unscaled");
  }
  return scaleFactorFor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Rect2D Canvas::rect() const {
  Vector2 screen = screenSize();
  float scale = scaleFactor();
  return centredRect(screen.x / scale, screen.y / scale);
}

// The search starts at the parent, so the canvas does not find itself.
bool Canvas::isRoot() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->gameObject().getComponentInParent<Canvas>();
}

void Canvas::drive() {
  Vector2 screen = screenSize();
  float scale = scaleFactor();
  Transform& t = transform();
  Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  // The parent's scale is divided out so the world scale comes out as the canvas scale: under a
  // parent of 2, a scale of 1 needs a local 0.5. A zero parent scale is skipped to avoid dividing
  // by it.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
  auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
  Vector3 localScale{divide(scale, parentScale.x), divide(scale, parentScale.y), divide(scale, parentScale.z)};
  // Written only when they change, so the transform's version counts real changes.
  if (!(t.position() == centre)) t.setPosition(centre);
  if (!(t.rotation() == Quaternion::identity())) t.setRotation(Quaternion::identity());
  if (!(t.localScale() == localScale)) t.setLocalScale(localScale);
  if (auto* rt = gameObject().getComponent<RectTransform>()) {
    Rect2D r = rect();
    // With both anchors on one point, sizeDelta carries the full size in canvas units.
    rt->anchorMin_ = rt->anchorMax_ = {0, 0};
    rt->pivot_ = {0.5f, 0.5f};
    rt->sizeDelta_ = {r.width, r.height};
  }
}

void Canvas::onEnable() { world().system<UiSystem>().add(*this); }
void Canvas::onDisable() { world().system<UiSystem>().remove(*this); }

}  // namespace engine
