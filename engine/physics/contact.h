#pragma once
// What a contact, a trigger overlap or a ray cast tells game code, and how a force is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class ForceMode {
  Force,           // mass × length / s², acts over the next physics step
  Acceleration,    // length / s², acts over the next physics step whatever the mass
  Impulse,         // mass × length / s, changes momentum at once
  VelocityChange,  // length / s, changes velocity at once whatever the mass
};

struct ContactPoint {
  Vector3 point;
  // Points from the other collider into the receiver.
  Vector3 normal;
  // Negative while the shapes overlap.
  float separation = 0;
};

// One side's view of a contact: `collider` is always the other one.
struct Contact {
  Collider* collider = nullptr;
  Collider* thisCollider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
  GameObject* gameObject = nullptr;
  std::vector<ContactPoint> points;  // empty on exit
  // The other side's velocity minus the receiver's.
  Vector3 relativeVelocity;

  const std::string& tag() const;
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  const std::string& name() const;
};

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;

}  // namespace engine
