#pragma once
// Value tests on rotations.
#include <cmath>

#include "platform/core/Quaternion.h"

namespace Zindle {

struct QuaternionExtensions {
  static bool IsNan(const platform::Quaternion& q) {
    return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w);
  }
};

}  // namespace Zindle
