#pragma once
// The base of every component that draws: it holds the materials and joins the render
// system while it is enabled on an active object.
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_backend.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// What a renderer knows of the view it is drawn into.
struct ViewContext {
  const Camera* camera = nullptr;
  Vector3 cameraPosition;
  Vector3 cameraForward;
  // False when the backend only records which surfaces are drawn (headless): a renderer may
  // then leave vertices it would build for the view unbuilt.
  bool vertices = true;
};

class Renderer : public Component {
 public:
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // This renderer's own material i: a shared one is copied on first use, so that a change
  // here leaves other renderers alone. Out of range: a spare material that is never drawn.
  Material& material(int i = 0);
  // The material as shared with other renderers; changing it changes them all.
  MaterialPtr sharedMaterial(int i = 0) const;
  void setSharedMaterial(int i, MaterialPtr material);
  void setSharedMaterials(std::vector<MaterialPtr> materials);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }

  void onEnable() override;
  void onDisable() override;

  // Called by the render system once per frame before drawing, with the frame time.
  virtual void advance(float dt) { (void)dt; }
  // Adds this renderer's surfaces for one view.
  virtual void collect(const ViewContext& view, std::vector<DrawItem>& out) = 0;

 protected:
  // Adds one item per submesh that has a material.
  void collectMesh(const MeshPtr& mesh, const Matrix4& model, const ViewContext& view,
                   std::vector<DrawItem>& out) const;

 private:
  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;
  Material spare_;
};

}  // namespace engine
