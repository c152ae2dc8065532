#pragma once
// A 4×4 matrix, column-major (m[column][row]) as OpenGL takes it, acting on column vectors.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 identity() { return {}; }
  static Matrix4 translation(Vector3 t);
  static Matrix4 rotation(Quaternion q);
  static Matrix4 scaling(Vector3 s);
  static Matrix4 trs(Vector3 t, Quaternion r, Vector3 s);
  // Left-handed perspective: camera looks along +z; depth maps to -1..1.
  static Matrix4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Matrix4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

  float& at(int row, int col) { return m[col][row]; }
  float at(int row, int col) const { return m[col][row]; }

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 multiplyPoint(Vector3 p) const;     // with the perspective divide
  Vector3 multiplyPoint3x4(Vector3 p) const;  // affine only
  Vector3 multiplyVector(Vector3 v) const;
  Matrix4 inverse() const;
  const float* data() const { return &m[0][0]; }
};

}  // namespace engine
