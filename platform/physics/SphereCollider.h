#pragma once
// A sphere collider of `radius` around `center`; the largest axis of the
// object's scale scales the radius.
#include "platform/core/Class.h"
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ZCLASS_FRIEND;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};
ZCLASS(SphereCollider, Collider, FIELDS(FIELD("radius", radius_)))

}  // namespace platform
