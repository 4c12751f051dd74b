/*
 * Implements stepping, projection and text for Vector4, with w counted in lengths and dot products
 * like the other components.
 */
#include "platform/core/Vector4.h"

#include "platform/core/FloatFormat.h"

namespace platform {

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
  Vector4 diff = target - current;
  float sqrDist = diff.sqrMagnitude();
  // Without the sign test a step of -5 over distance 3 would pass as 9 <= 25 and jump to target.
  if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + diff / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& onNormal) {
  float sqr = Dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return zero();
  return onNormal * (Dot(a, onNormal) / sqr);
}

std::string Vector4::ToString() const { return FormatTuple({x, y, z, w}, 2); }

}  // namespace platform
