// The primitive meshes: sizes, outward faces and sound indices.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/mesh.h"

namespace {

using namespace engine;

struct PrimitiveCase {
  const char* name;
  // A function and not a mesh, so each mesh is built inside its own test run and not while the
  // cases are registered.
  std::function<MeshPtr()> make;
  Vector3 extent;  // full size on each axis
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasItsSizeAndEveryTriangleFacesOutwardFromTheCentre) {
  MeshPtr m = GetParam().make();
  ASSERT_EQ(m->submeshCount(), 1);
  ASSERT_GT(m->triangleCount(), 0u);
  Vector3 size = m->boundsMax() - m->boundsMin();
  EXPECT_NEAR(size.x, GetParam().extent.x, 1e-3f);
  EXPECT_NEAR(size.y, GetParam().extent.y, 1e-3f);
  EXPECT_NEAR(size.z, GetParam().extent.z, 1e-3f);
  // Both must hold one entry per vertex; the loop below reads the normals with vertex indices.
  ASSERT_EQ(m->normals.size(), m->vertices.size());
  ASSERT_EQ(m->uvs.size(), m->vertices.size());
  const auto& idx = m->submeshes[0];
  // A plane or quad passes through its own centre, so the outward test would give a dot product of
  // 0, not a positive one; only the solid shapes take it.
  bool flat = GetParam().extent.y == 0 || GetParam().extent.z == 0;
  for (size_t i = 0; i < idx.size(); i += 3) {
    ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), m->vertices.size());
    Vector3 a = m->vertices[idx[i]], b = m->vertices[idx[i + 1]], c = m->vertices[idx[i + 2]];
    // The order of the three corners sets this vector's sign: swapping two of them would flip it
    // against the normals.
    Vector3 face = Vector3::cross(b - a, c - a);
    if (face.sqrMagnitude() < 1e-12f) continue;  // the sliver at a pole
    Vector3 normal = m->normals[idx[i]] + m->normals[idx[i + 1]] + m->normals[idx[i + 2]];
    EXPECT_GT(Vector3::dot(face, normal), 0) << "triangle " << i / 3 << " winds against its normals";
    if (!flat) {
      EXPECT_GT(Vector3::dot(face, (a + b + c) / 3), 0) << "triangle " << i / 3 << " faces inwards";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"plane", [] { return Mesh::plane(); }, {10, 0, 10}},
                                           PrimitiveCase{"quad", [] { return Mesh::quad(); }, {1, 1, 0}},
                                           PrimitiveCase{"cube", [] { return Mesh::cube(); }, {1, 1, 1}},
                                           PrimitiveCase{"sphere", [] { return Mesh::sphere(); }, {1, 1, 1}},
                                           PrimitiveCase{"cylinder", [] { return Mesh::cylinder(); }, {1, 2, 1}},
                                           PrimitiveCase{"capsule", [] { return Mesh::capsule(); }, {1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, QuadFacesACameraThatLooksAlongForward) {
  MeshPtr q = Mesh::quad();
  for (auto n : q->normals) EXPECT_EQ(n, Vector3::back());
}

TEST(Mesh, AppendedPartsArePlacedAndSqueezedIntoTheirUvRect) {
  Mesh body("Body");
  body.appendPart(*Mesh::cube(), 1, Matrix4::translation({0, 1, 0}));
  // Scale applies before the move: the sphere's radius of 0.5 becomes 1 on x and stays 0.5 on y,
  // so its top ends at 2 + 0.5 = 2.5. The last argument is the quarter of UV space its coordinates
  // are squeezed into.
  uint32_t first = body.appendPart(*Mesh::sphere(), 1, Matrix4::trs({0, 2, 0}, Quaternion::identity(), {2, 1, 2}),
                                   {0.5f, 0.5f, 0.5f, 0.5f});
  ASSERT_EQ(body.submeshCount(), 2);  // submesh 0 made empty
  EXPECT_TRUE(body.submeshes[0].empty());
  EXPECT_EQ(first, 24u);  // after the cube's 24 vertices
  // The cube's 12 triangles fill entries 0 to 35, so entry 36 is the sphere's first index, moved
  // up by the 24 vertices already there.
  EXPECT_EQ(body.submeshes[1][36], 24u);
  EXPECT_NEAR(body.boundsMax().y, 2.5f, 1e-4f);
  EXPECT_NEAR(body.boundsMax().x, 1, 1e-4f);
  for (size_t i = first; i < body.uvs.size(); ++i) {
    EXPECT_GE(body.uvs[i].x, 0.5f);
    EXPECT_GE(body.uvs[i].y, 0.5f);
  }
  // A normal of the flattened sphere's side stays unit length and outward.
  for (size_t i = first; i < body.vertices.size(); ++i) {
    EXPECT_NEAR(body.normals[i].magnitude(), 1, 1e-4f);
    EXPECT_GE(Vector3::dot(body.normals[i], body.vertices[i] - Vector3{0, 2, 0}), -1e-4f);
  }
}

TEST(Mesh, InvalidIndicesAreDroppedWholeTriangleAtATime) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  // Only three vertices exist, so the 7 spoils the whole second triangle, and the trailing 2, 1
  // make no triangle at all.
  m.submeshes = {{0, 1, 2, 0, 1, 7, 2, 1}};
  m.dropInvalidIndices();
  EXPECT_EQ(m.submeshes[0], (std::vector<uint32_t>{0, 1, 2}));
}

TEST(Mesh, RecalculatedNormalsOfAQuadPointTowardsItsViewer) {
  MeshPtr q = Mesh::quad();
  // With the old normals gone, the result can come only from the winding of the triangles.
  q->normals.clear();
  uint64_t before = q->version();
  q->recalculateNormals();
  EXPECT_GT(q->version(), before);
  for (auto n : q->normals) EXPECT_NEAR(n.z, -1, 1e-5f);
}

}  // namespace
