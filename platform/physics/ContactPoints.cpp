#include "platform/physics/ContactPoints.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <new>
#include <optional>

namespace platform::detail {
namespace {

// Bullet's own advice for the extra queries: three, while the contact holds
// fewer than three points (a manifold keeps four).
constexpr int kPerturbations = 3;
constexpr int kPointsBeforePerturbing = 3;
// A normal whose angle to a capsule's sides has a sine at least this touches
// one of its round ends (about 11.5 degrees).
constexpr btScalar kEndOn = btScalar(0.2);

bool IsCapsuleAndBox(const btCollisionShape* a, const btCollisionShape* b) {
  const int x = a->getShapeType(), y = b->getShapeType();
  return (x == CAPSULE_SHAPE_PROXYTYPE && y == BOX_SHAPE_PROXYTYPE) ||
         (x == BOX_SHAPE_PROXYTYPE && y == CAPSULE_SHAPE_PROXYTYPE);
}

bool IsRound(const btCollisionShape* shape) {
  const int type = shape->getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool TouchesAtOnePoint(const btCollisionObjectWrapper* side, const btVector3& normal) {
  const btCollisionShape* shape = side->getCollisionShape();
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return true;
  if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
  const int up = static_cast<const btCapsuleShape*>(shape)->getUpAxis();
  const btVector3 axis = side->getWorldTransform().getBasis().getColumn(up);
  return btFabs(axis.dot(normal)) >= kEndOn;
}

// A capsule along a box face touches it along a line, whose ends are where
// the spheres at the ends of the capsule meet the box: those two contacts
// come from a closest point on the box each, at the cost of a clamp, where
// the tilted queries would each run a whole GJK. The box counts with its
// rounded margin, as GJK sees it. False (and nothing added) when an end
// sphere's centre is inside the box, which only the queries can resolve.
bool AddCapsuleEnds(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, btManifoldResult* result) {
  const bool capsuleIsA = a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
  const btCollisionObjectWrapper* capsuleSide = capsuleIsA ? a : b;
  const btCollisionObjectWrapper* boxSide = capsuleIsA ? b : a;
  auto* capsule = static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
  auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
  const btTransform& capsulePose = capsuleSide->getWorldTransform();
  const btTransform& boxPose = boxSide->getWorldTransform();
  const btVector3 axis = capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  const btVector3& core = box->getHalfExtentsWithoutMargin();
  const btScalar margin = box->getMargin();
  const btScalar radius = capsule->getRadius();
  btVector3 onBox[2], normals[2];  // normals from the box towards the capsule
  btScalar depths[2];
  for (int end = 0; end < 2; ++end) {
    const btVector3 centre = capsulePose.getOrigin() + (end == 0 ? axis : -axis);
    btVector3 local = boxPose.invXform(centre);
    for (int i = 0; i < 3; ++i) local[i] = btClamped(local[i], -core[i], core[i]);
    const btVector3 closest = boxPose(local);
    const btVector3 away = centre - closest;
    const btScalar length = away.length();
    if (length < SIMD_EPSILON) return false;
    normals[end] = away / length;
    onBox[end] = closest + normals[end] * margin;
    depths[end] = length - margin - radius;
  }
  for (int end = 0; end < 2; ++end) {
    // The normal is on b and points towards a; the point lies on b.
    if (capsuleIsA)
      result->addContactPoint(normals[end], onBox[end], depths[end]);
    else
      result->addContactPoint(-normals[end], onBox[end] + normals[end] * depths[end], depths[end]);
  }
  return true;
}

class ContactPointsAlgorithm : public btCollisionAlgorithm {
 public:
  ContactPointsAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, btConvexPenetrationDepthSolver* solver)
      : btCollisionAlgorithm(ci), solver_(solver), manifold_(ci.m_manifold) {}

  ~ContactPointsAlgorithm() override {
    one_.reset();
    several_.reset();
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
      ownManifold_ = true;
    }
    if (!one_) {
      // Both work on this one manifold, which they leave to this algorithm.
      btCollisionAlgorithmConstructionInfo shared(m_dispatcher, -1);
      shared.m_manifold = manifold_;
      one_.emplace(manifold_, shared, a, b, solver_, 0, 0);
      several_.emplace(manifold_, shared, a, b, solver_, kPerturbations, kPointsBeforePerturbing);
    }
    result->setPersistentManifold(manifold_);
    const btCollisionShape* x = a->getCollisionShape();
    const btCollisionShape* y = b->getCollisionShape();
    const bool capsuleAndBox = IsCapsuleAndBox(x, y);
    const bool alongSide = manifold_->getNumContacts() > 0 && NeedsSeveral(a, b);
    if (!IsRound(x) && !IsRound(y)) {
      several_->processCollision(a, b, info, result);
    } else if (alongSide && !capsuleAndBox) {
      several_->processCollision(a, b, info, result);
    } else {
      one_->processCollision(a, b, info, result);
      // Along a capsule's side, held or just made: the other points too.
      if (alongSide || (manifold_->getNumContacts() > 0 && NeedsSeveral(a, b))) {
        if (!capsuleAndBox || !AddCapsuleEnds(a, b, result)) several_->processCollision(a, b, info, result);
      }
    }
    if (ownManifold_) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b, const btDispatcherInfo& info,
                                 btManifoldResult* result) override {
    return one_ ? one_->calculateTimeOfImpact(a, b, info, result) : btScalar(1);
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 private:
  bool NeedsSeveral(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) const {
    for (int i = 0; i < manifold_->getNumContacts(); ++i) {
      const btVector3& normal = manifold_->getContactPoint(i).m_normalWorldOnB;
      if (!TouchesAtOnePoint(a, normal) && !TouchesAtOnePoint(b, normal)) return true;
    }
    return false;
  }

  btConvexPenetrationDepthSolver* solver_;
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
  std::optional<btConvexConvexAlgorithm> one_;      // one query a step
  std::optional<btConvexConvexAlgorithm> several_;  // and the tilted ones
};

struct ContactPointsCreateFunc : btCollisionAlgorithmCreateFunc {
  explicit ContactPointsCreateFunc(btConvexPenetrationDepthSolver* solver) : solver(solver) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper*,
                                                 const btCollisionObjectWrapper*) override {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ContactPointsAlgorithm));
    return new (memory) ContactPointsAlgorithm(ci, solver);
  }
  btConvexPenetrationDepthSolver* solver;
};

}  // namespace

int ContactPointsAlgorithmSize() { return static_cast<int>(sizeof(ContactPointsAlgorithm)); }

std::unique_ptr<btCollisionAlgorithmCreateFunc> InstallContactPoints(btCollisionDispatcher& dispatcher,
                                                                     btCollisionConfiguration& config) {
  // Two capsules meet through the plain convex-convex algorithm in every configuration.
  btCollisionAlgorithmCreateFunc* plain =
      config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
  auto* solver = static_cast<btConvexConvexAlgorithm::CreateFunc*>(plain)->m_pdSolver;
  auto made = std::make_unique<ContactPointsCreateFunc>(solver);
  for (int i = 0; i < MAX_BROADPHASE_COLLISION_TYPES; ++i)
    for (int j = 0; j < MAX_BROADPHASE_COLLISION_TYPES; ++j) {
      if (config.getCollisionAlgorithmCreateFunc(i, j) == plain)
        dispatcher.registerCollisionCreateFunc(i, j, made.get());
      if (config.getClosestPointsAlgorithmCreateFunc(i, j) == plain)
        dispatcher.registerClosestPointsCreateFunc(i, j, made.get());
    }
  return made;
}

}  // namespace platform::detail
