/*
 * Simulates particles in world space and rebuilds them as one mesh of quads for each view. An
 * emitted particle takes the object's position and rotation once, so moving the object later does
 * not drag it along. The render system calls advance() once a frame before the views call
 * collect(). Emitting and playing are separate states: playing outlasts emission until the last
 * particle has died.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

ParticleSystem::ParticleSystem() {
  setSharedMaterials({Material::effect("Particles")});
  mesh_->submeshes.emplace_back();
}

void ParticleSystem::onEnable() {
  Renderer::onEnable();
  if (playOnEnable) play();
}

void ParticleSystem::play() {
  playing_ = emitting_ = true;
  // Restarts the emission clock but keeps the particles still alive from an earlier run.
  emittedFor_ = emissionDebt_ = 0;
  emit(burstCount);
}

void ParticleSystem::stop() {
  emitting_ = false;
  playing_ = !particles_.empty();
}

void ParticleSystem::clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

Vector3 ParticleSystem::direction() {
  // Uniform over the spherical cap of half-angle `coneAngle` around the local up axis.
  float cosMax = std::cos(clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
  // Equal steps in the cosine cover equal areas of a sphere, so the cosine is drawn evenly, not
  // the angle. A coneAngle of 90 gives cosines from 1 to 0, the upper half.
  float cosT = lerp(1.0f, cosMax, random_.value());
  float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
  float phi = random_.range(0.0f, 2 * kPi);
  return transform().rotation() * Vector3{sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
}

void ParticleSystem::emit(int count) {
  Vector3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({origin, direction() * startSpeed, 0});
}

void ParticleSystem::advance(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, which frees room under maxParticles and lets
  // newcomers start at age 0.
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (emitting_) {
    emittedFor_ += dt;
    if (emissionRate > 0) {
      // Carries the fraction of a particle between frames: at 10 per second and 0.25 s, 2.5 is
      // owed, 2 are emitted and 0.5 waits, so the next frame emits 3.
      emissionDebt_ += emissionRate * dt;
      int n = static_cast<int>(emissionDebt_);
      emissionDebt_ -= n;
      emit(n);
    }
    if (!loop && emittedFor_ >= duration) emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  Mesh& m = *mesh_;
  m.clear();
  if (particles_.empty()) return;
  // Billboards: the camera's right and up axes.
  Vector3 forward = view.cameraForward;
  Vector3 right = Vector3::cross(Vector3::up(), forward).normalized();
  // A camera looking straight up or down is parallel to the up axis and the cross product has no
  // length, so a fixed right axis is used.
  if (right.sqrMagnitude() < 0.5f) right = Vector3::right();
  Vector3 up = Vector3::cross(forward, right);
  for (const Particle& p : particles_) {
    float t = lifetime > 0 ? clamp01(p.age / lifetime) : 1;
    float half = lerp(startSize, endSize, t) * 0.5f;
    Color c = Color::lerp(startColor, endColor, t);
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (auto k : corners) {
      m.vertices.push_back(p.position + right * (k.x * half) + up * (k.y * half));
      m.normals.push_back(-forward);
      m.uvs.push_back({(k.x + 1) * 0.5f, (k.y + 1) * 0.5f});
      m.colors.push_back(c);
    }
    m.submeshes[0].insert(m.submeshes[0].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The vertices are already in world space, hence the identity matrix.
  collectMesh(mesh_, Matrix4::identity(), view, out);
}

}  // namespace engine
