#pragma once
// The engine's physics calls on the current world: gravity, the layer
// collision matrix, ignored collider pairs and scene queries, which see the
// transforms as they are now. Hits come by distance (ties by instance id).
// A zero direction or a negative distance finds nothing.
#include <limits>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// UseGlobal follows Physics::queriesHitTriggers (true unless changed).
ZENUM(QueryTriggerInteraction, int, UseGlobal = 0, Ignore = 1, Collide = 2)

struct Physics {
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The 32x32 matrix of layer pairs that collide (both ways); starts from the
  // layer settings. Affects contacts and triggers, not queries.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Stops contacts and triggers between two colliders until undone or one of
  // them is destroyed.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);

  // Pushes transform changes into the physics scene now (queries do it themselves).
  static void SyncTransforms();

  // First hit along the ray. A collider that contains the origin is not hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // One hit per collider (its nearest).
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // First collider the swept sphere touches. Colliders the sphere already
  // overlaps at the origin are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the swept sphere touches, one hit each. Colliders already
  // overlapped at the origin come first, with distance 0, point zero and the
  // normal opposite to the direction.
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the sphere, by ascending instance id.
  // Pointers are valid until the next destroy.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace platform
