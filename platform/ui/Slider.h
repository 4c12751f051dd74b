/*
 * Declares the slider's state and its public setters. Those that can alter the value or the
 * picture are defined out of line because they also redraw, while the two value setters differ
 * only in the flag they hand to Set.
 */
#pragma once
// A slider: a value between minValue and maxValue (whole numbers optional),
// shown by the fill rect's anchors and the handle's. Setting a different
// value runs onValueChanged; a press or drag sets it from the pointer.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  // The first two directions run along x (axis 0), the last two along y (axis 1); RightToLeft and
  // TopToBottom count as reversed.
  ZENUM_IN_CLASS(Direction, int32_t, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

  Slider() = default;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  // Takes a proportion of the current range: 0.25 between 10 and 30 sets 15. It notifies like
  // SetValue.
  void SetNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* rt);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* rt);
  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

  ZCLASS_FRIEND;

 private:
  float Clamped(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  // The rect against which pointer positions are measured.
  RectTransform* Area() const;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  // Kept in the slider's own units, not as a proportion, so it has to be clamped again whenever a
  // limit changes.
  float value_ = 0.0f;
  UIEvent<float> onValueChanged_;
};
// The members are registered directly, not through their setters, so a value written this way
// stays unclamped until OnEnable.
ZCLASS(Slider, Selectable,
       FIELDS(FIELD("fillRect", fillRect_), FIELD("handleRect", handleRect_), FIELD("direction", direction_),
              FIELD("minValue", minValue_), FIELD("maxValue", maxValue_), FIELD("wholeNumbers", wholeNumbers_),
              FIELD("value", value_), FIELD("onValueChanged", onValueChanged_)))

}  // namespace platform
