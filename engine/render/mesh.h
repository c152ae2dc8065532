#pragma once
// A triangle mesh kept on the CPU side; the backend uploads it whenever its version changes.
// Submesh i is drawn with material i of its renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/draw2d.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  explicit Mesh(std::string name = "") : name_(std::move(name)) {}

  // The primitives, each centred on its origin with unit-sized extents:
  // plane: 10 × 10 on x–z facing up; quad: 1 × 1 on x–y facing −z (towards a camera
  // that looks along +z); cube: 1 on every side; sphere: diameter 1; cylinder and
  // capsule: diameter 1, height 2, along y.
  static MeshPtr plane(int subdivisions = 10);
  static MeshPtr quad();
  static MeshPtr cube();
  static MeshPtr sphere(int segments = 16, int rings = 12);
  static MeshPtr cylinder(int segments = 16);
  static MeshPtr capsule(int segments = 16, int capRings = 4);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // one per vertex, or empty (then recalculated on upload)
  std::vector<Vector2> uvs;      // one per vertex, or empty
  std::vector<Color> colors;     // one per vertex, or empty (white)
  // Index lists of three per triangle, one list per submesh.
  std::vector<std::vector<uint32_t>> submeshes;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int submeshCount() const { return static_cast<int>(submeshes.size()); }
  size_t triangleCount() const;
  // Smooth normals from the triangles.
  void recalculateNormals();
  // Adds another mesh's triangles to submesh `submesh` (made if missing), placed by
  // `placement` and with its uvs squeezed into `uvRect` (x, y, width, height in 0..1).
  // Returns the index of the first vertex added.
  uint32_t appendPart(const Mesh& part, int submesh, const Matrix4& placement, const Rect2D& uvRect = {0, 0, 1, 1});
  // Drops indices that point past the vertices, so bad data never reaches the GPU.
  void dropInvalidIndices();
  void clear();

  // Call after any change so that the backend uploads again.
  void touch() { ++version_; }
  uint64_t version() const { return version_; }

  Vector3 boundsMin() const;
  Vector3 boundsMax() const;

 private:
  std::string name_;
  uint64_t version_ = 1;
};

}  // namespace engine
