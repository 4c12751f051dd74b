#pragma once
// A box collider: `size` along the object's local axes, around `center`.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size);

  template <class V>
  void VisitFields(V& v) {
    Collider::VisitFields(v);
    v("size", size_);
  }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace platform
