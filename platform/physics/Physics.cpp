/*
 * Forwards the static physics calls to the current world's PhysicsScene, which holds the settings
 * and does the work. Nothing is kept here: the scene is looked up again on each call, so a change
 * of current world redirects the next call. The query overloads differ only in how they take the
 * ray and whether they hand back a hit, and all end in the matching scene method.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {
namespace {
// The single place where the target scene is chosen; a reference from it should not be kept across
// a change of world.
PhysicsScene& CurrentScene() { return PhysicsScene::Current(); }
}  // namespace

Vector3 Physics::gravity() { return CurrentScene().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { CurrentScene().SetGravity(gravity); }
// The flag is a field of the scene, so setting it affects queries in that world only.
bool Physics::queriesHitTriggers() { return CurrentScene().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { CurrentScene().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  CurrentScene().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return CurrentScene().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) { CurrentScene().IgnoreCollision(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  return CurrentScene().GetIgnoreCollision(a, b);
}
// Useful after moving objects when something other than a query is to see the new poses, as the
// queries sync by themselves.
void Physics::SyncTransforms() { CurrentScene().Sync(); }

// The scene takes the hit as a pointer in last place, while callers here pass it by reference
// before the distance.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return CurrentScene().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit tells the scene that only the yes or no answer is wanted.
  return CurrentScene().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Unpacks the ray, so it behaves exactly like the call with a separate origin and direction.
  return CurrentScene().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return CurrentScene().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return CurrentScene().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return CurrentScene().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

// Takes no direction or distance, and its default mask is AllLayers, so unlike the casts it
// includes the Ignore Raycast layer unless told otherwise.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return CurrentScene().OverlapSphere(position, radius, layerMask, triggers);
}

}  // namespace platform
