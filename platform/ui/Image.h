#pragma once
// An image: a sprite (a descriptor asset; no pixels) drawn in its rect with
// a colour, simple or filled. The fill amount is kept exactly as set, also
// below 0 or above 1, so that code reading it back sees its own value.
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  ZENUM_IN_CLASS(Type, int32_t, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
  ZENUM_IN_CLASS(FillMethod, int32_t, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)

  Image() = default;

  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* sprite) { sprite_.Reset(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Which edge or corner the fill starts from (meaning depends on the method).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  ZCLASS_FRIEND;

 private:
  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};
ZCLASS(Image, Graphic,
       FIELDS(FIELD("sprite", sprite_), FIELD("type", type_), FIELD("fillMethod", fillMethod_),
              FIELD("fillOrigin", fillOrigin_), FIELD("fillAmount", fillAmount_),
              FIELD("fillClockwise", fillClockwise_), FIELD("preserveAspect", preserveAspect_)))

}  // namespace platform
