/*
 * Keeps a renderer's materials and hands its surfaces to the render system. materials_ and owned_
 * run in parallel: owned_[i] tells whether slot i holds a private copy, so the two must change
 * size together.
 */
#include "engine/render/renderer.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Material& Renderer::material(int i) {
  if (i < 0 || i >= materialCount()) {
    log::warning("renderer of " + gameObject().name() + " has no material " + std::to_string(i));
    return spare_;
  }
  // Copies on the first call only; later calls return the same copy. An empty slot gets a new
  // default material, which makes its submesh drawable.
  if (!owned_[i] || !materials_[i]) {
    materials_[i] = materials_[i] ? materials_[i]->clone() : std::make_shared<Material>();
    owned_[i] = true;
  }
  return *materials_[i];
}

MaterialPtr Renderer::sharedMaterial(int i) const { return i >= 0 && i < materialCount() ? materials_[i] : nullptr; }

void Renderer::setSharedMaterial(int i, MaterialPtr material) {
  if (i < 0) return;
  if (i >= materialCount()) {
    materials_.resize(i + 1);
    owned_.resize(i + 1, false);
  }
  materials_[i] = std::move(material);
  // Marks the slot as shared again, so the next material(i) copies instead of changing the
  // caller's material.
  owned_[i] = false;
}

void Renderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::onEnable() { world().system<RenderSystem>().add(*this); }

void Renderer::onDisable() {
  if (auto* rs = world().findSystem<RenderSystem>()) rs->remove(*this);
}

void Renderer::collectMesh(const MeshPtr& mesh, const Matrix4& model, const ViewContext& view,
                           std::vector<DrawItem>& out) const {
  if (!mesh) return;
  Vector3 centre = model.multiplyPoint3x4(Vector3::zero());
  // Depth along the view direction, not straight-line distance: a centre 3 to the side and 4 ahead
  // gives 4, not 5.
  float distance = Vector3::dot(centre - view.cameraPosition, view.cameraForward);
  // Submeshes without a material, and materials without a submesh, are left out.
  int n = std::min(mesh->submeshCount(), materialCount());
  for (int i = 0; i < n; ++i)
    if (materials_[i]) out.push_back({mesh, i, model, materials_[i].get(), distance});
}

}  // namespace engine
