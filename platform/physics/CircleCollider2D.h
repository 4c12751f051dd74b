#pragma once
// A data-only circle collider in the object's XY plane; its radius scales with
// the larger of the x and y scales. Bounds have zero depth along z.
#include "platform/core/Class.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  Bounds bounds() const override;

  ZCLASS_FRIEND;

 private:
  float radius_ = 0.5f;
};
ZCLASS(CircleCollider2D, Collider2D, FIELDS(FIELD("radius", radius_)))

}  // namespace platform
