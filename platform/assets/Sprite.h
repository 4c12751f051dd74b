#pragma once
// Descriptor of a sprite: its area in pixels, pivot (0-1 of the area), pixels
// per world unit and, when it has one, its texture. No pixels exist.
#include "platform/assets/Asset.h"
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Class.h"
#include "platform/core/Rect.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"

namespace platform {

class Sprite : public Asset {
 public:
  Sprite() = default;
  Sprite(const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f)
      : rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

  const Rect& rect() const { return rect_; }
  Vector2 size() const { return rect_.size(); }
  // Normalised within rect.
  const Vector2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Texture2D* texture() const { return texture_.get(); }

  ZCLASS_FRIEND;

 private:
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Ref<Texture2D> texture_;
};
ZCLASS(Sprite, Asset,
       FIELDS(FIELD("rect", rect_), FIELD("pivot", pivot_), FIELD("pixelsPerUnit", pixelsPerUnit_),
              FIELD("texture", texture_)))

}  // namespace platform
