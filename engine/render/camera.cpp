/*
 * Converts points between world, viewport (0..1) and screen pixels, and packs the camera's
 * settings into a CameraView for drawing. Both directions share the same field of view, aspect and
 * pixelRect(), so a change to one must be mirrored in the other. Enabling and disabling a camera
 * adds it to and removes it from the RenderSystem list that main() searches.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::main() {
  auto* rs = world().findSystem<RenderSystem>();
  if (!rs) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : rs->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

// At least one pixel each way, so aspect() cannot divide by zero when the viewport is empty.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / pixelHeight(); }

Rect2D Camera::pixelRect() const {
  float w, h;
  if (targetTexture) {
    w = static_cast<float>(targetTexture->width());
    h = static_cast<float>(targetTexture->height());
  } else {
    w = static_cast<float>(world().input().screenWidth());
    h = static_cast<float>(world().input().screenHeight());
  }
  // Clamps the edges, not the size: x = -0.25 with width 0.5 gives edges 0 and 0.25, so a quarter
  // of the target remains.
  float x0 = clamp01(viewport.x), y0 = clamp01(viewport.y);
  float x1 = clamp01(viewport.x + viewport.width), y1 = clamp01(viewport.y + viewport.height);
  return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

Matrix4 Camera::cameraToWorldMatrix() const {
  // Uses unit scale, so a scaled object does not distort its camera's view.
  return Matrix4::trs(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4 Camera::projectionMatrix() const {
  // Keeps the near plane above zero and the far plane beyond it, which the perspective division
  // needs.
  float n = std::max(nearClip, 1e-4f);
  float f = std::max(farClip, n + 1e-3f);
  return Matrix4::perspective(clamp(fieldOfView, 1.0f, 179.0f), aspect(), n, f);
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  Vector3 local = worldToCameraMatrix().multiplyPoint3x4(world);
  float z = local.z;
  // Guards the division only; the returned z stays the true distance. It is negative behind the
  // camera, where x and y come out mirrored, so callers should check z first.
  float depth = std::fabs(z) < 1e-6f ? 1e-6f : z;
  // Half the view's height at distance 1. At 60 degrees it is about 0.577, so a point 10 ahead and
  // 5.77 up gets ndcY 1 and lands on the top edge.
  float t = std::tan(clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
  float ndcX = local.x / (depth * t * aspect());
  float ndcY = local.y / (depth * t);
  return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f, z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 v) const {
  Rect2D r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  Rect2D r = pixelRect();
  return {(screen.x - r.x) / std::max(r.width, 1.0f), (screen.y - r.y) / std::max(r.height, 1.0f), screen.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  Vector3 v = screenToViewportPoint(screen);
  float t = std::tan(clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
  // Undoes worldToViewportPoint(): the sideways offsets grow with the distance screen.z.
  Vector3 local{(v.x * 2 - 1) * t * aspect() * screen.z, (v.y * 2 - 1) * t * screen.z, screen.z};
  return cameraToWorldMatrix().multiplyPoint3x4(local);
}

Ray Camera::viewportPointToRay(Vector2 v) const {
  Vector3 screen = viewportToScreenPoint({v.x, v.y, 0});
  return screenPointToRay({screen.x, screen.y});
}

Ray Camera::screenPointToRay(Vector2 screen) const {
  // Two points under the same pixel, one unit apart in depth, give the direction; the ray
  // therefore starts on the near plane, not at the camera.
  Vector3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClip});
  Vector3 farPoint = screenToWorldPoint({screen.x, screen.y, nearClip + 1});
  return {nearPoint, (farPoint - nearPoint).normalized()};
}

CameraView Camera::view() const {
  CameraView v;
  v.view = worldToCameraMatrix();
  v.projection = projectionMatrix();
  v.position = transform().position();
  v.clear = clearMode;
  v.clearColor = clearColor;
  Rect2D r = pixelRect();
  v.x = static_cast<int>(std::lround(r.x));
  v.y = static_cast<int>(std::lround(r.y));
  v.width = pixelWidth();
  v.height = pixelHeight();
  v.target = targetTexture;
  return v;
}

void Camera::onEnable() { world().system<RenderSystem>().add(*this); }

void Camera::onDisable() {
  if (auto* rs = world().findSystem<RenderSystem>()) rs->remove(*this);
}

}  // namespace engine
