// The Bullet world of a physics scene: its life, the pair filter and its
// rules, the settings, and the step. Body and collider sync, contacts and
// queries are in PhysicsSceneSync.cpp, PhysicsSceneContacts.cpp and
// PhysicsSceneQueries.cpp.
#include "platform/physics/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/ContactPoints.h"
#include "platform/physics/LayerSettings.h"
#include "platform/physics/PhysicsSceneInternal.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using detail::BodyState;
using detail::ColliderState;
using detail::KeyOf;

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
  // world_ doubles as the mark that Init has run: the slot may hand back a scene that was only
  // default-constructed, with no Bullet world in it yet.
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

  btDefaultCollisionConstructionInfo info;
  info.m_customCollisionAlgorithmMaxElementSize = detail::ContactPointsAlgorithmSize();
  config_ = std::make_unique<btDefaultCollisionConfiguration>(info);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Several contact points per pair from the first touch where a contact is a
  // line or a patch: steadier sliding along walls than one point added per step.
  contactPoints_ = detail::InstallContactPoints(*dispatcher_, *config_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps plain pointers to these parts. They are declared before dynamics_ in the
  // class, so the world is destroyed first and its parts after it.
  dynamics_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  filter_ = std::make_unique<PairFilter>(*this);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects sleep; their boxes are refreshed when they move.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(gravity_));

  const LayerSettings& layers = LayerSettings::Of(world);
  // A copy taken once: bit j of entry i set means layers i and j ignore each other. Later
  // IgnoreLayerCollision calls change this copy alone.
  for (int i = 0; i < 32; ++i) ignoreLayers_[i] = layers.ignoredWith(i);
  hookId_ =
      world.AddFrameHook(FramePhase::FixedStep, [this] { Step(static_cast<float>(world_->time().fixedDeltaTime)); });
}

// --- settings ---------------------------------------------------------------------

void PhysicsScene::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  // Bullet's setGravity also hands the new value to awake bodies, so ApplyGravity follows it and
  // has the last word on each body.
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
    // Both directions are written because PairAllowed reads only one. Ignoring 3 and 8 sets bit 8
    // (256) in entry 3 and bit 3 (8) in entry 8; with a equal to b both lines set the same bit.
    ignoreLayers_[a] |= 1u << b;
    ignoreLayers_[b] |= 1u << a;
  } else {
    ignoreLayers_[a] &= ~(1u << b);
    ignoreLayers_[b] &= ~(1u << a);
  }
  // Bullet asks the pair filter when two boxes begin to overlap, not on every step, so pairs
  // formed under the old rule are refreshed by hand. Sync comes first so that pending changes are
  // in before the refresh.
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
  // Colliders on one body never touch each other. Two without a body have null on both sides and
  // go on to the later rules.
  if (ra && ra == rb) return false;
  if (ignoreLayers_[sa.layer] >> sb.layer & 1u) return false;
  if (!ignorePairs_.empty() && ignorePairs_.count(KeyOf(a, b))) return false;
  // Something must move: triggers need a body on either side, solid
  // contacts a dynamic one.
  if (a->isTrigger() || b->isTrigger()) return ra || rb;
  // A kinematic lift against a bodiless wall, or against another kinematic body, gives false;
  // against a dynamic crate it gives true.
  return (ra && !ra->isKinematic_) || (rb && !rb->isKinematic_);
}

// Runs f over the object's colliders until one answers true. The user index says what the user
// pointer is, so it must be checked before the cast; an object with any other index gives false.
template <class F>
static bool AnyColliderOf(const btCollisionObject* o, F&& f) {
  switch (o->getUserIndex()) {
    case detail::kStandaloneCollider: return f(static_cast<const Collider*>(o->getUserPointer()));
    case detail::kBody: {
      auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
      for (const Collider* c : PhysicsScene::ChildrenOf(body))
        if (f(c)) return true;
      return false;
    }
    default: return false;
  }
}

