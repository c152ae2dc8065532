#pragma once
// Bursts of camera-facing particles: `play` emits a burst (and keeps emitting at
// `emissionRate` for `duration` seconds, or for ever when looping), `stop` ends the
// emission and lets the live particles fade out, `clear` removes them at once.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/random.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  int burstCount = 30;
  float emissionRate = 0;  // particles per second after the burst
  float duration = 1;      // seconds of emission, unless looping
  bool loop = false;
  bool playOnEnable = false;
  float lifetime = 1;
  float startSpeed = 4;
  float startSize = 0.2f, endSize = 0;
  Color startColor = Color::white(), endColor{1, 1, 1, 0};
  Vector3 gravity{0, -9.81f, 0};
  float coneAngle = 180;  // degrees around the object's up axis; 180 is every direction
  int maxParticles = 1000;

  void play();
  void stop();
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnable() override;
  void advance(float dt) override;
  void collect(const ViewContext& view, std::vector<DrawItem>& out) override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age = 0;
  };
  Vector3 direction();

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float emittedFor_ = 0, emissionDebt_ = 0;
  Random random_{0x5a17c1e5};  // its own draws, so effects never shift the game's random sequence
  MeshPtr mesh_ = std::make_shared<Mesh>("Particles");
};

}  // namespace engine
