/*
 * Defines a pair of floats with inline arithmetic, nearly all of it usable in constant
 * expressions; what needs a square root is not constexpr. Static functions and free operators
 * return new vectors, while Normalize, the member Scale and the compound assignments change the
 * object in place.
 */
#pragma once
// 2D float vector value type with the engine's semantics. operator== is
// approximate (difference magnitude below 1e-5); ExactlyEquals compares
// exactly. normalized() of a vector shorter than 1e-5 is zero.
#include <cassert>
#include <cstddef>
#include <string>

#include "platform/core/Mathf.h"

namespace platform {

// An aggregate: `{x, y}` initialises it by position throughout, so the order of the two fields
// must not change.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Index 0 or 1 (precondition).
  constexpr float& operator[](int i) {
    // The assert disappears under NDEBUG; the index must then be right, as anything but 0 selects
    // y.
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // Avoids the root, so prefer it for comparing lengths, against a squared limit: (3,4) gives 25,
  // to be compared with 5 * 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // The limit keeps tiny lengths from blowing up rounding noise and zero from being a divisor.
    // (3,4) has m = 5 and gives (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }
  void Normalize() { *this = normalized(); }
  constexpr void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }

  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Zero is not checked: with IEEE floats the components become infinite or NaN.
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  // For cases where == is too loose: (0,0) and (0.000005,0) are equal under == but not here. A
  // vector with a NaN component does not even equal itself.
  constexpr bool ExactlyEquals(const Vector2& o) const { return x == o.x && y == o.y; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  // Extrapolates for t outside 0 to 1: from (0,0) to (10,0), t = 1.5 gives (15,0), where Lerp
  // stops at (10,0).
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Lands exactly on the target when it is within reach, so it does not overshoot; a negative
  // maxDistanceDelta moves away from it.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Unsigned angle in degrees; 0 if either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  // Zero when onNormal is (nearly) zero.
  static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
  // What remains of vector after its part along planeNormal is removed; a (nearly) zero normal
  // leaves vector unchanged.
  static Vector2 ProjectOnPlane(const Vector2& vector, const Vector2& planeNormal);
  // The normal must have unit length, as it is not normalised here. (1,-1) off (0,1): the dot
  // product is -1, f is 2, and the result is (1,1).
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }
  // Keeps the direction and shortens only; a vector already within maxLength comes back as it is.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  // Works per component, so the result may be neither input: (1,4) and (3,2) give (1,2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // See Mathf::SmoothDamp; the speed limit applies to the vector's length.
  static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

  // "(1.00, 2.00)", two decimals, locale independent.
  std::string ToString() const;
};

// Plain component arithmetic without tolerance; only operator== below is approximate.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
// Approximate, as the engine: |a - b| < 1e-5.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace platform
