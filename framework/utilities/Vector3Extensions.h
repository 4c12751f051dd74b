#pragma once
// Small value operations on 3D vectors; each returns a new vector. The
// normalisations give zero for a flattened length of 1e-5 or less.
#include <cmath>

#include "platform/core/Vector3.h"

namespace Zindle {

struct Vector3Extensions {
  static bool IsNan(const platform::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
  static platform::Vector3 AddX(platform::Vector3 v, float d) {
    v.x += d;
    return v;
  }
  static platform::Vector3 AddY(platform::Vector3 v, float d) {
    v.y += d;
    return v;
  }
  static platform::Vector3 AddZ(platform::Vector3 v, float d) {
    v.z += d;
    return v;
  }
  static platform::Vector3 SetX(platform::Vector3 v, float value) {
    v.x = value;
    return v;
  }
  static platform::Vector3 SetY(platform::Vector3 v, float value) {
    v.y = value;
    return v;
  }
  static platform::Vector3 SetZ(platform::Vector3 v, float value) {
    v.z = value;
    return v;
  }
  static platform::Vector3 ToXY(const platform::Vector3& v) { return {v.x, v.y, 0.0f}; }
  static platform::Vector3 ToXZ(const platform::Vector3& v) { return {v.x, 0.0f, v.z}; }
  static platform::Vector3 NormalizeXY(const platform::Vector3& v) { return ToXY(v).normalized(); }
  static platform::Vector3 NormalizeXZ(const platform::Vector3& v) { return ToXZ(v).normalized(); }
};

}  // namespace Zindle
