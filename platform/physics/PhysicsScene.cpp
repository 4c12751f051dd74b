#include "platform/physics/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerSettings.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using detail::BodyState;
using detail::ColliderState;

bool SameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] &&
         a.getBasis()[1] == b.getBasis()[1] && a.getBasis()[2] == b.getBasis()[2];
}

PhysicsScene::PairKey KeyOf(const Collider* a, const Collider* b) {
  int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PhysicsScene::PairKey{x, y} : PhysicsScene::PairKey{y, x};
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

// Children of compound shapes (body colliders) pass the same filter as whole
// objects; the shapes' user pointers name their colliders. Query shapes have none.
bool ChildShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  return PhysicsScene::ShapesMayPair(a, b);
}

struct PairFilter : btOverlapFilterCallback {
  explicit PairFilter(PhysicsScene& scene) : scene(scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return scene.ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  PhysicsScene& scene;
};

struct QueryHit {
  Collider* collider = nullptr;
  float fraction = 1.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

// Keeps the nearest hit, or the nearest hit per collider when collecting all.
class HitSet {
 public:
  explicit HitSet(bool all) : all_(all) {}
  // Returns the fraction the search may still look to.
  float Add(const QueryHit& hit, float currentLimit) {
    if (!all_) {
      if (hits_.empty()) hits_.push_back(hit);
      else if (hit.fraction < hits_[0].fraction) hits_[0] = hit;
      return hits_[0].fraction;
    }
    for (auto& h : hits_)
      if (h.collider == hit.collider) {
        if (hit.fraction < h.fraction) h = hit;
        return currentLimit;
      }
    hits_.push_back(hit);
    return currentLimit;
  }
  std::vector<QueryHit>& hits() { return hits_; }

 private:
  bool all_;
  std::vector<QueryHit> hits_;
};

int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
  RayQuery(PhysicsScene& scene, int mask, bool triggers, bool all)
      : scene(scene), mask(mask), triggers(triggers), hits(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene.ObjectAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A ray that starts inside a collider does not hit it.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    Collider* c = scene.ColliderOf(r.m_collisionObject, ChildIndexOf(r.m_localShapeInfo));
    if (!c || !scene.Accepts(c, mask, triggers)) return m_closestHitFraction;
    QueryHit hit;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = hits.Add(hit, m_closestHitFraction);
    return m_closestHitFraction;
  }
  PhysicsScene& scene;
  int mask;
  bool triggers;
  HitSet hits;
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
  SweepQuery(PhysicsScene& scene, int mask, bool triggers, bool all, const std::vector<Collider*>& skip)
      : scene(scene), mask(mask), triggers(triggers), hits(all), skip(skip) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene.ObjectAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = scene.ColliderOf(r.m_hitCollisionObject, ChildIndexOf(r.m_localShapeInfo));
    if (!c || !scene.Accepts(c, mask, triggers)) return m_closestHitFraction;
    if (std::binary_search(skip.begin(), skip.end(), c, [](const Collider* x, const Collider* y) {
          return x->GetInstanceID() < y->GetInstanceID();
        }))
      return m_closestHitFraction;
    QueryHit hit;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.point = r.m_hitPointLocal;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_closestHitFraction = hits.Add(hit, m_closestHitFraction);
    return m_closestHitFraction;
  }
  PhysicsScene& scene;
  int mask;
  bool triggers;
  HitSet hits;
  const std::vector<Collider*>& skip;  // sorted by instance id
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  OverlapQuery(PhysicsScene& scene, const btCollisionObject* probe, int mask, bool triggers)
      : scene(scene), probe(probe), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene.ObjectAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = scene.ColliderOf(other, probeFirst ? index1 : index0);
    if (c && scene.Accepts(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
  PhysicsScene& scene;
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
};

bool ById(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }

bool HitTriggers(const PhysicsScene& scene, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && scene.queriesHitTriggers);
}

// The objects whose components hear about a collider's contacts: its own
// and, when different, its body's.
std::vector<GameObject*> ReceiversOf(Collider* c, Rigidbody* body) {
  std::vector<GameObject*> out{c->gameObject()};
  if (body && body->gameObject() != c->gameObject()) out.push_back(body->gameObject());
  return out;
}

template <class F>
void ForEachReceiver(World& world, Collider* self, Rigidbody* selfBody, Collider* other, const char* hook, F&& call) {
  Ref<Collider> otherRef(other);
  for (GameObject* object : ReceiversOf(self, selfBody)) {
    std::vector<Ref<Component>> components;
    for (auto& c : object->components()) components.emplace_back(c.get());
    for (auto& ref : components) {
      if (!otherRef) return;
      if (Component* c = ref.get()) world.Guard(hook, c, [&] { call(c); });
    }
  }
}

}  // namespace

