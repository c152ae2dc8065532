#pragma once
// A perspective camera. Screen points are pixels from the bottom-left corner of the screen
// (or of the target texture); their z is the distance along the camera's forward axis.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/math/vector2.h"
#include "engine/render/draw2d.h"
#include "engine/render/ray.h"
#include "engine/render/render_backend.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  ClearMode clearMode = ClearMode::SolidColor;
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;              // cameras draw in increasing depth
  uint32_t cullingMask = ~0u;   // bit n: objects on layer n are drawn
  Rect2D viewport{0, 0, 1, 1};  // the part of the target drawn into, in 0..1
  TexturePtr targetTexture;     // a render target, or empty for the screen

  // The camera tagged "MainCamera" that is enabled, else the first enabled one.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Rect2D pixelRect() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  // `screen.z` is the distance in front of the camera.
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the screen point.
  Ray screenPointToRay(Vector2 screen) const;
  Ray viewportPointToRay(Vector2 viewport) const;

  CameraView view() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
