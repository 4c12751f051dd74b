#pragma once
// Plane {normal, distance}: the points p with Dot(normal, p) + distance == 0.
// The constructors normalise the normal; the positive side is where it points.
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  // Through three points; the normal follows Cross(b - a, c - a).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
  constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  constexpr void Flip() {
    normal = -normal;
    distance = -distance;
  }
  constexpr Plane flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
  }
  // True when the ray hits the plane ahead of its origin. enter is the
  // distance along the ray (negative when the plane is behind; 0 if parallel).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace platform
