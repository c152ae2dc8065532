#pragma once
// What the render system hands to a backend each frame. A backend turns views and draw
// lists into pixels (OpenGL) or into a record of what was asked (headless).
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct DrawItem {
  MeshPtr mesh;
  int submesh = 0;
  Matrix4 model;
  const Material* material = nullptr;
  float distance = 0;  // from the camera, to order transparent surfaces
};

enum class ClearMode { SolidColor, DepthOnly, Nothing };

struct CameraView {
  Matrix4 view;
  Matrix4 projection;
  Vector3 position;
  ClearMode clear = ClearMode::SolidColor;
  Color clearColor;
  int x = 0, y = 0, width = 1, height = 1;  // pixels of the target (or the screen)
  TexturePtr target;                        // empty: the screen
};

struct SceneLighting {
  Vector3 direction{0.3f, -1, 0.5f};  // where the light travels
  Color color = Color::white();
  float intensity = 1;
  Color ambient{0.35f, 0.37f, 0.42f, 1};
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Whether the backend reads the vertices of the meshes it is handed.
  virtual bool drawsVertices() const { return true; }
  virtual void beginFrame(int screenWidth, int screenHeight) = 0;
  // `items` hold the opaque surfaces first, then the transparent ones from far to near.
  virtual void drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting& light) = 0;
  virtual void drawOverlay(const DrawList2D& list, int screenWidth, int screenHeight) = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
