#pragma once
// Base of the data-only 2D colliders: no 2D simulation runs here. They carry
// the fields game code reads (trigger flag, offset, size or radius) and
// answer their world bounds from the transform.
#include "platform/core/Bounds.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"

namespace platform {

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  Vector2 offset() const { return offset_; }
  void SetOffset(const Vector2& offset) { offset_ = offset; }
  virtual Bounds bounds() const = 0;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Vector2 offset_ = Vector2::zero();
  bool isTrigger_ = false;
};
ZCLASS(Collider2D, Component, FIELDS(FIELD("isTrigger", isTrigger_), FIELD("offset", offset_)))

}  // namespace platform
