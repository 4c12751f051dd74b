#pragma once
// Base of the data-only 2D colliders: no 2D simulation runs here. They carry
// the fields game code reads (trigger flag, offset, size or radius) and
// answer their world bounds from the transform.
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace platform {

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  Vector2 offset() const { return offset_; }
  void SetOffset(const Vector2& offset) { offset_ = offset; }
  virtual Bounds bounds() const = 0;

  template <class V>
  void VisitFields(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
  }

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Vector2 offset_ = Vector2::zero();
  bool isTrigger_ = false;
};

}  // namespace platform
