// Queries of a physics scene: ray casts, sphere casts and sphere overlaps,
// each syncing the Bullet world first.
#include "platform/physics/PhysicsScene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsSceneInternal.h"

namespace platform {
namespace {

using detail::ById;

struct QueryHit {
  Collider* collider = nullptr;
  float fraction = 1.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

// Keeps the nearest hit, or the nearest hit per collider when collecting all
// (the nearest alone needs no heap; all of them go on a list that every such
// query reuses, since queries never run inside one another).
class HitSet {
 public:
  explicit HitSet(bool all) : all_(all), hits_(Reused()) {
    if (all_) hits_.clear();
  }
  // Returns the fraction the search may still look to.
  float Add(const QueryHit& hit, float currentLimit) {
    if (!all_) {
      if (!any_ || hit.fraction < nearest_.fraction) nearest_ = hit;
      any_ = true;
      return nearest_.fraction;
    }
    for (auto& h : hits_)
      if (h.collider == hit.collider) {
        if (hit.fraction < h.fraction) h = hit;
        return currentLimit;
      }
    hits_.push_back(hit);
    return currentLimit;
  }
  const QueryHit* nearest() const { return any_ ? &nearest_ : nullptr; }
  size_t size() const { return all_ ? hits_.size() : any_ ? 1 : 0; }
  template <class F>
  void ForEach(F&& f) const {
    if (!all_) {
      if (any_) f(nearest_);
      return;
    }
    for (const QueryHit& h : hits_) f(h);
  }

 private:
  static std::vector<QueryHit>& Reused() {
    static thread_local std::vector<QueryHit> list;
    return list;
  }
  bool all_;
  bool any_ = false;
  QueryHit nearest_;
  std::vector<QueryHit>& hits_;
};

int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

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

// The broadphase walk of Bullet's ray and sweep tests along `dir` (unit or
// zero) for `lambda`, with the boxes that stand alone (the level's geometry)
// met by the walk's own `HitBox` and every other shape by its `Other`, which
// hands it to Bullet's own test.
template <class Walk, class Query>
struct LevelWalk : btBroadphaseRayCallback {
  LevelWalk(const btVector3& dir, btScalar lambda, Query& query) : query(query) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
    }
    m_lambda_max = lambda;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (query.m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!query.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    Walk& walk = static_cast<Walk&>(*this);
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE && object->getUserIndex() == detail::kStandaloneCollider)
      walk.HitBox(object, static_cast<const btBoxShape&>(*shape));
    else
      walk.Other(object, shape);
    return true;
  }
  Query& query;
};

// Bullet's ray test (the walk of btCollisionWorld::rayTest), the level's boxes
// met by a slab test in place of Bullet's general convex cast, which
// iterates towards each hit.
struct RayWalk : LevelWalk<RayWalk, RayQuery> {
  RayWalk(const btVector3& from, const btVector3& to, RayQuery& query)
      : LevelWalk((to - from).normalized(), (to - from).normalized().dot(to - from), query), from(from), to(to) {
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
  }
  void Other(btCollisionObject* object, const btCollisionShape* shape) {
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, object->getWorldTransform(), query);
  }
  // The ray's entry into the box, as a fraction of the segment; a ray that
  // starts inside or on the box does not hit it, as with Bullet's cast.
  void HitBox(const btCollisionObject* object, const btBoxShape& box) {
    const btTransform& pose = object->getWorldTransform();
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - o;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      if (d[i] == btScalar(0)) {
        if (o[i] < -half[i] || o[i] > half[i]) return;
        continue;
      }
      btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      if (t0 > enter) enter = t0, axis = i;
      exit = std::min(exit, t1);
    }
    if (axis < 0 || enter > exit || enter <= btScalar(0) || enter > btScalar(1)) return;
    if (enter >= query.m_closestHitFraction) return;
    btVector3 normal(0, 0, 0);
    normal[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
    btCollisionWorld::LocalRayResult result(object, nullptr, pose.getBasis() * normal, enter);
    query.addSingleResult(result, true);
  }
  btVector3 from, to;
  btTransform fromPose, toPose;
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

// Moving point o + t d (t in 0..1) against primitives, each answering the
// first t at which the point is inside; the point starts outside.
std::optional<btScalar> EntersBox(const btVector3& o, const btVector3& d, const btVector3& half) {
  btScalar enter = 0, exit = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == btScalar(0)) {
      if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
      continue;
    }
    btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return std::nullopt;
  }
  return enter;
}

