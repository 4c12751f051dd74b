// Bodies and colliders of a physics scene: registration, and the sync that
// pushes transforms, attachments and shapes into the Bullet world.
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSceneInternal.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using detail::BodyState;
using detail::ById;
using detail::ColliderState;

bool SameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
         a.getBasis()[2] == b.getBasis()[2];
}

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Where a collider's centre sits in its body's frame (origin and rotation of
// the body's transform, unscaled). Composed from local poses only, so it stays
// bit-for-bit the same while the body moves and a resting body can sleep.
btTransform PoseInBody(const Transform* t, const Transform* body, const Vector3& center) {
  Vector3 point = center;
  Quaternion rotation = Quaternion::identity();
  for (const Transform* x = t; x && x != body; x = x->parent()) {
    point = x->localPosition() + x->localRotation() * Vector3::Scale(x->localScale(), point);
    rotation = x->localRotation() * rotation;
  }
  return btTransform(ToBt(rotation), ToBt(Vector3::Scale(body->lossyScale(), point)));
}

// Whether a transform up the chain from `t` changed after `since`. A collider
// held in a body's compound sits at a pose relative to the body, so the moves
// of the body and of what is above it only count when they change a scale.
bool MovedSince(const Transform* t, const Transform* body, uint64_t since) {
  bool poses = true;
  for (; t; t = t->parent()) {
    if (t == body) poses = false;
    if (t->scaleStamp() > since || (poses && t->changeStamp() > since)) return true;
  }
  return false;
}

}  // namespace

// --- registration --------------------------------------------------------------

void PhysicsScene::Register(Collider* c) {
  if (c->state_) return;
  auto state = std::make_unique<ColliderState>();
  state->scene = this;
  state->owner = c->gameObject();
  state->layer = c->layer();
  c->state_ = std::move(state);
  colliders_.push_back(c);
  structureDirty_ = true;
  shapesDirty_ = true;
}

void PhysicsScene::Unregister(Collider* c) {
  if (!c->state_) return;
  ColliderState& s = *c->state_;
  Rigidbody* body = s.attached;
  RemoveStandalone(c);
  if (s.home) {
    auto& children = s.home->state_->children;
    std::erase(children, c);
    s.home->state_->compoundDirty = true;
  }
  if (s.shape) {
    // A compound may still point at the shape until the next sync rebuilds it.
    s.shape->setUserPointer(nullptr);
    retired_.push_back(std::move(s.shape));
  }
  std::erase(colliders_, c);
  c->state_.reset();
  structureDirty_ = true;
  EndContactsOf(c, body);
}

