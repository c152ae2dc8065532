#pragma once
// The ghost ball, tagged "GhostBall": a second body that follows the real ball every physics
// step, for the goal line and the out-of-play volumes to meet instead of the real ball, which
// passes through them. Its way from one step to the next is swept, so that a fast shot meets
// the first of them on its way, on the face it comes through, rather than jumping past it or
// landing deep inside it.
#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Transform;
}

class Pelota;

class PelotaFantasma : public engine::Behaviour {
 public:
  static constexpr const char* kTag = "GhostBall";
  // How far into a face the swept ghost is put, so that it touches it.
  static constexpr float kPiel = 0.002f;
  // Seconds after which an out-of-play ball ends the play.
  static constexpr float kFinFuera = 1;

  engine::Ref<Pelota> pelota;        // scene: the match ball
  engine::Ref<engine::Transform> t;  // the ball followed
  engine::Ref<engine::Transform> myT;

  void onFirstFrame() override;
  void onFixedStep() override;
  void onContactEnter(const engine::Contact& c) override;

 private:
  float radius() const;
  uint32_t layersMet() const;
};
