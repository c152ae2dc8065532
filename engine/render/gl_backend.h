#pragma once
// The OpenGL 3.3 core backend (through libepoxy), using nothing that OpenGL ES 3.0 lacks.
// Needs a current context, which the window makes before the backend is created.
#include <memory>

#include "engine/render/render_backend.h"

namespace engine {

class GlProgram;
class GlResources;
class GlOverlay;

class GlBackend : public RenderBackend {
 public:
  GlBackend();
  ~GlBackend() override;

  void beginFrame(int screenWidth, int screenHeight) override;
  void drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting& light) override;
  void drawOverlay(const DrawList2D& list, int screenWidth, int screenHeight) override;
  void endFrame() override;

 private:
  void bindTarget(const CameraView& view);

  std::unique_ptr<GlResources> resources_;
  std::unique_ptr<GlProgram> surface_;
  std::unique_ptr<GlOverlay> overlay_;
  int screenWidth_ = 1, screenHeight_ = 1;
  int frames_ = 0;
};

}  // namespace engine
