/*
 * Edits and measures a mesh whose vertex arrays run in parallel and whose submeshes index into
 * them. Recalculating normals, appending a part and clearing end in touch(), which raises the
 * version that tells users of the mesh to refresh.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

size_t Mesh::triangleCount() const {
  size_t n = 0;
  for (auto& s : submeshes) n += s.size() / 3;
  return n;
}

void Mesh::recalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (auto& s : submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      // A triangle with a bad index is skipped whole, so nothing is written past the normals.
      if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
      // Clockwise triangles face the viewer in this left-handed frame.
      Vector3 n = Vector3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      // The cross product is as long as twice the triangle's area, so larger triangles weigh more
      // in a shared vertex's normal.
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (auto& n : normals) n = n.normalized();
  touch();
}

uint32_t Mesh::appendPart(const Mesh& part, int submesh, const Matrix4& placement, const Rect2D& uvRect) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  if (submesh < 0) submesh = 0;
  // Asking for submesh 3 of a mesh that has one also makes empty submeshes 1 and 2.
  if (submesh >= submeshCount()) submeshes.resize(submesh + 1);
  // Normals follow the inverse transpose, so that stretched parts still light right.
  Matrix4 inv = placement.inverse();
  auto normal = [&](Vector3 n) {
    return Vector3{inv.at(0, 0) * n.x + inv.at(1, 0) * n.y + inv.at(2, 0) * n.z,
                   inv.at(0, 1) * n.x + inv.at(1, 1) * n.y + inv.at(2, 1) * n.z,
                   inv.at(0, 2) * n.x + inv.at(1, 2) * n.y + inv.at(2, 2) * n.z}
        .normalized();
  };
  bool keepColors = !colors.empty() || !part.colors.empty();
  // Once either side has colours, the vertices already here are filled with white before new ones
  // arrive, which keeps colour i with vertex i.
  if (keepColors) colors.resize(vertices.size(), Color::white());
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    vertices.push_back(placement.multiplyPoint3x4(part.vertices[i]));
    normals.push_back(normal(i < part.normals.size() ? part.normals[i] : Vector3::up()));
    Vector2 uv = i < part.uvs.size() ? part.uvs[i] : Vector2{0, 0};
    // With a uvRect of {0.5, 0, 0.5, 1}, a u of 0.5 lands at 0.5 + 0.5 * 0.5 = 0.75.
    uvs.push_back({uvRect.x + uv.x * uvRect.width, uvRect.y + uv.y * uvRect.height});
    if (keepColors) colors.push_back(i < part.colors.size() ? part.colors[i] : Color::white());
  }
  // All submeshes of the part merge into this one. Their indices shift by base: with 24 vertices
  // here before, the part's index 3 becomes 27.
  auto& target = submeshes[submesh];
  for (auto& s : part.submeshes)
    for (uint32_t idx : s) target.push_back(base + idx);
  touch();
  return base;
}

void Mesh::dropInvalidIndices() {
  auto n = static_cast<uint32_t>(vertices.size());
  for (auto& s : submeshes) {
    std::vector<uint32_t> kept;
    kept.reserve(s.size());
    // The bound also drops one or two indices left over at the end of a list.
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      if (s[i] < n && s[i + 1] < n && s[i + 2] < n) kept.insert(kept.end(), {s[i], s[i + 1], s[i + 2]});
    s = std::move(kept);
  }
}

void Mesh::clear() {
  vertices.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  // The lists are emptied but kept, so the submesh count, and with it the pairing with materials,
  // stays.
  for (auto& s : submeshes) s.clear();
  touch();
}

Vector3 Mesh::boundsMin() const {
  if (vertices.empty()) return Vector3::zero();
  // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
  // lies away from it.
  Vector3 m = vertices.front();
  for (auto& v : vertices) m = Vector3::min(m, v);
  return m;
}

Vector3 Mesh::boundsMax() const {
  if (vertices.empty()) return Vector3::zero();
  Vector3 m = vertices.front();
  for (auto& v : vertices) m = Vector3::max(m, v);
  return m;
}

}  // namespace engine
