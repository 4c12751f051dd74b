#pragma once
// A rectangular clip of its children's drawing, with padding (left, bottom,
// right, top) and softness. Data only: raycasts are not clipped by it.
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector4.h"

namespace platform {

class RectMask2D : public Component {
 public:
  Vector4 padding() const { return padding_; }
  void SetPadding(const Vector4& p) { padding_ = p; }
  Vector2Int softness() const { return softness_; }
  void SetSoftness(const Vector2Int& s) { softness_ = s; }

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Vector4 padding_;
  Vector2Int softness_;
};
ZCLASS(RectMask2D, Component, FIELDS(FIELD("padding", padding_), FIELD("softness", softness_)))

}  // namespace platform
