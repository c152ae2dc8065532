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
      if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
      // Clockwise triangles face the viewer in this left-handed frame.
      Vector3 n = Vector3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (auto& n : normals) n = n.normalized();
  touch();
}

void Mesh::appendAsSubmesh(const Mesh& other, Vector3 offset, Vector3 scale) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  bool hadColors = !colors.empty();
  for (size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(Vector3::scale(other.vertices[i], scale) + offset);
    normals.push_back(i < other.normals.size() ? other.normals[i] : Vector3::up());
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{0, 0});
    if (hadColors || !other.colors.empty())
      colors.push_back(i < other.colors.size() ? other.colors[i] : Color::white());
  }
  std::vector<uint32_t> indices;
  for (auto& s : other.submeshes)
    for (uint32_t idx : s) indices.push_back(base + idx);
  submeshes.push_back(std::move(indices));
  touch();
}

void Mesh::dropInvalidIndices() {
  auto n = static_cast<uint32_t>(vertices.size());
  for (auto& s : submeshes) {
    std::vector<uint32_t> kept;
    kept.reserve(s.size());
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
  for (auto& s : submeshes) s.clear();
  touch();
}

Vector3 Mesh::boundsMin() const {
  if (vertices.empty()) return Vector3::zero();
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
