/*
 * Keeps a number within its limits and mirrors it in the anchors of the fill and handle rects.
 * Setters and pointer input meet in Set, which clamps, stores, redraws and then notifies; a press
 * or drag gets there through UpdateDrag and SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// Clamps first, then rounds with halves going away from zero: in a whole-number range of 0 to 10,
// 2.5 becomes 3 and 12 becomes 10.
float Slider::Clamped(float v) const {
  float out = Mathf::Clamp(v, minValue_, maxValue_);
  if (wholeNumbers_) out = std::round(out);
  return out;
}

void Slider::Set(float v, bool sendCallback) {
  const float next = Clamped(v);
  // Compared after clamping, so pushing past a limit the value already sits on neither redraws nor
  // notifies.
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Set redraws only if the new limit moves the value, so the explicit redraw below covers the
  // other case. With value 5, raising the maximum from 10 to 20 keeps 5 but shrinks the fill from
  // 0.5 to 0.25.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // A range of no width has no proportion to compute, so it counts as empty.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
  fillRect_.Reset(rt);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  handleRect_.Reset(rt);
  UpdateVisuals();
}

// Only the slider's own axis is changed; the other stays stretched from 0 to 1. At n = 0.25 a
// left-to-right fill spans 0 to 0.25 and a right-to-left one 0.75 to 1, with the handle's two
// anchors together at the moving edge.
void Slider::UpdateVisuals() {
  const int i = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    if (reversed()) {
      anchorMin[i] = 1 - n;
    } else {
      anchorMax[i] = n;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    anchorMin[i] = anchorMax[i] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

RectTransform* Slider::Area() const {
  // The fill's or the handle's parent spans the slider's travel.
  if (RectTransform* fill = fillRect_.get())
    if (auto* area = dynamic_cast<RectTransform*>(fill->parent())) return area;
  if (RectTransform* handle = handleRect_.get())
    if (auto* area = dynamic_cast<RectTransform*>(handle->parent())) return area;
  return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = Area();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(),
                                                                local)) {
    return;
  }
  const int i = axis();
  const Rect r = area->rect();
  // Guards the division below while the area has no extent along the axis.
  if (r.size()[i] <= 0) return;
  // With an area from -100 to 100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  float n = Mathf::Clamp01((local[i] - r.min()[i]) / r.size()[i]);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  // Written directly rather than through Set, so bringing a stored value into range does not
  // notify.
  value_ = Clamped(value_);
  UpdateVisuals();
}

}  // namespace platform
