#pragma once
// A ribbon that follows its object: a point is dropped whenever the object has moved far
// enough, and each point fades and thins over `time` seconds. The ribbon faces the camera.
#include <deque>

#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  TrailRenderer();

  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.1f, endWidth = 0;
  Color startColor = Color::white(), endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void clear();
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 position(int i) const { return points_.at(i).position; }

  void advance(float dt) override;
  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;

 private:
  struct Point {
    Vector3 position;
    float age = 0;
  };
  std::deque<Point> points_;
  MeshPtr mesh_ = std::make_shared<Mesh>("Trail");
};

}  // namespace engine
