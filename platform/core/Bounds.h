#pragma once
// Axis-aligned box {center, extents}; extents are half the size. Contains and
// Intersects include the faces. Exact ==.
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  constexpr bool Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Grows to include the point / the other box.
  constexpr void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
  constexpr bool Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  // The point itself when inside.
  constexpr Vector3 ClosestPoint(const Vector3& point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
  constexpr float SqrDistance(const Vector3& point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }
  // True when the ray meets the box; distance is where it enters along the
  // ray, 0 when the origin is inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float ignored = 0.0f;
    return IntersectRay(ray, ignored);
  }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center.ExactlyEquals(b.center) && a.extents.ExactlyEquals(b.extents);
}

}  // namespace platform
