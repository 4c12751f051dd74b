#pragma once
// A box collider: `size` along the object's local axes, around `center`.
#include "platform/core/Class.h"
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size);

  ZCLASS_FRIEND;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  Vector3 size_ = Vector3::one();
};
ZCLASS(BoxCollider, Collider, FIELDS(FIELD("size", size_)))

}  // namespace platform
