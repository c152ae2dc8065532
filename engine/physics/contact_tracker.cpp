/*
 * Works out which colliders touch after a step and reports what changed since the previous one.
 * Contact points are gathered into one entry per collider pair, compared with the remembered
 * pairs, and turned into a list of events. Delivery starts only once the remembered pairs are up
 * to date, because receivers may switch off, destroy or alter colliders while they are being
 * called. For that reason events hold Refs, and both colliders are checked again before each call.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// Bullet keeps points until they drift a couple of centimetres apart; only closer ones touch.
constexpr btScalar kTouchDistance = 0.005f;

// As the step began, so that a contact tells the speed of the impact, not of the bounce.
Vector3 velocityOf(const Collider& c) {
  return c.attachedRigidbody() ? c.attachedRigidbody()->velocityAtStepStart() : Vector3{};
}

// The behaviours that hear about a collider: on its object, then on its body's object.
std::vector<Ref<Behaviour>> receiversOf(const Collider& c) {
  // Returns a snapshot of Refs, so a callback that adds or removes components cannot disturb the
  // loop over it.
  std::vector<Ref<Behaviour>> out;
  for (Behaviour* b : c.gameObject().getComponents<Behaviour>()) out.emplace_back(b);
  // Without the object comparison, a collider sitting on its body's own object would have its
  // behaviours called twice.
  if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    for (Behaviour* b : body->gameObject().getComponents<Behaviour>()) out.emplace_back(b);
  return out;
}

// Each call goes ahead only while both colliders still take part: an earlier receiver may
// have switched one off or destroyed it.
bool live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

template <class F>
void callReceivers(const Ref<Collider>& self, const Ref<Collider>& other, F&& call) {
  for (const Ref<Behaviour>& b : receiversOf(*self))
    if (live(self) && live(other) && b && b->isActiveAndEnabled()) call(*b);
}

using Phase = ContactTracker::Phase;

void tellSide(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger, Phase phase,
              const std::vector<ContactPoint>& points) {
  // The colliders are dereferenced below, and the other side's receivers may already have
  // destroyed one.
  if (!live(self) || !live(other)) return;
  if (trigger) {
    callReceivers(self, other, [&](Behaviour& b) {
      if (phase == Phase::Enter)
        b.onTriggerEnter(*other);
      else if (phase == Phase::Stay)
        b.onTriggerStay(*other);
      else
        b.onTriggerExit(*other);
    });
    return;
  }
  Contact contact;
  contact.collider = other.get();
  contact.thisCollider = self.get();
  contact.rigidbody = other->attachedRigidbody();
  contact.gameObject = &other->gameObject();
  contact.points = points;
  // The sign follows the receiver: if the other falls at (0, -5, 0) onto a still collider, this
  // side reads (0, -5, 0) and the faller reads (0, 5, 0).
  contact.relativeVelocity = velocityOf(*other) - velocityOf(*self);
  callReceivers(self, other, [&](Behaviour& b) {
    if (phase == Phase::Enter)
      b.onContactEnter(contact);
    else if (phase == Phase::Stay)
      b.onContactStay(contact);
    else
      b.onContactExit(contact);
  });
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher, const LayerMatrix& layers, std::map<Key, Event>& touches) {
  for (int m = 0, n = dispatcher.getNumManifolds(); m < n; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* a = PhysicsWorld::colliderOf(*manifold->getBody0(), pt.m_index0);
      Collider* b = PhysicsWorld::colliderOf(*manifold->getBody1(), pt.m_index1);
      // colliderOf gives null when the part index does not single out one of a body's several
      // solids.
      if (!a || !b || a == b) continue;
      if (!layers.collide(PhysicsWorld::layerOf(*a), PhysicsWorld::layerOf(*b))) continue;
      // Bullet's normal points from body 1 into body 0.
      Vector3 normal = fromBullet(pt.m_normalWorldOnB);
      // Bullet may list a pair in either order, so the smaller id goes first to give one key per
      // pair: 7 and 3 become {3, 7}. The normal flips with the swap and so still points into a.
      if (a->id() > b->id()) {
        std::swap(a, b);
        normal = -normal;
      }
      Key key{a->id(), b->id()};
      auto [it, fresh] = touches.try_emplace(key);
      // Only the first point of a pair fills in the event; later ones just append, so a box
      // resting on four corners is one event with four points. The phase is provisional and is set
      // in update.
      if (fresh) it->second = Event{Phase::Stay, a, b, a->isTrigger() || b->isTrigger(), {}};
      Vector3 point = (fromBullet(pt.getPositionWorldOnA()) + fromBullet(pt.getPositionWorldOnB())) * 0.5f;
      it->second.pointsOnA.push_back({point, normal, float(pt.getDistance())});
    }
  }
}

void ContactTracker::update(btDispatcher& dispatcher, const LayerMatrix& layers) {
  std::map<Key, Event> touches;
  collect(dispatcher, layers, touches);

  std::vector<Event> events;
  // Pairs still unmarked after the loop over touches have parted.
  for (auto& [key, pair] : pairs_) pair.seen = false;
  for (auto& [key, touch] : touches) {
    // try_emplace leaves a remembered pair as it is, so a fresh insertion means Enter and anything
    // else Stay.
    auto [it, fresh] = pairs_.try_emplace(key, Pair{touch.a, touch.b, touch.trigger, true});
    it->second.seen = true;
    touch.phase = fresh ? Phase::Enter : Phase::Stay;
    events.push_back(std::move(touch));
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    events.push_back(Event{Phase::Exit, it->second.a, it->second.b, it->second.trigger, {}});
    it = pairs_.erase(it);
  }
  // Must come after the loops over pairs_: a callback that changes a collider can lead to forget,
  // which erases from that map and would invalidate their iterators.
  for (const Event& event : events) deliver(event);
}

void ContactTracker::deliver(const Event& event) {
  // Side b gets its own copy of the points, with the normals turned to point into b.
  std::vector<ContactPoint> pointsOnB = event.pointsOnA;
  for (ContactPoint& p : pointsOnB) p.normal = -p.normal;
  tellSide(event.a, event.b, event.trigger, event.phase, event.pointsOnA);
  tellSide(event.b, event.a, event.trigger, event.phase, pointsOnB);
}

// If the collider is still touching when it returns, the pair counts as new and gets Enter again.
// The id can stand on either side of the key, so the whole map is searched.
void ContactTracker::forget(const Collider& collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == collider.id() || it->first.second == collider.id())
      it = pairs_.erase(it);
    else
      ++it;
  }
}

}  // namespace engine
