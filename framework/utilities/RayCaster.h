#pragma once
// The one physics query the spawn scan needs: does a ray from `origin` along
// `direction` (unit length) hit a collider of the layers in `layerMask`
// within `maxDistance`. The physics module provides the real one.
#include "platform/core/Vector3.h"

namespace Zindle {

class RayCaster {
 public:
  virtual ~RayCaster() = default;
  virtual bool Raycast(const platform::Vector3& origin, const platform::Vector3& direction, float maxDistance,
                       int layerMask) const = 0;
};

}  // namespace Zindle
