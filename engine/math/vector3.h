/*
 * Three-float vector value with the arithmetic, products and interpolation for 3D geometry.
 * Operators and static functions yield new values; the compound assignments change the vector in
 * place and return it. Functions that divide by a length check first for zero or a tiny value and
 * fall back to a fixed result, while the plain division operators leave that check to the caller.
 */
#pragma once
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// x right, y up, z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    // A length of 1e-5 or less gives the zero vector instead of dividing by almost nothing, so a
    // caller can compare with Vector3{} to detect a missing direction. A NaN length fails the test
    // as well and gives zero.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  // Compares exactly, with no tolerance: 0 equals -0, and a vector holding a NaN differs even from
  // itself.
  constexpr bool operator==(const Vector3&) const = default;
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the sign: right × up is forward, up × right is
  // back.
  static Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 lerp(Vector3 a, Vector3 b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
  }
  static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Stepping from zero towards (10, 0, 0) with maxDelta 3 gives (3, 0, 0). Within reach it returns
  // the target itself, so repeated calls end exactly there without overshooting. A negative
  // maxDelta moves away, and the m == 0 test then prevents a division by zero.
  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
  static Vector3 project(Vector3 v, Vector3 onNormal) {
    float sq = dot(onNormal, onNormal);
    return sq < 1e-15f ? Vector3{} : onNormal * (dot(v, onNormal) / sq);
  }
  static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
  // Here the normal must have unit length. (1, -1, 0) off up has dot -1, so 2 × up is added,
  // giving (1, 1, 0).
  static Vector3 reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * dot(dir, normal)); }
  static Vector3 clampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
  }
  // Unsigned angle in degrees.
  static float angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; hence
    // the clamp.
    return std::acos(clamp(dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
  }
  // Angle in degrees, positive when turning from `from` to `to` is clockwise seen along `axis`.
  static float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = angle(from, to);
    // From forward to right about up gives +90, since their cross product is up. For parallel or
    // opposite vectors the cross product vanishes and the angle stays positive.
    return dot(axis, cross(from, to)) < 0.0f ? -a : a;
  }
  static Vector3 min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
  static Vector3 max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
