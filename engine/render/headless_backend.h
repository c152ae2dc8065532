#pragma once
// The backend of runs without a window: it draws nothing and keeps a record of the last
// frame (views, surfaces and overlay quads), so tests can check what would be on screen.
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class HeadlessBackend : public RenderBackend {
 public:
  struct Surface {
    std::string mesh;
    std::string material;
    std::string texture;
    Color color;
    Vector2 textureOffset;
    Vector3 position;  // of the model's origin, in the world
    bool transparent = false;
  };
  struct View {
    std::string target;  // the render target's name, or empty for the screen
    int width = 0, height = 0;
    Color clearColor;
    std::vector<Surface> surfaces;
  };

  bool drawsVertices() const override { return false; }
  void beginFrame(int screenWidth, int screenHeight) override;
  void drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting& light) override;
  void drawOverlay(const DrawList2D& list, int screenWidth, int screenHeight) override;
  void endFrame() override { ++frames_; }

  int frames() const { return frames_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  const std::vector<View>& views() const { return views_; }
  const std::vector<Quad2D>& overlay() const { return overlay_; }

 private:
  int frames_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<View> views_;
  std::vector<Quad2D> overlay_;
};

}  // namespace engine