std::optional<btScalar> EntersSphere(const btVector3& o, const btVector3& d, const btVector3& centre, btScalar r) {
  const btVector3 w = o - centre;
  const btScalar a = d.length2(), b = w.dot(d), c = w.length2() - r * r;
  if (c <= 0) return btScalar(0);
  const btScalar disc = b * b - a * c;
  if (b >= 0 || a <= 0 || disc < 0) return std::nullopt;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  return t <= 1 ? std::optional<btScalar>(t) : std::nullopt;
}

// The side of a cylinder round the segment p..q; its ends are the caller's.
std::optional<btScalar> EntersCylinderSide(const btVector3& o, const btVector3& d, const btVector3& p,
                                           const btVector3& q, btScalar r) {
  const btVector3 axis = q - p;
  const btScalar len2 = axis.length2();
  const btVector3 w = o - p;
  const btVector3 dp = d - axis * (d.dot(axis) / len2), wp = w - axis * (w.dot(axis) / len2);
  const btScalar a = dp.length2(), b = wp.dot(dp), c = wp.length2() - r * r;
  if (c <= 0 || a <= 0 || b >= 0) return std::nullopt;  // inside the infinite cylinder: beyond an end
  const btScalar disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return std::nullopt;
  const btScalar along = (w + d * t).dot(axis);
  if (along < 0 || along > len2) return std::nullopt;
  return t;
}

// The first t at which a sphere's centre comes within `reach` of the box
// [-core, core]: the rounded box is the union of three slabs, each grown by
// `reach` along one axis, and the cylinders and spheres round the edges.
std::optional<btScalar> EntersRoundedBox(const btVector3& o, const btVector3& d, const btVector3& core,
                                         btScalar reach) {
  btVector3 outer = core + btVector3(reach, reach, reach);
  if (!EntersBox(o, d, outer)) return std::nullopt;
  std::optional<btScalar> first;
  auto keep = [&](std::optional<btScalar> t) {
    if (t && (!first || *t < *first)) first = t;
  };
  for (int axis = 0; axis < 3; ++axis) {
    btVector3 slab = core;
    slab[axis] += reach;
    keep(EntersBox(o, d, slab));
  }
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 c((corner & 1) ? core.x() : -core.x(), (corner & 2) ? core.y() : -core.y(),
                      (corner & 4) ? core.z() : -core.z());
    keep(EntersSphere(o, d, c, reach));
    for (int axis = 0; axis < 3; ++axis) {
      if (corner & (1 << axis)) continue;  // each edge once, from its lower end
      btVector3 end = c;
      end[axis] = core[axis];
      if (core[axis] > 0) keep(EntersCylinderSide(o, d, c, end, reach));
    }
  }
  return first;
}

btVector3 SweepDirection(const btVector3& span) { return span.fuzzyZero() ? btVector3(0, 0, 0) : span.normalized(); }

