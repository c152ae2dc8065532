#pragma once
// Draws a mesh at its object's transform, submesh i with material i.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh(std::move(mesh)) {
    setSharedMaterials(std::move(materials));
  }

  MeshPtr mesh;

  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;
};

}  // namespace engine