const std::vector<Collider*>& PhysicsScene::ChildrenOf(const Rigidbody* body) {
  static const std::vector<Collider*> none;
  return body->state_ ? body->state_->children : none;
}

bool PhysicsScene::ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const {
  // One allowed pair lets the two objects through whole: bodies of 3 and 2 colliders take up to 6
  // checks. Child pairs that are not allowed are turned down later, by ShapesMayPair and again in
  // ProcessContacts.
  return AnyColliderOf(
      a, [&](const Collider* ca) { return AnyColliderOf(b, [&](const Collider* cb) { return PairAllowed(ca, cb); }); });
}

Collider* PhysicsScene::ColliderOf(const btCollisionObject* object, int childIndex) const {
  switch (object->getUserIndex()) {
    case detail::kStandaloneCollider: return static_cast<Collider*>(object->getUserPointer());
    case detail::kBody: {
      auto& children = ChildrenOf(static_cast<const Rigidbody*>(object->getUserPointer()));
      if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
      // Without a usable index (queries pass -1 when Bullet gives no shape info) a lone child is
      // still certain; with several, null is returned rather than a guess.
      return children.size() == 1 ? children[0] : nullptr;
    }
    default: return nullptr;
  }
}

bool PhysicsScene::Accepts(const Collider* c, int layerMask, bool hitTriggers) const {
  if (!c->state_) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  int layer = c->layer();
  // The cast keeps the shift free of sign bits. A mask of 5 takes layers 0 and 2, and -1 takes all
  // 32.
  return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

bool PhysicsScene::ObjectAccepts(const btCollisionObject* object, int layerMask, bool hitTriggers) const {
  return AnyColliderOf(object, [&](const Collider* c) { return Accepts(c, layerMask, hitTriggers); });
}

// --- step -----------------------------------------------------------------------------

void PhysicsScene::Step(float dt) {
  if (dt <= 0) return;
  Sync();
  PreStep(dt);
  // Zero substeps puts Bullet in variable-step mode: exactly one step of dt, with no time carried
  // over. WriteBack then precedes ProcessContacts so that hooks read the new transforms.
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
      // Dividing, rather than multiplying by 1 - drag * dt, never flips the velocity's sign: at
      // 0.02 s a drag of 2 turns 10 into about 9.62, and a drag of 100 turns it into 3.33.
      if (b->drag_ > 0) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + b->drag_ * dt)));
      if (b->angularDrag_ > 0) rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + b->angularDrag_ * dt)));
    }
    // Taken after drag and before the solver runs, so collision reports get the speed of approach.
    // A kinematic body reports zero, even while it is being moved.
    s.velocityBeforeStep = b->isKinematic_ ? btVector3(0, 0, 0) : rb.getLinearVelocity();
  }
}

void PhysicsScene::WriteBack() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    btRigidBody& rb = *s.body;
    // A sleeping dynamic body and a kinematic one that was not moved leave their transforms alone.
    // The flag is cleared before the skip, so it never reaches the next step.
    bool drives = b->isKinematic_ ? s.moved : rb.isActive() || s.moved;
    s.moved = false;
    if (!drives) continue;
    const btTransform& pose = rb.getWorldTransform();
    Transform* t = b->transform();
    Vector3 p = FromBt(pose.getOrigin());
    // 112 is 16 + 32 + 64: rotation is withheld only from a non-kinematic body with all three bits
    // set. With 48 two are set, and the rotation is still written.
    bool rotates = (static_cast<int>(b->constraints_) & 112) != 112 || b->isKinematic_;
    if (rotates)
      t->SetPositionAndRotation(p, FromBt(pose.getRotation()));
    else
      t->SetPosition(p);
    // Read back after the write, so they hold what the transform itself reports rather than the
    // value handed to it.
    s.seenPosition = t->position();
    s.seenRotation = t->rotation();
    if (!rotates) {
      // Keep Bullet's orientation as the transform has it.
      btTransform kept(ToBt(s.seenRotation), pose.getOrigin());
      rb.setWorldTransform(kept);
    }
  }
}

}  // namespace platform