// Bullet's convex sweep (the walk of btCollisionWorld::convexSweepTest) for a
// sphere, the level's boxes met in closed form in place of Bullet's
// conservative advancement, which iterates towards each contact.
struct SweepWalk : LevelWalk<SweepWalk, SweepQuery> {
  SweepWalk(const btSphereShape& sphere, const btTransform& from, const btTransform& to, SweepQuery& query)
      : LevelWalk(SweepDirection(to.getOrigin() - from.getOrigin()),
                  SweepDirection(to.getOrigin() - from.getOrigin()).dot(to.getOrigin() - from.getOrigin()), query),
        sphere(sphere),
        from(from),
        to(to) {}
  void Other(btCollisionObject* object, const btCollisionShape* shape) {
    btCollisionWorld::objectQuerySingle(&sphere, from, to, object, shape, object->getWorldTransform(), query, 0);
  }
  // The contact's normal points from the box to the sphere's centre, and its
  // point lies on the box's surface (its core grown by its margin).
  void HitBox(const btCollisionObject* object, const btBoxShape& box) {
    const btTransform& pose = object->getWorldTransform();
    const btVector3 o = pose.invXform(from.getOrigin());
    const btVector3 d = pose.invXform(to.getOrigin()) - o;
    const btVector3& core = box.getHalfExtentsWithoutMargin();
    const btScalar margin = box.getMargin();
    const std::optional<btScalar> t = EntersRoundedBox(o, d, core, sphere.getRadius() + margin);
    if (!t || *t >= query.m_closestHitFraction) return;
    const btVector3 centre = o + d * *t;
    btVector3 nearest = centre;
    for (int i = 0; i < 3; ++i) nearest[i] = btClamped(centre[i], -core[i], core[i]);
    btVector3 normal = centre - nearest;
    if (normal.length2() <= SIMD_EPSILON) return;  // started in the core: a start overlap
    normal.normalize();
    btCollisionWorld::LocalConvexResult result(object, nullptr, pose.getBasis() * normal,
                                               pose(nearest + normal * margin), *t);
    query.addSingleResult(result, true);
  }
  const btSphereShape& sphere;
  const btTransform& from;
  const btTransform& to;
};

void Sweep(btBroadphaseInterface& broadphase, const btSphereShape& sphere, const btTransform& from,
           const btTransform& to, SweepQuery& query) {
  SweepWalk walk(sphere, from, to, query);
  const btScalar r = sphere.getRadius();
  broadphase.rayTest(from.getOrigin(), to.getOrigin(), walk, btVector3(-r, -r, -r), btVector3(r, r, r));
}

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

// The collision objects whose boxes meet a query's box, into the scene's
// reused list.
struct BoxCandidates : btBroadphaseAabbCallback {
  explicit BoxCandidates(std::vector<const btCollisionObject*>& found) : found(found) { found.clear(); }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& found;
};

// Whether a sphere touches (or is inside) a shape at `pose`, measured against
// the surface Bullet collides with (a box's edges rounded by its margin);
// nullopt for the shapes left to Bullet's own pair test.
std::optional<bool> SphereTouches(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre,
                                  btScalar radius) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      const btVector3& core = box.getHalfExtentsWithoutMargin();
      btVector3 local = pose.invXform(centre);
      btVector3 closest = local;
      for (int i = 0; i < 3; ++i) closest[i] = btClamped(local[i], -core[i], core[i]);
      const btScalar reach = radius + box.getMargin();
      return (local - closest).length2() <= reach * reach;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      return (centre - pose.getOrigin()).length2() <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
      const btScalar along =
          btClamped(axis.dot(centre - pose.getOrigin()), -capsule.getHalfHeight(), capsule.getHalfHeight());
      const btScalar reach = radius + capsule.getRadius();
      return (centre - (pose.getOrigin() + axis * along)).length2() <= reach * reach;
    }
    default: return std::nullopt;
  }
}

bool HitTriggers(const PhysicsScene& scene, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && scene.queriesHitTriggers);
}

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

// Sorts the hits from `first` on.
void SortHits(std::vector<RaycastHit>& hits, std::ptrdiff_t first = 0) {
  if (static_cast<std::ptrdiff_t>(hits.size()) - first < 2) return;  // the sort's buffer is a heap block
  std::stable_sort(hits.begin() + first, hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider()->GetInstanceID() < b.collider()->GetInstanceID();
  });
}

}  // namespace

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
  RayWalk walk(from, to, query);
  broadphase_->rayTest(from, to, walk);
  out.reserve(query.hits.size());
  query.hits.ForEach([&](const QueryHit& q) { out.push_back(ToHit(q, origin, dir, length, true)); });
  SortHits(out);
  return out;
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
  // RayQueryHits for the nearest hit alone, without a list of hits.
  Sync();
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0)) return false;
  float length = ClipToWorld(origin, dir, maxDistance, 1.0f);
  if (length <= 0) return false;
  RayQuery query(*this, layerMask, HitTriggers(*this, triggers), false);
  query.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayWalk walk(from, to, query);
  broadphase_->rayTest(from, to, walk);
  const QueryHit* nearest = query.hits.nearest();
  if (!nearest) return false;
  if (hit) *hit = ToHit(*nearest, origin, dir, length, true);
  return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  return RayQueryHits(origin, direction, maxDistance, layerMask, triggers, true);
}

