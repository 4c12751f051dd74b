/*
 * Converts between screen points, world points and a rect's local points. The containment test
 * builds on the local conversion, which builds on the world one, so a null rect or a missed plane
 * comes back as false through the whole chain.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/core/Plane.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // Starts in front of the canvas plane: a rect at z 0 facing the ray is met at distance 100.
  return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  // Set before any test, so a failed call leaves zero and not the caller's old value.
  worldPoint = Vector3::zero();
  if (!rect) return false;
  Ray ray = ScreenPointToRay(camera, screenPoint);
  // The plane passes through the pivot, where the rect's position lies, and turns with the rect.
  Plane plane(rect->rotation() * Vector3::back(), rect->position());
  float distance = 0;
  if (!plane.Raycast(ray, distance)) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  // The result has to be tested first, because the zero left by a failed conversion could itself
  // lie inside the rect.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace platform
