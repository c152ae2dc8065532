#pragma once
// Turns the touching pairs Bullet found in a step into enter, stay and exit calls on both
// sides' behaviours: those of the collider's object and of its body's object.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/object.h"

class btDispatcher;

namespace engine {

class ContactTracker {
 public:
  enum class Phase { Enter, Stay, Exit };

  // Reads the step's contacts from the dispatcher and calls the receivers.
  void update(btDispatcher& dispatcher, const LayerMatrix& layers);
  // Drops every pair of a collider that leaves or changes kind, without calls.
  void forget(const Collider& collider);

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // collider ids, the smaller first
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    bool seen = false;
  };
  struct Event {
    Phase phase;
    Ref<Collider> a, b;
    bool trigger;
    std::vector<ContactPoint> pointsOnA;  // normals into a
  };

  void collect(btDispatcher& dispatcher, const LayerMatrix& layers, std::map<Key, Event>& touches);
  static void deliver(const Event& event);

  std::map<Key, Pair> pairs_;
};

}  // namespace engine
