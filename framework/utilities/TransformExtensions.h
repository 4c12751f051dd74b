#pragma once
// Pose extensions on engine transforms, child first: Identity and
// IdentityLocal put `trans` under `parent` in the given pose through
// Util::TransformIdentity / TransformIdentityLocal (null trans: nothing).
#include "framework/utilities/Util.h"

namespace Zindle {

struct TransformExtensions {
  static void Identity(platform::Transform* trans, platform::Transform* parent,
                       const platform::Vector3& position = platform::Vector3::zero(),
                       const platform::Quaternion& rotate = platform::Quaternion::identity(),
                       const platform::Vector3& scale = platform::Vector3::one()) {
    Util::TransformIdentity(parent, trans, position, rotate, scale);
  }
  static void IdentityLocal(platform::Transform* trans, platform::Transform* parent,
                            const platform::Vector3& position = platform::Vector3::zero(),
                            const platform::Quaternion& rotate = platform::Quaternion::identity(),
                            const platform::Vector3& scale = platform::Vector3::one()) {
    Util::TransformIdentityLocal(parent, trans, position, rotate, scale);
  }
};

}  // namespace Zindle
