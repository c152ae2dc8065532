#pragma once
// Draws the 2D overlay over the screen in list order, batching runs of quads that share
// a texture and a clip rectangle.
#include <memory>
#include <vector>

#include "engine/render/draw2d.h"

namespace engine {

class GlProgram;
class GlResources;

class GlOverlay {
 public:
  GlOverlay();
  ~GlOverlay();
  void draw(const DrawList2D& list, int screenWidth, int screenHeight, GlResources& resources);

 private:
  void flush(int count);

  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<float> vertices_;
};

}  // namespace engine
