#pragma once
// A capsule collider: total `height` (end to end, at least 2 * radius) along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z), `radius` around it.
#include "platform/core/Class.h"
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  // Values outside 0-2 are refused with an error line.
  void SetDirection(int direction);

  ZCLASS_FRIEND;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};
ZCLASS(CapsuleCollider, Collider,
       FIELDS(FIELD("radius", radius_), FIELD("height", height_), FIELD("direction", direction_)))

}  // namespace platform
