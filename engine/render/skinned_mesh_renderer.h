#pragma once
// A mesh whose vertices each ride on one bone: vertex i is given in the local space of
// bone `vertexBones[i]` and follows it rigidly. Lets a figure of primitive parts, posed
// through its bones, be one renderer with one material per submesh.
#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<Ref<Transform>> bones;
  std::vector<int> vertexBones;  // per vertex of `mesh`: an index into `bones`

  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;
  // The posed mesh in world space, as the last frame drew it. A view that reads no vertices
  // (headless) leaves the posing to this call, from the bones as they stand.
  const MeshPtr& posedMesh();

 private:
  // The posed mesh's name, uvs, colours and submeshes, all but the vertices.
  void shape();
  void pose();
  // Changes whenever a transform on the way from a bone or the renderer up to its root
  // changes, or the mesh does.
  uint64_t poseStamp() const;

  uint64_t posedStamp_ = 0;
  bool posedOnce_ = false;
  bool stale_ = true;  // the bones moved since the vertices were last posed
  MeshPtr posed_ = std::make_shared<Mesh>();
  std::vector<Matrix4> boneMatrices_;
};

}  // namespace engine
