#pragma once
// A goal net: a sheet of `columns` × `rows` cells, `width` × `height` on its object's
// x–y plane, held on all four edges, that sags under gravity and gives way to spheres
// (the ball) pushing into it. The motion is faded on and off; faded off, the net is still.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class ClothNet : public Renderer {
 public:
  ClothNet(float width = 7.32f, float height = 2.44f, int columns = 24, int rows = 8);

  float fadeSeconds = 0.5f;
  float damping = 0.02f;
  Vector3 gravity{0, -9.81f, 0};
  int iterations = 4;

  // Fades the motion on or off over `fadeSeconds`.
  void activate() { target_ = 1; }
  void deactivate() { target_ = 0; }
  // At once, without a fade.
  void setActiveImmediately(bool on);
  float weight() const { return weight_; }
  bool simulating() const { return weight_ > 0; }

  void addCollider(Transform& sphere, float radius) { colliders_.push_back({&sphere, radius}); }
  // How far point (column, row) has moved from its rest place, as drawn.
  Vector3 displacement(int column, int row) const;

  void advance(float dt) override;
  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;

 private:
  struct Collider {
    Ref<Transform> sphere;
    float radius;
  };
  int index(int c, int r) const { return r * (columns_ + 1) + c; }
  bool pinned(int c, int r) const { return c == 0 || r == 0 || c == columns_ || r == rows_; }
  void simulate(float dt);
  void satisfyConstraints();

  int columns_, rows_;
  float cellWidth_, cellHeight_;
  std::vector<Vector3> rest_, position_, previous_;
  std::vector<Collider> colliders_;
  float weight_ = 0, target_ = 0, accumulator_ = 0;
  MeshPtr mesh_;
};

}  // namespace engine
