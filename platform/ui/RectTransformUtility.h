#pragma once
// Screen-space questions about rect transforms. A null camera means an
// overlay canvas: screen pixels are world x/y, looking along +z. Conversions
// through a rect's plane answer false when the ray misses it.
#include "platform/core/Ray.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

struct RectTransformUtility {
  static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace platform
