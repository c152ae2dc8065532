/*
 * Keeps a queue of aged positions, oldest first, and builds one mesh from it on each collect.
 * advance ages and expires points, then may add one at the object's position; collect gives each
 * point two vertices, one on either side of the path, and joins neighbours with triangles.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

TrailRenderer::TrailRenderer() {
  setSharedMaterials({Material::effect("Trail")});
  mesh_->submeshes.emplace_back();
}

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::advance(float dt) {
  // Points age by equal steps and join at the back with age 0, so the front is the oldest and
  // expiry need look only there.
  for (auto& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age >= time) points_.pop_front();
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0});
}

void TrailRenderer::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  Mesh& m = *mesh_;
  m.clear();
  size_t n = points_.size();
  if (n < 2) return;
  for (size_t i = 0; i < n; ++i) {
    Vector3 p = points_[i].position;
    // An end point stands in for its own missing neighbour, so the tangent covers one segment
    // there and two elsewhere.
    Vector3 tangent = points_[std::min(i + 1, n - 1)].position - points_[i > 0 ? i - 1 : 0].position;
    Vector3 side = Vector3::cross(tangent, view.cameraPosition - p).normalized();
    float t = time > 0 ? clamp01(points_[i].age / time) : 1;
    float halfWidth = lerp(startWidth, endWidth, t) * 0.5f;
    Color c = Color::lerp(startColor, endColor, t);
    for (float s : {-1.0f, 1.0f}) {
      m.vertices.push_back(p + side * (s * halfWidth));
      m.normals.push_back((view.cameraPosition - p).normalized());
      m.uvs.push_back({t, s < 0 ? 0.0f : 1.0f});
      m.colors.push_back(c);
    }
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1: for i = 1, a is 2 and the triangles are 2,3,5 and
      // 2,5,4.
      uint32_t a = static_cast<uint32_t>(i * 2);
      m.submeshes[0].insert(m.submeshes[0].end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  collectMesh(mesh_, Matrix4::identity(), view, out);
}

}  // namespace engine
