/*
 * Moves a source mesh's vertices with its bones into a separate posed mesh, leaving the source as
 * it was. collect compares a stamp of the mesh and transform versions and rebuilds only when it
 * changes; stale_ marks a pose still to be built.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

void SkinnedMeshRenderer::shape() {
  const Mesh& source = *mesh;
  Mesh& posed = *posed_;
  posed.setName(source.name());
  if (posed.uvs.size() != source.uvs.size() || posed.submeshes.size() != source.submeshes.size() ||
      posed.colors.size() != source.colors.size()) {
    posed.uvs = source.uvs;
    posed.colors = source.colors;
    posed.submeshes = source.submeshes;
  }
}

void SkinnedMeshRenderer::pose() {
  shape();
  const Mesh& source = *mesh;
  Mesh& posed = *posed_;
  Matrix4 own = transform().localToWorld();
  boneMatrices_.resize(bones.size());
  // A bone that is gone falls back to the renderer's own transform, as does a vertex below with no
  // valid bone index.
  for (size_t b = 0; b < bones.size(); ++b) boneMatrices_[b] = bones[b] ? bones[b]->localToWorld() : own;
  size_t n = source.vertices.size();
  posed.vertices.resize(n);
  posed.normals.resize(n);
  bool hasNormals = source.normals.size() == n;
  for (size_t i = 0; i < n; ++i) {
    int b = i < vertexBones.size() ? vertexBones[i] : -1;
    const Matrix4& m = b >= 0 && b < static_cast<int>(boneMatrices_.size()) ? boneMatrices_[b] : own;
    // The result is in world space, bone by bone, with one bone per vertex.
    posed.vertices[i] = m.multiplyPoint3x4(source.vertices[i]);
    posed.normals[i] = hasNormals ? m.multiplyVector(source.normals[i]).normalized() : Vector3::up();
  }
  posed.touch();
  stale_ = false;
}

uint64_t SkinnedMeshRenderer::poseStamp() const {
  uint64_t stamp = mesh->version();
  auto chain = [&stamp](const Transform* t) {
    // Walks up to the root so that a moved parent counts too. Multiplying at each step makes the
    // order matter, and the + 1 lets a version of 0 still change the stamp.
    for (; t; t = t->parent()) stamp = stamp * 1000003u + t->version() + 1;
    stamp = stamp * 1000003u + 7;  // the chain's end, so a bone gone changes the stamp
  };
  chain(&transform());
  for (const Ref<Transform>& b : bones) chain(b.get());
  return stamp;
}

const MeshPtr& SkinnedMeshRenderer::posedMesh() {
  if (stale_ && mesh) pose();
  return posed_;
}

void SkinnedMeshRenderer::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  if (!mesh) return;
  const uint64_t stamp = poseStamp();
  if (!posedOnce_ || stamp != posedStamp_) {
    stale_ = true;
    posedStamp_ = stamp;
    posedOnce_ = true;
  }
  if (stale_) {
    // Without a need for vertices only the submeshes are brought up to date, enough to list the
    // surfaces. stale_ stays true, so posedMesh() can still build the pose when asked.
    if (view.vertices)
      pose();
    else
      shape();
  }
  // The vertices are already in the world, so any other matrix would move them twice.
  collectMesh(posed_, Matrix4::identity(), view, out);
}

}  // namespace engine