bool PhysicsScene::ShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  auto* ca = static_cast<const Collider*>(a->getUserPointer());
  auto* cb = static_cast<const Collider*>(b->getUserPointer());
  if (!ca || !cb || !ca->state_ || !cb->state_) return true;
  return ca->state_->scene->PairAllowed(ca, cb);
}

// --- life --------------------------------------------------------------------

PhysicsScene::PhysicsScene() = default;

PhysicsScene::~PhysicsScene() {
  if (world_ && hookId_) world_->RemoveFrameHook(hookId_);
  // Every component has left by now (objects die before slots); make sure.
  if (dynamics_)
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i)
      dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
}

PhysicsScene& PhysicsScene::Of(World& world) {
  PhysicsScene& scene = world.Slot<PhysicsScene>();
  if (!scene.world_) scene.Init(world);
  return scene;
}

PhysicsScene& PhysicsScene::Current() { return Of(World::Current()); }

PhysicsScene* PhysicsScene::Find(World& world) {
  PhysicsScene* scene = world.FindSlot<PhysicsScene>();
  return scene && scene->world_ ? scene : nullptr;
}

void PhysicsScene::Init(World& world) {
  world_ = &world;
  // Process-wide Bullet hooks; they keep no state of their own.
  gCompoundChildShapePairCallback = &ChildShapesMayPair;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayPair;

  auto config = std::make_unique<btDefaultCollisionConfiguration>();
  // Several contact points per pair from the first touch: steadier sliding
  // along walls than one point added per step.
  config->setConvexConvexMultipointIterations(3, 3);
  config_ = std::move(config);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         config_.get());
  filter_ = std::make_unique<PairFilter>(*this);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects sleep; their boxes are refreshed when they move.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(gravity_));

  const LayerSettings& layers = LayerSettings::Of(world);
  for (int i = 0; i < 32; ++i) ignoreLayers_[i] = layers.ignoredWith(i);
  hookId_ = world.AddFrameHook(FramePhase::FixedStep, [this] { Step(static_cast<float>(world_->time().fixedDeltaTime)); });
}

// --- registration --------------------------------------------------------------

void PhysicsScene::Register(Collider* c) {
  if (c->state_) return;
  auto state = std::make_unique<ColliderState>();
  state->scene = this;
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

// --- settings ---------------------------------------------------------------------

void PhysicsScene::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  for (Rigidbody* b : bodies_) {
    ApplyGravity(b);
    if (b->useGravity_ && !b->isKinematic_) b->state_->body->activate(true);
  }
}

void PhysicsScene::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::LogError("IgnoreLayerCollision: layer numbers must be 0-31");
    return;
  }
  if (ignore) {
    ignoreLayers_[a] |= 1u << b;
    ignoreLayers_[b] |= 1u << a;
  } else {
    ignoreLayers_[a] &= ~(1u << b);
    ignoreLayers_[b] &= ~(1u << a);
  }
  Sync();
  for (Collider* c : colliders_)
    if (c->state_->layer == a || c->state_->layer == b) RefreshPairsOf(c);
}

bool PhysicsScene::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignoreLayers_[a] >> b & 1u) != 0;
}

void PhysicsScene::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (IsNull(a) || IsNull(b) || a == b) return;
  PairKey key = KeyOf(a, b);
  bool changed = ignore ? ignorePairs_.insert(key).second : ignorePairs_.erase(key) > 0;
  if (!changed) return;
  Sync();
  RefreshPairsOf(a);
  RefreshPairsOf(b);
}

