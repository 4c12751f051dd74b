#pragma once
// A data-only rectangle collider of `size` in the object's XY plane; bounds
// enclose its four transformed corners.
#include "platform/core/Class.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(const Vector2& size) { size_ = size; }
  Bounds bounds() const override;

  ZCLASS_FRIEND;

 private:
  Vector2 size_ = Vector2::one();
};
ZCLASS(BoxCollider2D, Collider2D, FIELDS(FIELD("size", size_)))

}  // namespace platform
