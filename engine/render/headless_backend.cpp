/*
 * Keeps one frame's record: beginFrame empties it, then each drawView appends a View of copied
 * names and values, so the record holds after a mesh or material changes.
 */
#include "engine/render/headless_backend.h"

namespace engine {

void HeadlessBackend::beginFrame(int screenWidth, int screenHeight) {
  width_ = screenWidth;
  height_ = screenHeight;
  views_.clear();
  overlay_.clear();
}

void HeadlessBackend::drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting&) {
  View v;
  v.target = view.target ? view.target->name() : "";
  v.width = view.width;
  v.height = view.height;
  v.clearColor = view.clearColor;
  v.surfaces.reserve(items.size());
  for (const DrawItem& d : items) {
    // Neither pointer is checked here; Renderer::collectMesh adds an item only when both are set.
    const Material& m = *d.material;
    v.surfaces.push_back({d.mesh->name(), m.name, m.mainTexture ? m.mainTexture->name() : "", m.color, m.textureOffset,
                          d.model.multiplyPoint3x4(Vector3::zero()), m.transparent});
  }
  views_.push_back(std::move(v));
}

void HeadlessBackend::drawOverlay(const DrawList2D& list, int, int) { overlay_ = list.quads(); }

}  // namespace engine
