/*
 * Defines a four-component float value with arithmetic and conversions to and from the 2D and 3D
 * vectors. Length, dot product and distance treat w like the other components, and no conversion
 * divides by it. Compound operators and the member Scale and Normalize change the object in place,
 * while the static functions and free operators return new values.
 */
#pragma once
// 4D float vector value type (shader vectors, homogeneous points). operator==
// is exact here; normalized() of a vector shorter than 1e-5 is zero.
#include <cassert>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

// An aggregate: the brace initialisers below rely on the member order x, y, z, w.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Index 0..3 (precondition).
  constexpr float& operator[](int i) {
    // With asserts compiled out, an index outside 0..2 falls through to w.
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  // Squares overflow to infinity once a component passes about 1.8e19, and magnitude() then
  // returns infinity as well.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    float m = magnitude();
    // The threshold avoids dividing by zero or by a length that is mostly rounding noise. A NaN
    // length fails the comparison and also gives zero. (0, 0, 3, 4) has length 5 and becomes (0,
    // 0, 0.6, 0.8).
    return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
  }
  void Normalize() { *this = normalized(); }
  constexpr void Scale(const Vector4& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
    w *= s.w;
  }

  constexpr Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  // A zero s is not caught; under IEEE arithmetic the components become infinity or NaN.
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
  }
  // A t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8. At t = 0 finite inputs return
  // a exactly, while at t = 1 rounding may miss b slightly.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    // Limiting t first keeps the result between a and b, so t = 1.5 from 2 to 6 stops at 6.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  // Zero when onNormal is (nearly) zero.
  static Vector4 Project(const Vector4& a, const Vector4& onNormal);
  // Picks per component, so the result can equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0) give
  // (1, 2, 0, 0).
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  // "(1.00, 2.00, 3.00, 4.00)", two decimals, locale independent.
  std::string ToString() const;
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// No tolerance, unlike Vector3: nearly equal values differ, +0 equals -0, and a vector holding NaN
// is not equal to itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Conversions (missing components are 0, extra ones dropped).
constexpr Vector4 ToVector4(const Vector3& v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
constexpr Vector4 ToVector4(const Vector2& v) { return {v.x, v.y, 0.0f, 0.0f}; }
// Drops w without a perspective divide: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
constexpr Vector3 ToVector3(const Vector4& v) { return {v.x, v.y, v.z}; }
constexpr Vector2 ToVector2(const Vector4& v) { return {v.x, v.y}; }

}  // namespace platform
