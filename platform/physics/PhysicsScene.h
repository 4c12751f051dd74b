#pragma once
// The physics scene of one world (a world slot): a Bullet dynamics world of
// the enabled colliders and bodies, stepped in each fixed step of World::Step,
// with the trigger and collision hooks delivered after each step. Components
// register themselves; game code uses the Physics facade.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Physics.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace platform {

class Collider;
class Rigidbody;
class World;

// Each step: transforms go into Bullet, the world steps by the fixed delta,
// dynamic bodies write their poses back, then contacts are compared with the
// previous step and delivered: exits, then enters, then stays, each in order
// of the two colliders' instance ids. Each side hears it on every component of
// the collider's object and, when the collider rides on a body of another
// object, of the body's object; as in the engine, disabled components too.
// A collider or body that leaves the simulation (disabled, inactive,
// destroyed) ends its contacts at once: both sides get their exit inside that
// call (not while the world is being torn down).
// Triggers need a body (kinematic or not) on one side, solid contacts a
// dynamic one.
class PhysicsScene {
 public:
  using PairKey = std::pair<int, int>;  // instance ids, lower first

  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // The scene of `world`, created (and hooked into its fixed steps) on first use.
  static PhysicsScene& Of(World& world);
  static PhysicsScene& Current();
  // The scene when it exists; never creates one.
  static PhysicsScene* Find(World& world);

  World& world() const { return *world_; }

  // --- components --------------------------------------------------------
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void Forget(Collider* collider);                     // destroyed: drops its ignored pairs
  void StructureChanged() { structureDirty_ = true; }  // attachments may differ
  void ShapeChanged(Collider* collider);               // size or centre
  void KindChanged(Collider* collider);                // trigger flag
  void BodyTypeChanged(Rigidbody* body);               // kinematic flag
  void ApplyBodyType(Rigidbody* body);                 // mass, flags, constraints, gravity
  void ApplyConstraints(Rigidbody* body);
  void ApplyGravity(Rigidbody* body);
  Bounds BoundsOf(Collider* collider);

  // Enabled colliders, in the order they joined.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  // --- settings ------------------------------------------------------------
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers = true;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool GetIgnoreCollision(const Collider* a, const Collider* b) const;
  // Whether two colliders in the simulation may touch (layers, ignored pairs, bodies).
  bool PairAllowed(const Collider* a, const Collider* b) const;

  // --- simulation ----------------------------------------------------------
  // Pushes transforms, attachments and shapes into Bullet when anything changed.
  void Sync();
  void Step(float dt);

  // --- queries (maxDistance may be infinite) ------------------------------
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers, RaycastHit* hit);
  std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                       QueryTriggerInteraction triggers);

  // --- for the Bullet callbacks --------------------------------------------
  Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
  bool Accepts(const Collider* c, int layerMask, bool hitTriggers) const;
  bool ObjectAccepts(const btCollisionObject* object, int layerMask, bool hitTriggers) const;
  bool ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;
  static bool ShapesMayPair(const btCollisionShape* a, const btCollisionShape* b);
  static const std::vector<Collider*>& ChildrenOf(const Rigidbody* body);

 private:
  struct Contact {
    Vector3 pointOnA, pointOnB;
    Vector3 normal;  // from b towards a
    float separation = 0.0f;
  };
  struct Pair {
    Ref<Collider> a, b;  // a has the lower instance id
    bool trigger = false;
    std::vector<Contact> contacts;
  };
  enum class Phase { Enter, Stay, Exit };

  void Init(World& world);
  Rigidbody* FindBody(const Collider* c) const;
  void ResolveStructure();
  void AddStandalone(Collider* c);
  void RemoveStandalone(Collider* c);
  void RefreshPairs(btCollisionObject* object);
  void RefreshPairsOf(Collider* c);
  void RebuildCompound(Rigidbody* body);
  void PushBody(Rigidbody* body);
  void PushCollider(Collider* c);
  void PreStep(float dt);
  void WriteBack();
  void ProcessContacts();
  void EndContactsOf(Collider* c, Rigidbody* body);
  void Deliver(const Pair& pair, Phase phase, const Collider* leaving = nullptr, Rigidbody* leavingBody = nullptr);
  // Body velocity as it was when the last step began (before its contacts).
  Vector3 VelocityBefore(const Rigidbody* body) const;
  float ClipToWorld(const Vector3& origin, const Vector3& direction, float maxDistance, float pad) const;
  // Sorted by instance id into `found`.
  void Overlapping(const Vector3& position, float radius, int layerMask, bool hitTriggers,
                   std::vector<Collider*>& found);
  std::vector<RaycastHit> RayQueryHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers, bool all);
  std::vector<RaycastHit> SweepHits(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                    int layerMask, QueryTriggerInteraction triggers, bool all);

  World* world_ = nullptr;
  uint64_t hookId_ = 0;
  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> contactPoints_;  // outlives the dispatcher
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<std::unique_ptr<btCollisionShape>> retired_;  // freed once no compound uses them
  uint32_t ignoreLayers_[32] = {};
  std::set<PairKey> ignorePairs_;
  std::map<PairKey, Pair> touching_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  // Lists the queries reuse, so a query in a frame allocates nothing.
  std::vector<const btCollisionObject*> candidateScratch_;
  std::vector<Collider*> touchingScratch_;
  std::vector<Collider*> atStartScratch_;
  std::vector<Pair> exitsScratch_, entersScratch_, staysScratch_;
  std::vector<std::map<PairKey, Pair>::node_type> sparePairs_;  // the map's nodes, reused step to step
  uint64_t syncedVersion_ = ~uint64_t{0};
  uint64_t syncedWatched_ = 0;  // the world's watched version at the last sync
  bool structureDirty_ = false;
  bool shapesDirty_ = false;
};

}  // namespace platform
