/*
 * Passes the mesh on with the object's current world matrix, read afresh for each view.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void MeshRenderer::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  collectMesh(mesh, transform().localToWorld(), view, out);
}

}  // namespace engine