bool PhysicsScene::GetIgnoreCollision(const Collider* a, const Collider* b) const {
  if (IsNull(a) || IsNull(b)) return false;
  return ignorePairs_.count(KeyOf(a, b)) > 0;
}

bool PhysicsScene::PairAllowed(const Collider* a, const Collider* b) const {
  if (a == b || !a->state_ || !b->state_) return false;
  const ColliderState& sa = *a->state_;
  const ColliderState& sb = *b->state_;
  Rigidbody* ra = sa.attached;
  Rigidbody* rb = sb.attached;
  if (ra && ra == rb) return false;
  if (ignoreLayers_[sa.layer] >> sb.layer & 1u) return false;
  if (!ignorePairs_.empty() && ignorePairs_.count(KeyOf(a, b))) return false;
  // Something must move: triggers need a body on either side, solid
  // contacts a dynamic one.
  if (a->isTrigger() || b->isTrigger()) return ra || rb;
  return (ra && !ra->isKinematic_) || (rb && !rb->isKinematic_);
}

template <class F>
static bool AnyColliderOf(const btCollisionObject* o, F&& f) {
  switch (o->getUserIndex()) {
    case detail::kStandaloneCollider:
      return f(static_cast<const Collider*>(o->getUserPointer()));
    case detail::kBody: {
      auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
      for (const Collider* c : PhysicsScene::ChildrenOf(body))
        if (f(c)) return true;
      return false;
    }
    default:
      return false;
  }
}

const std::vector<Collider*>& PhysicsScene::ChildrenOf(const Rigidbody* body) {
  static const std::vector<Collider*> none;
  return body->state_ ? body->state_->children : none;
}

bool PhysicsScene::ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const {
  return AnyColliderOf(a, [&](const Collider* ca) {
    return AnyColliderOf(b, [&](const Collider* cb) { return PairAllowed(ca, cb); });
  });
}

Collider* PhysicsScene::ColliderOf(const btCollisionObject* object, int childIndex) const {
  switch (object->getUserIndex()) {
    case detail::kStandaloneCollider:
      return static_cast<Collider*>(object->getUserPointer());
    case detail::kBody: {
      auto& children = ChildrenOf(static_cast<const Rigidbody*>(object->getUserPointer()));
      if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
      return children.size() == 1 ? children[0] : nullptr;
    }
    default:
      return nullptr;
  }
}

bool PhysicsScene::Accepts(const Collider* c, int layerMask, bool hitTriggers) const {
  if (!c->state_) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  int layer = c->layer();
  return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

bool PhysicsScene::ObjectAccepts(const btCollisionObject* object, int layerMask, bool hitTriggers) const {
  return AnyColliderOf(object, [&](const Collider* c) { return Accepts(c, layerMask, hitTriggers); });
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
  if (s.object) RefreshPairs(s.object.get());
  else if (s.home && s.home->state_->inWorld) RefreshPairs(s.home->state_->body.get());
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
      if (!body.compoundDirty && s.childIndex >= 0) {
        body.compound->updateChildTransform(s.childIndex, local, true);
        body.body->activate(true);
        if (body.inWorld) dynamics_->updateSingleAabb(body.body.get());
      } else {
        body.compoundDirty = true;
      }
    }
    if (layerChanged) RefreshPairsOf(c);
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
  rb.setCollisionShape(compound.get());
  s.compound = std::move(compound);
  s.compoundDirty = false;
  ApplyBodyType(b);
  dynamics_->addRigidBody(&rb);
  s.inWorld = true;
}

void PhysicsScene::Sync() {
  if (!structureDirty_ && !shapesDirty_ && world_->spatialVersion() == syncedVersion_) return;
  if (structureDirty_) ResolveStructure();
  shapesDirty_ = false;
  for (Rigidbody* b : bodies_) PushBody(b);
  for (Collider* c : colliders_) PushCollider(c);
  for (Rigidbody* b : bodies_)
    if (b->state_->compoundDirty) RebuildCompound(b);
  retired_.clear();
  syncedVersion_ = world_->spatialVersion();
}

// --- step -----------------------------------------------------------------------------

