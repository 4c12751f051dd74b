/*
 * Defines a pair of ints whose arithmetic stays in int; only lengths, distances and ToVector2 go
 * to float. Coming from Vector2, the caller picks floor, ceiling or rounding by name. Exact
 * equality and the hash at the end both use x and y, which lets the type serve as a key in
 * unordered containers.
 */
#pragma once
// 2D integer vector (grid cells, pixel sizes). Exact ==; std::hash for map keys.
// Division by zero is the caller's precondition, as for plain ints.
#include <cassert>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace platform {

// An aggregate, initialised by position as `{x, y}`, so the field order matters.
struct Vector2Int {
  int x = 0;
  int y = 0;

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Index 0 or 1 (precondition).
  constexpr int& operator[](int i) {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  constexpr int operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // The sum must fit an int: with 32 bits, (32767, 32767) gives 2147352578 and still fits, while
  // (32768, 32768) does not.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const {
    // Converts before multiplying, so large components do not overflow as they could in
    // sqrMagnitude; the price is float rounding.
    return Mathf::Sqrt(static_cast<float>(x) * static_cast<float>(x) + static_cast<float>(y) * static_cast<float>(y));
  }
  constexpr void Scale(const Vector2Int& s) {
    x *= s.x;
    y *= s.y;
  }
  // Keeps each component within [min, max] of the matching component.
  constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
    // Each axis is limited on its own: (5,-3) within (0,0) and (3,3) becomes (3,0).
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }

  constexpr Vector2Int& operator+=(const Vector2Int& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(const Vector2Int& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }

  static float Distance(const Vector2Int& a, const Vector2Int& b) {
    // The differences are taken in int and must fit; only the length is computed in float.
    return Vector2Int{a.x - b.x, a.y - b.y}.magnitude();
  }
  static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // Rounds towards negative infinity, not zero: (-0.5, 1.5) gives (-1, 1). Grid cells therefore
  // keep the same size on both sides of the origin, which a plain cast to int would not give.
  static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  // Half to even, like Mathf::RoundToInt.
  static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

  // "(1, 2)"
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
// Component by component, the same as the static Scale; this is not a dot product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2Int operator*(const Vector2Int& a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, const Vector2Int& a) { return {a.x * s, a.y * s}; }
// Truncates towards zero as int division does: (-3,3) / 2 is (-1,1), unlike FloorToInt on the
// float quotient, which gives (-2,1).
constexpr Vector2Int operator/(const Vector2Int& a, int s) { return {a.x / s, a.y / s}; }
// Must compare the same fields the hash uses, so that equal vectors have equal hashes.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }

// A float holds each int exactly only up to 16777216 in size; beyond that components may be
// rounded.
constexpr Vector2 ToVector2(const Vector2Int& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace platform

// Specialising std::hash lets std::unordered_map and std::unordered_set take Vector2Int keys
// without naming a hasher.
template <>
struct std::hash<platform::Vector2Int> {
  std::size_t operator()(const platform::Vector2Int& v) const noexcept {
    std::size_t h = std::hash<int>{}(v.x);
    // Mixing in shifted copies of h makes the order of x and y count. A bare XOR of the two hashes
    // would give (1,2) and (2,1) the same value, and 0 for every vector with x equal to y. The
    // sums are unsigned, so wrapping round is well defined.
    return h ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
};
