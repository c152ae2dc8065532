// The built-in primitive meshes. Triangles wind clockwise seen from outside (left-handed).
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

// Holds references into the mesh, so the mesh must outlive it, and its list of submeshes must not
// grow meanwhile, or `indices` could dangle.
struct Builder {
  Mesh& mesh;
  std::vector<uint32_t>& indices;

  // Adds to the three arrays together so they stay equally long, and returns the new vertex's
  // index for use in triangles.
  uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
  }
  // Corners in clockwise order seen from the front.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

// Makes the one submesh up front, because the callers bind their Builder to submeshes[0].
MeshPtr start(const char* name) {
  auto m = std::make_shared<Mesh>(name);
  m->submeshes.emplace_back();
  return m;
}

// A surface of revolution around y: each ring is (radius, height, y of its normal).
void lathe(Builder& b, int segments, const std::vector<Vector3>& rings) {
  // Indices count from here, so a lathe can follow other parts in the same mesh.
  uint32_t first = static_cast<uint32_t>(b.mesh.vertices.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    float radius = rings[r].x, y = rings[r].y, ny = rings[r].z;
    // The normal has unit length, so an ny of 0.6 leaves 0.8 for the horizontal part. The max
    // stops rounding from putting a negative number under the root.
    float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
    // Runs one past the last segment: the closing vertex repeats the first position with u = 1
    // instead of 0, so the texture doesn't run backwards across the last quad.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      Vector3 dir{std::sin(a), 0, std::cos(a)};
      b.vertex({dir.x * radius, y, dir.z * radius}, Vector3{dir.x * nr, ny, dir.z * nr}.normalized(),
               {static_cast<float>(s) / segments, static_cast<float>(r) / (rings.size() - 1)});
    }
  }
  // 16 segments give 17 vertices per ring, so c below is the vertex at the same angle as a, one
  // ring on.
  uint32_t stride = segments + 1;
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = first + r * stride + s, c = a + stride;
      // Faces outward only when the rings go from bottom to top; a profile listed downwards would
      // turn the surface inside out.
      b.quad(a, a + 1, c + 1, c);
    }
}

// Brings its own rim vertices, because the flat cap normal differs from the side's outward normals
// and sharing them would smooth away the edge.
void disc(Builder& b, int segments, float y, float radius, bool up) {
  Vector3 n = up ? Vector3::up() : Vector3::down();
  uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * s / segments;
    b.vertex({std::sin(a) * radius, y, std::cos(a) * radius}, n,
             {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
  }
  // Growing angles run clockwise seen from above, so the downward disc swaps the last two corners
  // to face down.
  for (int s = 0; s < segments; ++s) {
    uint32_t p = centre + 1 + s;
    if (up)
      b.indices.insert(b.indices.end(), {centre, p, p + 1});
    else
      b.indices.insert(b.indices.end(), {centre, p + 1, p});
  }
}

}  // namespace

MeshPtr Mesh::plane(int subdivisions) {
  // At least one cell, since the count divides the coordinates below.
  subdivisions = std::max(1, subdivisions);
  auto m = start("Plane");
  Builder b{*m, m->submeshes[0]};
  int n = subdivisions;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      float u = static_cast<float>(x) / n, v = static_cast<float>(z) / n;
      b.vertex({(u - 0.5f) * 10, 0, (v - 0.5f) * 10}, Vector3::up(), {u, v});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // Each row has n + 1 vertices: for n = 10, x = 2 and z = 3, a is 3 * 11 + 2 = 35 and c, the
      // next row along z, is 46.
      uint32_t a = z * (n + 1) + x, c = a + n + 1;
      b.quad(a, c, c + 1, a + 1);
    }
  return m;
}

MeshPtr Mesh::quad() {
  auto m = start("Quad");
  Builder b{*m, m->submeshes[0]};
  Vector3 n = Vector3::back();
  uint32_t a = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0});
  uint32_t c = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
  uint32_t d = b.vertex({0.5f, 0.5f, 0}, n, {1, 1});
  uint32_t e = b.vertex({0.5f, -0.5f, 0}, n, {1, 0});
  b.quad(a, c, d, e);
  return m;
}

MeshPtr Mesh::cube() {
  auto m = start("Cube");
  Builder b{*m, m->submeshes[0]};
  // Each face: its normal and two axes (right, up) seen from outside.
  const Vector3 faces[6][3] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  // Every face has four vertices of its own, 24 in all, so normals stay flat and each face shows
  // the whole texture. For the first face, c is (0, 0, -0.5) and a is (-0.5, -0.5, -0.5).
  for (auto& f : faces) {
    Vector3 n = f[0], r = f[1], u = f[2];
    Vector3 c = n * 0.5f;
    uint32_t a = b.vertex(c - r * 0.5f - u * 0.5f, n, {0, 0});
    uint32_t bb = b.vertex(c - r * 0.5f + u * 0.5f, n, {0, 1});
    uint32_t cc = b.vertex(c + r * 0.5f + u * 0.5f, n, {1, 1});
    uint32_t d = b.vertex(c + r * 0.5f - u * 0.5f, n, {1, 0});
    b.quad(a, bb, cc, d);
  }
  return m;
}

MeshPtr Mesh::sphere(int segments, int rings) {
  segments = std::max(3, segments);
  // Two rings of quads are the fewest that put an equator between the poles.
  rings = std::max(2, rings);
  auto m = start("Sphere");
  Builder b{*m, m->submeshes[0]};
  std::vector<Vector3> profile;
  for (int r = 0; r <= rings; ++r) {
    float phi = kPi * r / rings;  // 0 at the bottom
    // Starts at -1 so that the profile climbs, as lathe needs. With 12 rings, r = 6 is the
    // equator: radius 0.5, height 0, normal level.
    float ny = -std::cos(phi);
    profile.push_back({std::sin(phi) * 0.5f, ny * 0.5f, ny});
  }
  lathe(b, segments, profile);
  return m;
}

MeshPtr Mesh::cylinder(int segments) {
  segments = std::max(3, segments);
  auto m = start("Cylinder");
  Builder b{*m, m->submeshes[0]};
  // A normal y of 0 in both rings makes the side's normals point straight out.
  lathe(b, segments, {{0.5f, -1, 0}, {0.5f, 1, 0}});
  disc(b, segments, 1, 0.5f, true);
  disc(b, segments, -1, 0.5f, false);
  return m;
}

MeshPtr Mesh::capsule(int segments, int capRings) {
  segments = std::max(3, segments);
  capRings = std::max(1, capRings);
  auto m = start("Capsule");
  Builder b{*m, m->submeshes[0]};
  std::vector<Vector3> profile;
  for (int r = 0; r <= capRings; ++r) {  // bottom cap, from the pole to the equator
    float phi = 0.5f * kPi * r / capRings;
    profile.push_back({std::sin(phi) * 0.5f, -0.5f - std::cos(phi) * 0.5f, -std::cos(phi)});
  }
  // The equator is listed twice, at heights -0.5 and 0.5 with the same radius and level normals;
  // the quads lathe puts between those two rings are the straight wall.
  for (int r = 0; r <= capRings; ++r) {  // top cap, from the equator to the pole
    float phi = 0.5f * kPi * r / capRings;
    profile.push_back({std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f, std::sin(phi)});
  }
  lathe(b, segments, profile);
  return m;
}

}  // namespace engine