void PhysicsScene::Step(float dt) {
  if (dt <= 0) return;
  Sync();
  PreStep(dt);
  dynamics_->stepSimulation(dt, 0, dt);
  WriteBack();
  ProcessContacts();
}

void PhysicsScene::PreStep(float dt) {
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    btRigidBody& rb = *s.body;
    if (s.movePosition || s.moveRotation) {
      btTransform pose = rb.getWorldTransform();
      if (s.movePosition) pose.setOrigin(ToBt(*s.movePosition));
      if (s.moveRotation) pose.setRotation(ToBt(*s.moveRotation));
      s.movePosition.reset();
      s.moveRotation.reset();
      // A kinematic body keeps its previous pose as the interpolation start,
      // so Bullet derives the velocity that pushes what is in the way.
      rb.setWorldTransform(pose);
      if (!b->isKinematic_) rb.setInterpolationWorldTransform(pose);
      rb.activate(true);
      s.moved = true;
    }
    if (!b->isKinematic_ && rb.isActive()) {
      if (b->drag_ > 0) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + b->drag_ * dt)));
      if (b->angularDrag_ > 0)
        rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + b->angularDrag_ * dt)));
    }
    s.velocityBeforeStep = b->isKinematic_ ? btVector3(0, 0, 0) : rb.getLinearVelocity();
  }
}

void PhysicsScene::WriteBack() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    btRigidBody& rb = *s.body;
    bool drives = b->isKinematic_ ? s.moved : rb.isActive() || s.moved;
    s.moved = false;
    if (!drives) continue;
    const btTransform& pose = rb.getWorldTransform();
    Transform* t = b->transform();
    Vector3 p = FromBt(pose.getOrigin());
    bool rotates = (static_cast<int>(b->constraints_) & 112) != 112 || b->isKinematic_;
    if (rotates)
      t->SetPositionAndRotation(p, FromBt(pose.getRotation()));
    else
      t->SetPosition(p);
    s.seenPosition = t->position();
    s.seenRotation = t->rotation();
    if (!rotates) {
      // Keep Bullet's orientation as the transform has it.
      btTransform kept(ToBt(s.seenRotation), pose.getOrigin());
      rb.setWorldTransform(kept);
    }
  }
}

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
      if (trigger && p.getDistance() > 0) continue;
      bool swap = ca->GetInstanceID() > cb->GetInstanceID();
      auto [it, added] = current.try_emplace(KeyOf(ca, cb));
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

  std::vector<Pair> exits, enters, stays;
  for (auto& [key, old] : touching_) {
    auto it = current.find(key);
    if (it == current.end() || it->second.trigger != old.trigger) exits.push_back(old);
  }
  for (auto& [key, now] : current) {
    auto it = touching_.find(key);
    if (it == touching_.end() || it->second.trigger != now.trigger) enters.push_back(now);
    else if (now.trigger) stays.push_back(now);
  }
  touching_ = std::move(current);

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
}

void PhysicsScene::EndContactsOf(Collider* c, Rigidbody* body) {
  std::vector<Pair> ended;
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.a == c || it->second.b == c) {
      ended.push_back(std::move(it->second));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  if (world_->tearingDown()) return;
  for (auto& p : ended)
    if (p.a && p.b) {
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
          ForEachReceiver(w, self, selfBody, other, "OnTriggerEnter", [other](Component* c) { c->OnTriggerEnter(other); });
          break;
        case Phase::Stay:
          ForEachReceiver(w, self, selfBody, other, "OnTriggerStay", [other](Component* c) { c->OnTriggerStay(other); });
          break;
        case Phase::Exit:
          ForEachReceiver(w, self, selfBody, other, "OnTriggerExit", [other](Component* c) { c->OnTriggerExit(other); });
          break;
      }
    };
    send(a, bodyA, b);
    if (pair.a && pair.b) send(b, bodyB, a);
    return;
  }
  if (phase == Phase::Stay) return;
  auto send = [&](Collider* self, Rigidbody* selfBody, Collider* other, Rigidbody* otherBody, bool selfIsA) {
    Collision collision;
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.relativeVelocity = VelocityBefore(otherBody) - VelocityBefore(selfBody);
    for (const Contact& c : pair.contacts) {
      ContactPoint cp;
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
  };
  send(a, bodyA, b, bodyB, true);
  if (pair.a && pair.b) send(b, bodyB, a, bodyA, false);
}

