#pragma once
// Column-major 4x4 float matrix (fields mRC: row R, column C, stored column by
// column). Default-constructs to identity. inverse() of a singular matrix is
// the zero matrix. Perspective() maps a view space looking down +Z (the
// inverse of a camera's TRS, no flip) to OpenGL-style clip space, z in [-w, w].
#include <cassert>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace platform {

struct Matrix4x4 {
  float m00 = 1, m10 = 0, m20 = 0, m30 = 0;  // column 0
  float m01 = 0, m11 = 1, m21 = 0, m31 = 0;  // column 1
  float m02 = 0, m12 = 0, m22 = 1, m32 = 0;  // column 2
  float m03 = 0, m13 = 0, m23 = 0, m33 = 1;  // column 3

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() { return {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
  static constexpr Matrix4x4 FromColumns(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    return {c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w};
  }
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Vertical field of view in degrees; see the header comment for the convention.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);

  // Element by column-major index 0..15 (precondition).
  constexpr float& operator[](int index);
  constexpr float operator[](int index) const;
  constexpr float& operator()(int row, int column) { return (*this)[row + column * 4]; }
  constexpr float operator()(int row, int column) const { return (*this)[row + column * 4]; }

  constexpr Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
  constexpr void SetColumn(int i, const Vector4& c) {
    (*this)(0, i) = c.x;
    (*this)(1, i) = c.y;
    (*this)(2, i) = c.z;
    (*this)(3, i) = c.w;
  }

  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const {
    return {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33};
  }
  // Rotation part of a TRS matrix (from its forward and up columns).
  Quaternion rotation() const;
  // Lengths of the first three columns; the sign of a mirrored axis is lost.
  Vector3 lossyScale() const;

  // Projective: divides by the resulting w.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine: ignores the bottom row.
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  }
  // Direction: rotation and scale only.
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
  }
};

// Column-major index to field, without pointer arithmetic across fields.
inline constexpr float Matrix4x4::*kMatrix4x4Elements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

constexpr float& Matrix4x4::operator[](int index) {
  assert(index >= 0 && index < 16);
  return this->*kMatrix4x4Elements[index];
}
constexpr float Matrix4x4::operator[](int index) const {
  assert(index >= 0 && index < 16);
  return this->*kMatrix4x4Elements[index];
}

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r = Matrix4x4::zero();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
  return r;
}

constexpr Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace platform
