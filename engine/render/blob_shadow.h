#pragma once
// A soft dark disc on the ground under its object, fainter the higher the object is:
// the cheap shadow of balls and figures.
#include "engine/render/renderer.h"

namespace engine {

class BlobShadow : public Renderer {
 public:
  BlobShadow();

  float radius = 0.35f;
  float groundHeight = 0;
  float opacity = 0.45f;
  float fadeHeight = 4;  // no shadow at this height above the ground and higher

  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;

 private:
  MeshPtr disc_;
};

}  // namespace engine