Vector3 PhysicsScene::VelocityBefore(const Rigidbody* rb) const {
  return rb && rb->state_ ? FromBt(rb->state_->velocityBeforeStep) : Vector3::zero();
}

// --- queries -----------------------------------------------------------------------------

float PhysicsScene::ClipToWorld(const Vector3& origin, const Vector3& direction, float maxDistance, float pad) const {
  // Bullet needs a finite segment; the part beyond every object's box can
  // hit nothing, and a short segment keeps the hit fractions precise.
  if (dynamics_->getNumCollisionObjects() == 0) return -1.0f;
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  lo -= btVector3(pad, pad, pad);
  hi += btVector3(pad, pad, pad);
  float enter = 0.0f, exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis], d = direction[axis];
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return -1.0f;
      continue;
    }
    float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  return enter <= exit ? exit : -1.0f;
}

namespace {

RaycastHit ToHit(const QueryHit& q, const Vector3& origin, const Vector3& direction, float length, bool ray) {
  RaycastHit hit;
  hit.distance = q.fraction * length;
  hit.point = ray ? origin + direction * hit.distance : FromBt(q.point);
  btVector3 n = q.normal;
  if (n.length2() > 0) n.normalize();
  hit.normal = FromBt(n);
  hit.colliderRef = q.collider;
  return hit;
}

void SortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider()->GetInstanceID() < b.collider()->GetInstanceID();
  });
}

}  // namespace

std::vector<RaycastHit> PhysicsScene::RayQueryHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                   int layerMask, QueryTriggerInteraction triggers, bool all) {
  std::vector<RaycastHit> out;
  Sync();
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0)) return out;
  float length = ClipToWorld(origin, dir, maxDistance, 1.0f);
  if (length <= 0) return out;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayQuery query(*this, layerMask, HitTriggers(*this, triggers), all);
  query.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  dynamics_->rayTest(from, to, query);
  for (const QueryHit& q : query.hits.hits()) out.push_back(ToHit(q, origin, dir, length, true));
  SortHits(out);
  return out;
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
  auto hits = RayQueryHits(origin, direction, maxDistance, layerMask, triggers, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  return RayQueryHits(origin, direction, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> PhysicsScene::Overlapping(const Vector3& position, float radius, int layerMask,
                                                 bool hitTriggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapQuery query(*this, &probe, layerMask, hitTriggers);
  dynamics_->contactTest(&probe, query);
  std::sort(query.found.begin(), query.found.end(), ById);
  return std::move(query.found);
}

std::vector<RaycastHit> PhysicsScene::SweepHits(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                                                bool all) {
  std::vector<RaycastHit> out;
  Sync();
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || maxDistance < 0) return out;
  if (dynamics_->getNumCollisionObjects() == 0) return out;
  bool hitTriggers = HitTriggers(*this, triggers);
  radius = std::max(radius, 1e-4f);
  std::vector<Collider*> atStart = Overlapping(origin, radius, layerMask, hitTriggers);
  if (all)
    for (Collider* c : atStart) {
      RaycastHit hit;
      hit.normal = -dir;
      hit.colliderRef = c;
      out.push_back(hit);
    }
  float length = ClipToWorld(origin, dir, maxDistance, radius + 1.0f);
  if (length > 0) {
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepQuery query(*this, layerMask, hitTriggers, all, atStart);
    dynamics_->convexSweepTest(&sphere, from, to, query, 0);
    std::vector<RaycastHit> swept;
    for (const QueryHit& q : query.hits.hits()) swept.push_back(ToHit(q, origin, dir, length, false));
    SortHits(swept);
    out.insert(out.end(), swept.begin(), swept.end());
  }
  return out;
}

bool PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  auto hits = SweepHits(origin, radius, direction, maxDistance, layerMask, triggers, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsScene::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
  return SweepHits(origin, radius, direction, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  Sync();
  if (radius < 0 || dynamics_->getNumCollisionObjects() == 0) return {};
  return Overlapping(position, radius, layerMask, HitTriggers(*this, triggers));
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
