/*
 * Provides integer triples with component-wise arithmetic and the bridges to the float and 2D
 * vectors. Float vectors come in through FloorToInt, CeilToInt or RoundToInt, which differ in how
 * they treat fractions, and go back through ToVector3. Lengths are computed in float, while
 * sqrMagnitude stays in int. Equality and hash read the same three components, so equal keys hash
 * alike.
 */
#pragma once
// 3D integer vector (grid cells). Exact ==; std::hash for map keys.
// Division by zero is the caller's precondition, as for plain ints.
#include <cassert>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"

namespace platform {

// An aggregate without constructors: the brace initialisers below depend on the order x, y, z, and
// a component left out becomes 0.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  // Index 0..2 (precondition).
  constexpr int& operator[](int i) {
    // Checked in builds with asserts only; without them an index other than 0 or 1 reaches z.
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }
  constexpr int operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }

  // The sum must fit an int: a single component of 46341 already squares to 2147488281, above the
  // limit of 2147483647.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const {
    // Converting before squaring means large components lose precision instead of overflowing an
    // int.
    float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    return Mathf::Sqrt(fx * fx + fy * fy + fz * fz);
  }
  constexpr void Scale(const Vector3Int& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
  }
  // Keeps each component within [min, max] of the matching component.
  constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
    // Each axis has its own bounds: (5, -1, 2) between (0, 0, 0) and (3, 3, 3) becomes (3, 0, 2).
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
  }

  constexpr Vector3Int& operator+=(const Vector3Int& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3Int& operator-=(const Vector3Int& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3Int& operator*=(int s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }

  // Subtracts as ints, so each difference must fit one; (1, 2, 3) to (1, 5, 7) gives (0, -3, -4)
  // and a distance of 5.
  static float Distance(const Vector3Int& a, const Vector3Int& b) {
    return Vector3Int{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Rounds down for negatives too, so -0.5 lands in cell -1, where a plain cast would give 0.
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  // Half to even, like Mathf::RoundToInt.
  static Vector3Int RoundToInt(const Vector3& v) {
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  // "(1, 2, 3)"
  std::string ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
  }
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3Int operator*(int s, const Vector3Int& a) { return {a.x * s, a.y * s, a.z * s}; }
// Truncates towards zero, unlike FloorToInt: (-3, 3, 5) / 2 is (-1, 1, 2).
constexpr Vector3Int operator/(const Vector3Int& a, int s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

constexpr Vector3 ToVector3(const Vector3Int& v) {
  // Floats hold whole numbers exactly up to 16777216; 16777217 already comes out as 16777216.
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
// Going to 3D and back keeps a 2D value intact, while the reverse trip loses z.
constexpr Vector3Int ToVector3Int(const Vector2Int& v) { return {v.x, v.y, 0}; }
constexpr Vector2Int ToVector2Int(const Vector3Int& v) { return {v.x, v.y}; }

}  // namespace platform

template <>
struct std::hash<platform::Vector3Int> {
  std::size_t operator()(const platform::Vector3Int& v) const noexcept {
    std::hash<int> hi;
    std::size_t h = hi(v.x);
    // Mixes each component into shifted copies of the hash so far, which makes (1, 2, 3) and (3,
    // 2, 1) normally differ.
    h ^= hi(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= hi(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
};