void PhysicsScene::Overlapping(const Vector3& position, float radius, int layerMask, bool hitTriggers,
                               std::vector<Collider*>& found) {
  // Boxes, spheres and capsules are measured here; the objects with another
  // kind of shape go through Bullet's pair test with a probe sphere.
  found.clear();
  radius = std::max(radius, 1e-4f);
  const btVector3 centre = ToBt(position);
  BoxCandidates candidates(candidateScratch_);
  broadphase_->aabbTest(centre - btVector3(radius, radius, radius), centre + btVector3(radius, radius, radius),
                        candidates);
  std::optional<btSphereShape> sphere;
  std::optional<btCollisionObject> probe;
  std::vector<Collider*>& touching = touchingScratch_;
  for (const btCollisionObject* object : candidates.found) {
    if (!ObjectAccepts(object, layerMask, hitTriggers)) continue;
    const auto* body = object->getUserIndex() == detail::kBody ? static_cast<const btRigidBody*>(object) : nullptr;
    touching.clear();
    bool measured = true;
    auto measure = [&](Collider* c) {
      if (!measured || !Accepts(c, layerMask, hitTriggers) || !c->state_->shape) return;
      const detail::ColliderState& s = *c->state_;
      btTransform pose = body ? body->getWorldTransform() * s.pose : object->getWorldTransform();
      std::optional<bool> touches = SphereTouches(*s.shape, pose, centre, radius);
      if (!touches)
        measured = false;
      else if (*touches)
        touching.push_back(c);
    };
    if (body)
      for (Collider* c : ChildrenOf(static_cast<const Rigidbody*>(object->getUserPointer()))) measure(c);
    else
      measure(static_cast<Collider*>(object->getUserPointer()));
    if (measured) {
      found.insert(found.end(), touching.begin(), touching.end());
      continue;
    }
    if (!probe) {
      sphere.emplace(radius);
      probe.emplace();
      probe->setCollisionShape(&*sphere);
      probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    }
    OverlapQuery query(*this, &*probe, layerMask, hitTriggers);
    dynamics_->contactPairTest(&*probe, const_cast<btCollisionObject*>(object), query);
    found.insert(found.end(), query.found.begin(), query.found.end());
  }
  std::sort(found.begin(), found.end(), ById);
  found.erase(std::unique(found.begin(), found.end()), found.end());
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
  std::vector<Collider*>& atStart = atStartScratch_;
  Overlapping(origin, radius, layerMask, hitTriggers, atStart);
  if (all) out.reserve(atStart.size());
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
    Sweep(*broadphase_, sphere, from, to, query);
    // The swept hits follow the start overlaps, sorted among themselves.
    const auto swept = static_cast<std::ptrdiff_t>(out.size());
    out.reserve(out.size() + query.hits.size());
    query.hits.ForEach([&](const QueryHit& q) { out.push_back(ToHit(q, origin, dir, length, false)); });
    SortHits(out, swept);
  }
  return out;
}

bool PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  // SweepHits for the nearest hit alone, on the scene's reused lists.
  Sync();
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || maxDistance < 0) return false;
  if (dynamics_->getNumCollisionObjects() == 0) return false;
  bool hitTriggers = HitTriggers(*this, triggers);
  radius = std::max(radius, 1e-4f);
  Overlapping(origin, radius, layerMask, hitTriggers, atStartScratch_);
  float length = ClipToWorld(origin, dir, maxDistance, radius + 1.0f);
  if (length <= 0) return false;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  SweepQuery query(*this, layerMask, hitTriggers, false, atStartScratch_);
  Sweep(*broadphase_, sphere, from, to, query);
  const QueryHit* nearest = query.hits.nearest();
  if (!nearest) return false;
  if (hit) *hit = ToHit(*nearest, origin, dir, length, false);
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
  std::vector<Collider*> found;
  Overlapping(position, radius, layerMask, HitTriggers(*this, triggers), found);
  return found;
}

}  // namespace platform
