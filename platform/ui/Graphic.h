#pragma once
// Base of the visible UI elements (images, texts): a colour, a material and
// whether it is a raycast target. A graphic is hit where a screen point falls
// inside its rect; it belongs to the nearest canvas above it.
#include "platform/assets/Material.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  Material* material() const { return material_.get(); }
  void SetMaterial(Material* m) { material_.Reset(m); }

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it; null outside any canvas.
  Canvas* canvas() const;
  // The screen point is inside the rect as seen through `eventCamera`.
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

  void Awake() override;

  ZCLASS_FRIEND;

 protected:
  Graphic() = default;
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  Ref<Material> material_;
};
ZCLASS(Graphic, Component,
       FIELDS(FIELD("color", color_), FIELD("raycastTarget", raycastTarget_), FIELD("material", material_)))

}  // namespace platform
