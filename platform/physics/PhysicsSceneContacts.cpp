// Contacts of a physics scene: each step's touching pairs compared with the
// last step's, and the trigger and collision hooks delivered to both sides.
#include "platform/physics/PhysicsScene.h"

#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSceneInternal.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using detail::KeyOf;

// Each component, as it stands when the delivery begins, of the collider's
// object and, when different, of its body's object. The components wait on
// a stack shared with the deliveries their hooks set off, so a step's
// deliveries allocate nothing.
template <class F>
void ForEachReceiver(World& world, Collider* self, Rigidbody* selfBody, Collider* other, const char* hook, F&& call) {
  Ref<Collider> otherRef(other);
  GameObject* receivers[2] = {self->gameObject(), nullptr};
  // A collider on its body's own object is listed once, so no component hears the hook twice.
  if (selfBody && selfBody->gameObject() != self->gameObject()) receivers[1] = selfBody->gameObject();
  static thread_local std::vector<Ref<Component>> components;
  for (GameObject* object : receivers) {
    if (!object) continue;
    // Hooks may deliver again and push onto this same vector: a nested call works above end and
    // cuts back to its own base. Indexes are used because such growth can move the elements.
    const size_t base = components.size();
    for (auto& c : object->components()) components.emplace_back(c.get());
    const size_t end = components.size();
    // end was fixed beforehand, so components added by a hook are not called in this pass. Once
    // other is destroyed the loop stops, and the second object is skipped too.
    for (size_t i = base; i < end && otherRef; ++i)
      if (Component* c = components[i].get()) world.Guard(hook, c, [&] { call(c); });
    components.resize(base);
    if (!otherRef) return;
  }
}

}  // namespace

// --- contacts -------------------------------------------------------------------------

void PhysicsScene::ProcessContacts() {
  std::map<PairKey, Pair> current;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* ca = ColliderOf(m->getBody0(), p.m_index0);
      Collider* cb = ColliderOf(m->getBody1(), p.m_index1);
      if (!ca || !cb || !PairAllowed(ca, cb)) continue;
      bool trigger = ca->isTrigger() || cb->isTrigger();
      // Bullet keeps points for shapes that are near but still apart. At a distance of 0.01 a
      // trigger pair is skipped, while a solid pair already counts as touching.
      if (trigger && p.getDistance() > 0) continue;
      // Bullet's order of the two bodies is not tied to the ids. With ids 40 and 12 swap is true
      // and 12 becomes a, to match the key; the points and the normal are turned round below.
      bool swap = ca->GetInstanceID() > cb->GetInstanceID();
      const PairKey key = KeyOf(ca, cb);
      auto it = current.find(key);
      const bool added = it == current.end();
      if (added) {
        if (sparePairs_.empty()) {
          it = current.try_emplace(key).first;
        } else {
          // A node of an earlier step, its contact list's room kept.
          auto node = std::move(sparePairs_.back());
          sparePairs_.pop_back();
          // The key may be changed while the node is out of the map; it was just looked up and not
          // found, so the insert takes the node.
          node.key() = key;
          it = current.insert(std::move(node)).position;
        }
      }
      Pair& pair = it->second;
      if (added) {
        pair.a = swap ? cb : ca;
        pair.b = swap ? ca : cb;
        pair.trigger = trigger;
      }
      if (trigger) continue;
      Contact contact;
      contact.pointOnA = FromBt(swap ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
      contact.pointOnB = FromBt(swap ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
      contact.normal = FromBt(swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
      contact.separation = p.getDistance();
      pair.contacts.push_back(contact);
    }
  }

  // The step's lists keep their room from step to step (a delivery that
  // steps the scene again would find them taken and start its own).
  std::vector<Pair> exits, enters, stays;
  exits.swap(exitsScratch_);
  enters.swap(entersScratch_);
  stays.swap(staysScratch_);
  // A pair whose trigger flag changed while touching gets an exit of the old kind here and an
  // enter of the new kind below.
  for (auto& [key, old] : touching_) {
    auto it = current.find(key);
    if (it == current.end() || it->second.trigger != old.trigger) exits.push_back(old);
  }
  for (auto& [key, now] : current) {
    auto it = touching_.find(key);
    if (it == touching_.end() || it->second.trigger != now.trigger)
      enters.push_back(now);
    else if (now.trigger)
      stays.push_back(now);
  }
  // touching_ takes the new set before any hook runs, so a hook that disables a collider ends
  // contacts in the current set, which holds then consults.
  std::map<PairKey, Pair> previous;
  previous.swap(touching_);
  touching_.swap(current);
  while (!previous.empty()) {
    auto node = previous.extract(previous.begin());
    Pair& spare = node.mapped();
    // Cleared before pooling: the loop above appends to contacts without emptying it, so old
    // points would show up in the next pair to use the node.
    spare.a = nullptr;
    spare.b = nullptr;
    spare.trigger = false;
    spare.contacts.clear();
    sparePairs_.push_back(std::move(node));
  }

  // Hooks may end contacts (disable, destroy) as they run: deliver only what
  // still holds.
  auto holds = [this](const Pair& p) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return false;
    auto it = touching_.find(KeyOf(a, b));
    return it != touching_.end() && it->second.trigger == p.trigger;
  };
  for (auto& p : exits)
    if (p.a && p.b) Deliver(p, Phase::Exit);
  for (auto& p : enters)
    if (holds(p)) Deliver(p, Phase::Enter);
  for (auto& p : stays)
    if (holds(p)) Deliver(p, Phase::Stay);
  // Emptied before they go back, so the scratch lists keep only their capacity and no references
  // to colliders.
  exits.clear();
  enters.clear();
  stays.clear();
  exits.swap(exitsScratch_);
  enters.swap(entersScratch_);
  stays.swap(staysScratch_);
}

