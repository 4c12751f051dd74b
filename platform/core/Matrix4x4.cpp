/*
 * Builds transform and projection matrices, inverts them, and reads rotation and scale back out.
 * TRS puts the scaled axes in the first three columns and the position in the fourth, and
 * rotation() and lossyScale() rely on that layout. No call changes its matrix; each returns a new
 * value.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>

namespace platform {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
  // The expansion expects a unit quaternion; with another length the axes are distorted as well as
  // turned.
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m;
  // Each column is a rotated axis times its own scale. For a 90 degree turn about z, zz and wz are
  // 1, so m00 is 0 and m10 is scale.x: x turns into y. The bottom row keeps its identity default.
  m.m00 = (1.0f - (yy + zz)) * scale.x;
  m.m10 = (xy + wz) * scale.x;
  m.m20 = (xz - wy) * scale.x;
  m.m01 = (xy - wz) * scale.y;
  m.m11 = (1.0f - (xx + zz)) * scale.y;
  m.m21 = (yz + wx) * scale.y;
  m.m02 = (xz + wy) * scale.z;
  m.m12 = (yz - wx) * scale.z;
  m.m22 = (1.0f - (xx + yy)) * scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  // The cotangent of half the angle: 90 degrees gives 1, a narrower view a larger value.
  float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  float depth = zFar - zNear;
  Matrix4x4 m = zero();
  m.m00 = f / aspect;
  m.m11 = f;
  // zNear and zFar must differ, as depth divides both terms. With planes 1 and 3 the terms are 2
  // and -3: z = 1 gives -1 with w 1, and z = 3 gives 3 with w 3, the two ends of [-w, w].
  m.m22 = (zFar + zNear) / depth;
  m.m23 = -2.0f * zFar * zNear / depth;
  m.m32 = 1.0f;  // clip w is the view-space depth
  return m;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Double precision limits the rounding loss in the sums of triple products, whose terms often
  // cancel.
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
  // Cofactors of the column-major array (the classic expansion).
  double inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Row 0 of inv times column 0 of the source, which reuses four cofactors already computed.
  double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // There is no threshold for small determinants: a uniform scale of 0.001 has about 1e-9 and
  // still inverts to 1000. NaN or infinite entries make det non-finite and also end here.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  Matrix4x4 r = zero();
  for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
  return r;
}

Quaternion Matrix4x4::rotation() const {
  // Column 0 is not read, so a negative x scale does not affect the result.
  Vector4 f = GetColumn(2), u = GetColumn(1);
  return Quaternion::LookRotation({f.x, f.y, f.z}, {u.x, u.y, u.z});
}

Vector3 Matrix4x4::lossyScale() const {
  // A TRS scale of (-2, 1, 1) comes back as (2, 1, 1).
  return {Vector3{m00, m10, m20}.magnitude(), Vector3{m01, m11, m21}.magnitude(), Vector3{m02, m12, m22}.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // For a TRS matrix r.w is 1 and the division changes nothing. With Perspective it is the
  // view-space z, so a point at depth 4 is divided by 4, and one at depth 0 has no finite result.
  float w = 1.0f / r.w;
  return {r.x * w, r.y * w, r.z * w};
}

}  // namespace platform
