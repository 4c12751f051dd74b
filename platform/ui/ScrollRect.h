#pragma once
// A scroll view: a drag moves the content in the viewport on the enabled axes;
// let go, it glides with inertia and springs back inside (elastic) or stays in
// (clamped). The normalized position is 0..1 per axis (0: left, bottom);
// onValueChanged runs in the late update of a frame in which the content moved.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  ZENUM_IN_CLASS(MovementType, int32_t, Unrestricted = 0, Elastic = 1, Clamped = 2)

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_.Reset(content); }
  // The visible area; its own rect transform when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_.Reset(viewport); }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  // Content units per second, in the content's anchored position.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& p);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float p);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float p);

  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  ZCLASS_FRIEND;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Box ViewBox() const;
  Box ContentBox() const;
  // How far the content must move (after moving by `delta`) to be back inside.
  Vector2 CalculateOffset(const Vector2& delta) const;
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value);
  void SetContentAnchoredPosition(Vector2 position);
  void RememberState();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  UIEvent<Vector2> onValueChanged_;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Box prevView_{};
  Box prevContent_{};
  bool hasPrev_ = false;
};
ZCLASS(ScrollRect, Component,
       FIELDS(FIELD("content", content_), FIELD("horizontal", horizontal_), FIELD("vertical", vertical_),
              FIELD("movementType", movementType_), FIELD("elasticity", elasticity_), FIELD("inertia", inertia_),
              FIELD("decelerationRate", decelerationRate_), FIELD("viewport", viewport_),
              FIELD("onValueChanged", onValueChanged_)))

}  // namespace platform
