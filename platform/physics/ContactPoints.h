#pragma once
// Contact points of convex pairs: several per step only where one point
// cannot hold the contact. A capsule lying along a face (a racer sliding
// along a wall) or two flat faces touch along a line or a patch, which one
// query per step does not cover; there Bullet's extra queries that tilt one
// shape a little gather more points at once, and against a box the ends of
// the line come from the capsule's end spheres instead, at the cost of a
// clamp each. A sphere, or a capsule touched on one of its round ends,
// touches at one point, which one query finds, so those pairs skip the rest.
// Internal: only the physics scene's sources include it.
#include <btBulletCollisionCommon.h>

#include <memory>

namespace platform::detail {

// The collision configuration's pool must hold the algorithm this makes.
int ContactPointsAlgorithmSize();

// Makes the algorithm for every pair of shape types that `config` gives to
// Bullet's plain convex-convex algorithm, for contacts and for closest-point
// queries, and registers it with `dispatcher`. The returned maker must
// outlive the dispatcher.
std::unique_ptr<btCollisionAlgorithmCreateFunc> InstallContactPoints(btCollisionDispatcher& dispatcher,
                                                                     btCollisionConfiguration& config);

}  // namespace platform::detail