void PhysicsScene::EndContactsOf(Collider* c, Rigidbody* body) {
  std::vector<Pair> ended;
  // The pairs leave touching_ before any hook runs, since a hook may come back here and change the
  // map during the walk.
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.a == c || it->second.b == c) {
      ended.push_back(std::move(it->second));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  // The pairs are gone from touching_ even during teardown; only the hooks are withheld.
  if (world_->tearingDown()) return;
  for (auto& p : ended)
    if (p.a && p.b) {
      // These exits report no contact points, unlike those from ProcessContacts, which carry the
      // last step's.
      p.contacts.clear();
      Deliver(p, Phase::Exit, c, body);
    }
}

void PhysicsScene::Deliver(const Pair& pair, Phase phase, const Collider* leaving, Rigidbody* leavingBody) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  if (!a || !b) return;
  World& w = *world_;
  // Bodies as the contact saw them; a collider that just left tells its own.
  auto bodyOf = [&](const Collider* c) {
    if (c == leaving) return leavingBody;
    return c->state_ ? c->state_->attached : nullptr;
  };
  Rigidbody* bodyA = bodyOf(a);
  Rigidbody* bodyB = bodyOf(b);
  if (pair.trigger) {
    auto send = [&](Collider* self, Rigidbody* selfBody, Collider* other) {
      switch (phase) {
        case Phase::Enter:
          ForEachReceiver(w, self, selfBody, other, "OnTriggerEnter",
                          [other](Component* c) { c->OnTriggerEnter(other); });
          break;
        case Phase::Stay:
          ForEachReceiver(w, self, selfBody, other, "OnTriggerStay",
                          [other](Component* c) { c->OnTriggerStay(other); });
          break;
        case Phase::Exit:
          ForEachReceiver(w, self, selfBody, other, "OnTriggerExit",
                          [other](Component* c) { c->OnTriggerExit(other); });
          break;
      }
    };
    send(a, bodyA, b);
    // The hooks on a's side may have destroyed either collider, which would leave the plain
    // pointers dangling; the refs tell.
    if (pair.a && pair.b) send(b, bodyB, a);
    return;
  }
  if (phase == Phase::Stay) return;
  auto send = [&](Collider* self, Rigidbody* selfBody, Collider* other, Rigidbody* otherBody, bool selfIsA) {
    // The contact list's storage passes from one report to the next.
    static thread_local std::vector<ContactPoint> spare;
    Collision collision;
    collision.contacts.swap(spare);
    collision.contacts.clear();
    collision.collider = other;
    collision.rigidbody = otherBody;
    // Other minus self: moving at 5 along x into a bodiless wall gives -5 for self. VelocityBefore
    // is zero for no body, and the stored values date from before the solver ran.
    collision.relativeVelocity = VelocityBefore(otherBody) - VelocityBefore(selfBody);
    for (const Contact& c : pair.contacts) {
      ContactPoint cp;
      // Each side gets the point on the other's surface and a normal towards itself; the stored
      // normal runs from b to a, so b's report negates it.
      cp.point = selfIsA ? c.pointOnB : c.pointOnA;
      cp.normal = selfIsA ? c.normal : -c.normal;
      cp.separation = c.separation;
      cp.thisCollider = self;
      cp.otherCollider = other;
      collision.contacts.push_back(cp);
    }
    const char* hook = phase == Phase::Enter ? "OnCollisionEnter" : "OnCollisionExit";
    ForEachReceiver(w, self, selfBody, other, hook, [&](Component* c) {
      if (phase == Phase::Enter)
        c->OnCollisionEnter(collision);
      else
        c->OnCollisionExit(collision);
    });
    spare.swap(collision.contacts);
  };
  send(a, bodyA, b, bodyB, true);
  if (pair.a && pair.b) send(b, bodyB, a, bodyA, false);
}

Vector3 PhysicsScene::VelocityBefore(const Rigidbody* rb) const {
  return rb && rb->state_ ? FromBt(rb->state_->velocityBeforeStep) : Vector3::zero();
}

}  // namespace platform
