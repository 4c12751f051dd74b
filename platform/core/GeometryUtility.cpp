#include "platform/core/GeometryUtility.h"

namespace platform {

void CalculateFrustumPlanes(const Matrix4x4& m, Plane planes[6]) {
  // Clip-space inequalities -w <= x, y, z <= w give each plane as row 3 +/- row i.
  Vector4 row[4];
  for (int i = 0; i < 4; ++i) row[i] = {m(i, 0), m(i, 1), m(i, 2), m(i, 3)};
  const Vector4 raw[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                          row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (int i = 0; i < 6; ++i) {
    Vector3 n{raw[i].x, raw[i].y, raw[i].z};
    float length = n.magnitude();
    Plane p;
    if (length > 0.0f) {
      p.normal = n / length;
      p.distance = raw[i].w / length;
    }
    planes[i] = p;
  }
}

bool TestPlanesAABB(const Plane planes[6], const Bounds& bounds) {
  for (int i = 0; i < 6; ++i) {
    const Plane& p = planes[i];
    // Reach of the box towards the plane's normal.
    float radius = bounds.extents.x * Mathf::Abs(p.normal.x) + bounds.extents.y * Mathf::Abs(p.normal.y) +
                   bounds.extents.z * Mathf::Abs(p.normal.z);
    if (p.GetDistanceToPoint(bounds.center) + radius < 0.0f) return false;
  }
  return true;
}

}  // namespace platform
