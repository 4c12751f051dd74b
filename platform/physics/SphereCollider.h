#pragma once
// A sphere collider of `radius` around `center`; the largest axis of the
// object's scale scales the radius.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  template <class V>
  void VisitFields(V& v) {
    Collider::VisitFields(v);
    v("radius", radius_);
  }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
