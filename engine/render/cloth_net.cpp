/*
 * Simulates a hanging sheet as points joined by distance constraints, with velocity implied by the
 * gap between position_ and previous_. advance() fades the weight and spends frame time in fixed
 * steps; each step moves the points in simulate() and then corrects them in satisfyConstraints().
 * collect() blends the result with the rest shape by the weight. All of this happens in the
 * object's local space, and rest_, position_, previous_ and the mesh vertices share one index.
 */
#include "engine/render/cloth_net.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kStep = 1.0f / 60;  // fixed steps keep the sheet stable whatever the frame time
}

ClothNet::ClothNet(float width, float height, int columns, int rows)
    : columns_(std::max(1, columns)), rows_(std::max(1, rows)) {
  cellWidth_ = std::max(width, 0.01f) / columns_;
  cellHeight_ = std::max(height, 0.01f) / rows_;
  mesh_ = std::make_shared<Mesh>("ClothNet");
  mesh_->submeshes.emplace_back();
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c) {
      Vector3 p{c * cellWidth_ - width / 2, r * cellHeight_, 0};
      rest_.push_back(p);
      mesh_->vertices.push_back(p);
      mesh_->normals.push_back(Vector3::back());
      mesh_->uvs.push_back({static_cast<float>(c) / columns_, static_cast<float>(r) / rows_});
    }
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      // Two triangles per cell: a is the bottom-left corner, b the top-left, b + 1 the top-right
      // and d the bottom-right.
      uint32_t a = index(c, r), b = index(c, r + 1), d = index(c + 1, r);
      mesh_->submeshes[0].insert(mesh_->submeshes[0].end(), {a, b, b + 1, a, b + 1, d});
    }
  position_ = previous_ = rest_;
  auto m = Material::make("ClothNet");
  m->doubleSided = true;
  setSharedMaterials({m});
}

void ClothNet::setActiveImmediately(bool on) {
  target_ = weight_ = on ? 1.0f : 0.0f;
  // Equal positions mean no velocity, so the next activation starts from a still sheet.
  if (!on) position_ = previous_ = rest_;
}

Vector3 ClothNet::displacement(int column, int row) const {
  if (column < 0 || row < 0 || column > columns_ || row > rows_) return Vector3::zero();
  int i = index(column, row);
  return (position_[i] - rest_[i]) * weight_;
}

void ClothNet::satisfyConstraints() {
  auto relax = [&](int i, int j, float length) {
    Vector3 d = position_[j] - position_[i];
    float m = d.magnitude();
    if (m < 1e-6f) return;
    // Each end takes half the error: at distance 1.2 with length 1.0, both points move 0.1 towards
    // each other.
    Vector3 push = d * (0.5f * (m - length) / m);
    position_[i] += push;
    position_[j] -= push;
  };
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c) {
      if (c < columns_) relax(index(c, r), index(c + 1, r), cellWidth_);
      if (r < rows_) relax(index(c, r), index(c, r + 1), cellHeight_);
    }
  const Matrix4 toLocal = transform().worldToLocal();
  for (auto& col : colliders_) {
    if (!col.sphere) continue;
    Vector3 centre = toLocal.multiplyPoint3x4(col.sphere->position());
    for (auto& p : position_) {
      Vector3 d = p - centre;
      float m = d.magnitude();
      if (m < col.radius && m > 1e-6f) p = centre + d * (col.radius / m);
    }
  }
  // Pinning comes last, so the edges hold whatever the links and spheres did to them.
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c)
      if (pinned(c, r)) position_[index(c, r)] = rest_[index(c, r)];
}

void ClothNet::simulate(float dt) {
  Vector3 g = transform().inverseTransformDirection(gravity) * (dt * dt);
  for (size_t i = 0; i < position_.size(); ++i) {
    Vector3 p = position_[i];
    // The last step's movement, slightly damped, carries on as velocity; gravity already includes
    // dt squared.
    position_[i] += (p - previous_[i]) * (1 - damping) + g;
    previous_[i] = p;
  }
  for (int k = 0; k < iterations; ++k) satisfyConstraints();
}

void ClothNet::advance(float dt) {
  // Share of the fade covered this frame; a fade time of zero or less completes it at once.
  float rate = fadeSeconds > 0 ? dt / fadeSeconds : 1;
  weight_ = moveTowards(weight_, target_, rate);
  if (weight_ <= 0) {
    accumulator_ = 0;
    position_ = previous_ = rest_;
    return;
  }
  // Caps the backlog after a long frame at about 15 steps, so slow frames cannot pile up ever more
  // work.
  accumulator_ = std::min(accumulator_ + dt, 0.25f);
  while (accumulator_ >= kStep) {
    simulate(kStep);
    accumulator_ -= kStep;
  }
}

void ClothNet::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  for (size_t i = 0; i < rest_.size(); ++i) mesh_->vertices[i] = rest_[i] + (position_[i] - rest_[i]) * weight_;
  mesh_->touch();
  collectMesh(mesh_, transform().localToWorld(), view, out);
}

}  // namespace engine
