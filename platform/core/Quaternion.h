#pragma once
// Rotation quaternion {x, y, z, w} with the engine's conventions: left-handed,
// degrees at the API, Euler(x, y, z) = qY * qX * qZ (Z first, then X, then Y),
// q * v rotates v. operator== is approximate (dot > 1 - 1e-6); std::hash and
// std::equal_to are exact, for map keys.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles (degrees) that Euler() turns back into this rotation; each in [0, 360).
  Vector3 eulerAngles() const;
  // Axis need not be unit length; a zero axis gives identity.
  static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
  // Angle in [0, 360]; the axis is (1, 0, 0) for a rotation of (nearly) 0.
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // Rotation whose +Z is forward and whose +Y lies towards up. Identity for a
  // zero forward; when up is parallel to forward, the shortest turn from +Z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  // Shortest rotation taking direction `from` to direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Inverse(const Quaternion& q);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Unit length; identity when the length is (nearly) zero.
  static Quaternion Normalize(const Quaternion& q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion normalized() const { return Normalize(*this); }

  // Spherical interpolation along the shorter arc.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (negative turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  constexpr bool ExactlyEquals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  // "(0.00000, 0.00000, 0.00000, 1.00000)", five decimals, locale independent.
  std::string ToString() const;
};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q assumed unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// Approximate, as the engine: the same rotation up to float noise. q and -q
// (the same rotation) compare unequal, as in the engine.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }

}  // namespace platform

template <>
struct std::hash<platform::Quaternion> {
  // Hashes the exact values (+0 and -0 alike); see std::equal_to below.
  std::size_t operator()(const platform::Quaternion& q) const noexcept;
};

// Map keys compare exactly, so that equal keys hash alike; operator== stays approximate.
template <>
struct std::equal_to<platform::Quaternion> {
  constexpr bool operator()(const platform::Quaternion& a, const platform::Quaternion& b) const {
    return a.ExactlyEquals(b);
  }
};