void PhysicsScene::Forget(Collider* c) {
  const int id = c->GetInstanceID();
  std::erase_if(ignorePairs_, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

void PhysicsScene::Register(Rigidbody* b) {
  if (b->state_) return;
  auto state = std::make_unique<BodyState>();
  state->scene = this;
  state->owner = b->gameObject();
  state->compound = std::make_unique<btCompoundShape>(true, 0);
  btRigidBody::btRigidBodyConstructionInfo info(b->mass_, nullptr, state->compound.get());
  state->body = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *state->body;
  rb.setUserIndex(detail::kBody);
  rb.setUserPointer(b);
  rb.setSleepingThresholds(0.1f, 0.1f);
  Transform* t = b->transform();
  state->seenPosition = t->position();
  state->seenRotation = t->rotation();
  btTransform pose(ToBt(state->seenRotation), ToBt(state->seenPosition));
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  b->state_ = std::move(state);
  ApplyBodyType(b);
  if (!b->isKinematic_) {
    rb.setLinearVelocity(ToBt(b->velocity_) * rb.getLinearFactor());
    rb.setAngularVelocity(ToBt(b->angularVelocity_) * rb.getAngularFactor());
  }
  dynamics_->addRigidBody(&rb);
  b->state_->inWorld = true;
  bodies_.push_back(b);
  structureDirty_ = true;
}

void PhysicsScene::Unregister(Rigidbody* b) {
  if (!b->state_) return;
  BodyState& s = *b->state_;
  btRigidBody& rb = *s.body;
  if (!b->isKinematic_) {
    b->velocity_ = FromBt(rb.getLinearVelocity());
    b->angularVelocity_ = FromBt(rb.getAngularVelocity());
  }
  if (s.inWorld) dynamics_->removeRigidBody(&rb);
  for (Collider* c : s.children) {
    c->state_->home = nullptr;
    c->state_->childIndex = -1;
  }
  std::vector<Ref<Collider>> riders;
  for (Collider* c : colliders_)
    if (c->state_->attached == b) {
      c->state_->attached = nullptr;
      c->state_->refreshPairs = true;
      riders.emplace_back(c);
    }
  std::erase(bodies_, b);
  b->state_.reset();
  structureDirty_ = true;
  // Contacts made with the body end with it, so its object hears every exit;
  // colliders that stay behind as static ones touch anew if they may.
  for (auto& ref : riders)
    if (Collider* c = ref.get()) EndContactsOf(c, b);
}

void PhysicsScene::ShapeChanged(Collider* c) {
  if (c->state_) c->state_->needsShape = true;
  shapesDirty_ = true;
}

void PhysicsScene::KindChanged(Collider* c) {
  if (!c->state_) return;
  RemoveStandalone(c);
  ShapeChanged(c);
  structureDirty_ = true;
}

void PhysicsScene::BodyTypeChanged(Rigidbody* b) {
  if (!b->state_) return;
  BodyState& s = *b->state_;
  if (s.inWorld) dynamics_->removeRigidBody(s.body.get());
  ApplyBodyType(b);
  dynamics_->addRigidBody(s.body.get());
  s.inWorld = true;
  for (Collider* c : colliders_)
    if (c->state_->attached == b && c->state_->object) RefreshPairs(c->state_->object.get());
}

void PhysicsScene::ApplyBodyType(Rigidbody* b) {
  BodyState& s = *b->state_;
  btRigidBody& rb = *s.body;
  if (b->isKinematic_) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (s.compound->getNumChildShapes() > 0) s.compound->calculateLocalInertia(b->mass_, inertia);
    rb.setMassProps(b->mass_, inertia);
    rb.updateInertiaTensor();
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  ApplyConstraints(b);
  ApplyGravity(b);
}

void PhysicsScene::ApplyConstraints(Rigidbody* b) {
  if (!b->state_) return;
  btRigidBody& rb = *b->state_->body;
  int bits = static_cast<int>(b->constraints_);
  auto free = [bits](int bit) { return (bits & bit) ? btScalar(0) : btScalar(1); };
  rb.setLinearFactor(btVector3(free(2), free(4), free(8)));
  rb.setAngularFactor(btVector3(free(16), free(32), free(64)));
  if (!b->isKinematic_) {
    rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
    rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
  }
}

void PhysicsScene::ApplyGravity(Rigidbody* b) {
  if (!b->state_) return;
  btRigidBody& rb = *b->state_->body;
  bool on = b->useGravity_ && !b->isKinematic_;
  int flags = rb.getFlags();
  rb.setFlags(on ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  rb.setGravity(on ? ToBt(gravity_) : btVector3(0, 0, 0));
}

// --- sync ---------------------------------------------------------------------------

Rigidbody* PhysicsScene::FindBody(const Collider* c) const {
  if (!c->CanJoinBody()) return nullptr;
  for (Transform* t = c->transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->state_) return rb;
  return nullptr;
}

void PhysicsScene::ResolveStructure() {
  structureDirty_ = false;
  for (Collider* c : colliders_) {
    ColliderState& s = *c->state_;
    Rigidbody* attached = FindBody(c);
    Rigidbody* home = attached && !c->isTrigger() ? attached : nullptr;
    if (home != s.home) {
      if (s.home) {
        std::erase(s.home->state_->children, c);
        s.home->state_->compoundDirty = true;
      }
      s.home = home;
      s.childIndex = -1;
      if (home) {
        RemoveStandalone(c);
        home->state_->children.push_back(c);
        home->state_->compoundDirty = true;
      }
    }
    if (s.attached != attached) {
      s.attached = attached;
      s.refreshPairs = true;
      // Triggers riding on a body are kinematic objects, others static.
      if (s.object) RemoveStandalone(c);
    }
  }
}

void PhysicsScene::AddStandalone(Collider* c) {
  ColliderState& s = *c->state_;
  auto object = std::make_unique<btCollisionObject>();
  object->setUserIndex(detail::kStandaloneCollider);
  object->setUserPointer(c);
  object->setCollisionShape(s.shape.get());
  int flags = s.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setWorldTransform(s.pose);
  object->setInterpolationWorldTransform(s.pose);
  // Static geometry sleeps (its box is refreshed when it moves); objects
  // riding on a body stay awake so their contacts keep being computed.
  object->forceActivationState(s.attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  dynamics_->addCollisionObject(object.get());
  s.object = std::move(object);
  s.refreshPairs = false;
}

void PhysicsScene::RemoveStandalone(Collider* c) {
  ColliderState& s = *c->state_;
  if (!s.object) return;
  dynamics_->removeCollisionObject(s.object.get());
  s.object.reset();
}

void PhysicsScene::RefreshPairs(btCollisionObject* object) {
  // Pairs are filtered when they form; re-adding the object drops its pairs
  // (with their contacts) and lets the filter judge every overlap anew.
  if (btRigidBody* rb = btRigidBody::upcast(object)) {
    dynamics_->removeRigidBody(rb);
    dynamics_->addRigidBody(rb);
    rb->activate(true);
  } else {
    dynamics_->removeCollisionObject(object);
    dynamics_->addCollisionObject(object);
  }
}

void PhysicsScene::RefreshPairsOf(Collider* c) {
  if (!c->state_) return;
  ColliderState& s = *c->state_;
  if (s.object)
    RefreshPairs(s.object.get());
  else if (s.home && s.home->state_->inWorld)
    RefreshPairs(s.home->state_->body.get());
}

void PhysicsScene::PushBody(Rigidbody* b) {
  BodyState& s = *b->state_;
  Transform* t = b->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (p.ExactlyEquals(s.seenPosition) && q.ExactlyEquals(s.seenRotation)) return;
  // Moved by its transform: a teleport.
  s.seenPosition = p;
  s.seenRotation = q;
  btTransform pose(ToBt(q), ToBt(p));
  s.body->setWorldTransform(pose);
  s.body->setInterpolationWorldTransform(pose);
  s.body->activate(true);
  if (s.inWorld) dynamics_->updateSingleAabb(s.body.get());
}

void PhysicsScene::PushCollider(Collider* c) {
  ColliderState& s = *c->state_;
  Transform* t = c->transform();
  int layer = c->layer();
  bool layerChanged = layer != s.layer;
  s.layer = layer;

  Vector3 lossy = t->lossyScale();
  Vector3 scale = Abs(lossy);
  if (s.needsShape || !scale.ExactlyEquals(s.shapeScale)) {
    std::unique_ptr<btCollisionShape> shape = c->CreateShape(scale);
    shape->setUserPointer(c);
    RemoveStandalone(c);  // Bullet caches per-pair work by shape type
    if (s.shape) {
      s.shape->setUserPointer(nullptr);
      retired_.push_back(std::move(s.shape));
    }
    s.shape = std::move(shape);
    s.shapeScale = scale;
    s.needsShape = false;
    if (s.home) s.home->state_->compoundDirty = true;
  }

  if (s.home) {
    BodyState& body = *s.home->state_;
    btTransform local = PoseInBody(t, s.home->transform(), c->center());
    if (!SameTransform(local, s.pose)) {
      s.pose = local;
      if (!body.compoundDirty && s.childIndex >= 0 && !body.direct) {
        body.compound->updateChildTransform(s.childIndex, local, true);
        body.body->activate(true);
        if (body.inWorld) dynamics_->updateSingleAabb(body.body.get());
      } else {
        body.compoundDirty = true;
      }
    }
    if (layerChanged) RefreshPairsOf(c);
    // Joining the compound re-adds the body, which judges its pairs anew; a
    // flag left set would push this collider at every sync.
    s.refreshPairs = false;
    return;
  }
  Quaternion q = t->rotation();
  Vector3 p = t->position() + q * Vector3::Scale(c->center(), lossy);
  btTransform pose(ToBt(q), ToBt(p));
  bool moved = !SameTransform(pose, s.pose);
  s.pose = pose;
  if (!s.object) {
    AddStandalone(c);
    return;
  }
  if (moved) {
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(s.object.get());
  }
  if (layerChanged || s.refreshPairs) {
    s.refreshPairs = false;
    RefreshPairs(s.object.get());
  }
}

void PhysicsScene::RebuildCompound(Rigidbody* b) {
  BodyState& s = *b->state_;
  btRigidBody& rb = *s.body;
  if (s.inWorld) dynamics_->removeRigidBody(&rb);
  s.inWorld = false;
  std::sort(s.children.begin(), s.children.end(), ById);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
  for (size_t i = 0; i < s.children.size(); ++i) {
    ColliderState& cs = *s.children[i]->state_;
    compound->addChildShape(cs.pose, cs.shape.get());
    cs.childIndex = static_cast<int>(i);
  }
  const ColliderState* only = s.children.size() == 1 ? s.children[0]->state_.get() : nullptr;
  s.direct = only && only->shape->isConvex() && SameTransform(only->pose, btTransform::getIdentity());
  rb.setCollisionShape(s.direct ? only->shape.get() : compound.get());
  s.compound = std::move(compound);
  s.compoundDirty = false;
  ApplyBodyType(b);
  dynamics_->addRigidBody(&rb);
  s.inWorld = true;
}

void PhysicsScene::Sync() {
  if (!structureDirty_ && !shapesDirty_ && world_->spatialVersion() == syncedVersion_) return;
  // A change of structure pushes everything; otherwise only what moved,
  // changed its layer or waits for a new shape.
  const bool all = structureDirty_ || syncedVersion_ == ~uint64_t{0};
  const uint64_t since = syncedVersion_;
  if (structureDirty_) ResolveStructure();
  // Static colliders (the level) seldom move: their transforms and those
  // above them are watched, and they are looked at only after one of those
  // moved or a layer changed.
  const bool statics = all || shapesDirty_ || world_->watchedVersion() != syncedWatched_;
  if (all) {
    const uint32_t epoch = world_->NewWatchEpoch();
    for (Collider* c : colliders_)
      if (!c->state_->home && !c->state_->attached)
        for (Transform* t = c->state_->owner->transform(); t; t = t->parent()) t->Watch(epoch);
  }
  shapesDirty_ = false;
  for (Rigidbody* b : bodies_)
    if (all || MovedSince(b->state_->owner->transform(), nullptr, since)) PushBody(b);
  for (Collider* c : colliders_) {
    const ColliderState& s = *c->state_;
    if (!statics && !s.home && !s.attached && s.object && !s.refreshPairs) continue;
    if (all || s.needsShape || s.refreshPairs || (!s.home && !s.object) || s.owner->layer() != s.layer ||
        MovedSince(s.owner->transform(), s.home ? s.home->state_->owner->transform() : nullptr, since))
      PushCollider(c);
  }
  for (Rigidbody* b : bodies_)
    if (b->state_->compoundDirty) RebuildCompound(b);
  retired_.clear();
  syncedVersion_ = world_->spatialVersion();
  syncedWatched_ = world_->watchedVersion();
}

Bounds PhysicsScene::BoundsOf(Collider* c) {
  Sync();
  if (!c->state_ || !c->state_->shape) return Bounds();
  ColliderState& s = *c->state_;
  btTransform pose = s.pose;
  if (s.home) pose = s.home->state_->body->getWorldTransform() * s.pose;
  btVector3 lo, hi;
  s.shape->getAabb(pose, lo, hi);
  if (s.shape->isConcave()) {
    // Mesh boxes carry the contact margin; report the triangles' own box.
    btScalar m = s.shape->getMargin();
    lo += btVector3(m, m, m);
    hi -= btVector3(m, m, m);
  }
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

}  // namespace platform
