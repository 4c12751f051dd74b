/*
 * Scrolls by moving the content, either from a drag, from the late update or from a normalized
 * position. View and content are compared as boxes in the viewport's local space, and
 * CalculateOffset turns them into the correction that dragging, springing and clamping share. A
 * drag works from the cursor and content positions stored when it began; LateUpdate measures its
 * speed, and uses that speed to glide once the drag ends. The state remembered from the last late
 * update serves both to measure speed and to decide whether listeners are told.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

// How far an elastic drag goes past the edge for a pointer that went `over`.
float RubberDelta(float over, float viewSize) {
  // Grows with the overshoot but stays below the view size: in a view of 100, an overshoot of 100
  // gives about 35.5. The sign of `over` is kept.
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  // Require may add a rect transform to the object, so even this getter can change it.
  return RectTransform::Require(gameObject());
}

ScrollRect::Box ScrollRect::ViewBox() const {
  Rect r = viewport()->rect();
  return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBox() const {
  RectTransform* content = content_.get();
  if (!content) return {};
  RectTransform* view = viewport();
  Vector2 min{Mathf::Infinity, Mathf::Infinity};
  Vector2 max{-Mathf::Infinity, -Mathf::Infinity};
  // Going through world corners takes the content's scale and rotation into account; the result is
  // the upright box around them in view space.
  for (const Vector3& corner : content->GetWorldCorners()) {
    Vector3 p = view->InverseTransformPoint(corner);
    min = Vector2::Min(min, {p.x, p.y});
    max = Vector2::Max(max, {p.x, p.y});
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Box viewBox = ViewBox();
  Vector2 size = max - min;
  Vector2 center = (min + max) * 0.5f;
  Vector2 pivot = content->pivot();
  for (int i = 0; i < 2; ++i) {
    float excess = viewBox.size()[i] - size[i];
    if (excess > 0) {
      // Keeps the pivot side fixed while the box grows. For content 40 high in a view of 100 with
      // pivot 1, the excess is 60, the center drops by 30 and the top edge stays where it was.
      center[i] -= excess * (pivot[i] - 0.5f);
      size[i] = viewBox.size()[i];
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  Box view = ViewBox();
  Box content = ContentBox();
  // Tries the move on the box only, so a caller can learn the correction before moving the
  // content.
  content.min += delta;
  content.max += delta;
  const bool axes[2] = {horizontal_, vertical_};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float maxOffset = view.max[i] - content.max[i];
    float minOffset = view.min[i] - content.min[i];
    // With a view from 0 to 100 and content from 10 to 210, minOffset is -10 and pulls the content
    // back to the left edge. ContentBox makes the content at least view-sized, so apart from
    // rounding only one edge per axis can be out.
    if (i == 0) {
      if (minOffset < -0.001f) {
        offset[i] = minOffset;
      } else if (maxOffset > 0.001f) {
        offset[i] = maxOffset;
      }
    } else {
      if (maxOffset > 0.001f) {
        offset[i] = maxOffset;
      } else if (minOffset < -0.001f) {
        offset[i] = minOffset;
      }
    }
  }
  return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
  Box view = ViewBox();
  Box content = ContentBox();
  const float hidden = content.size()[axis] - view.size()[axis];
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0 || Mathf::Approximately(content.size()[axis], view.size()[axis])) {
    return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
  }
  // With the view starting at 0, the content at -50 and 200 units hidden, this gives 0.25.
  return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
  RectTransform* content = content_.get();
  if (!content) return;
  Box view = ViewBox();
  Box box = ContentBox();
  const float hidden = box.size()[axis] - view.size()[axis];
  // The inverse of NormalizedOn: 0.25 of 200 hidden units puts the content's edge 50 below the
  // view's. The value is not clamped, so one outside 0 to 1 goes past the edge.
  const float contentMin = view.min[axis] - value * hidden;
  Vector3 local = content->localPosition();
  const float target = local[axis] - box.min[axis] + contentMin;
  // Shifts of 0.01 or less are ignored and leave the velocity running; a real jump stops it on
  // this axis.
  if (std::fabs(local[axis] - target) > 0.01f) {
    local[axis] = target;
    content->SetLocalPosition(local);
    velocity_[axis] = 0;
  }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  SetNormalizedOn(0, p.x);
  SetNormalizedOn(1, p.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float p) { SetNormalizedOn(0, p); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float p) { SetNormalizedOn(1, p); }

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  // A disabled axis keeps its current value, whatever the drag or glide worked out for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!position.ExactlyEquals(current)) content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, eventData.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  // Each drag step is computed from these starting values, not added to the previous step, so
  // corrections at the edge do not build up.
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
    return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                eventData.pressEventCamera(), localCursor)) {
    return;
  }
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // CalculateOffset expects a move from where the content is now, not from where the drag began.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Box view = ViewBox();
    // Adding the offset brought the content back to the edge; this lets it out again by the damped
    // amount. Dragged 100 past the edge of a view 100 wide, it ends about 35.5 past.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, for LateUpdate to glide on.
  dragging_ = false;
}

// Makes the next late update with content record its state without telling listeners.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::RememberState() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
  prevView_ = ViewBox();
  prevContent_ = ContentBox();
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  // Unscaled time keeps the scrolling going when the time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0 && (!offset.ExactlyEquals(Vector2::zero()) || !velocity_.ExactlyEquals(Vector2::zero()))) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The speed is passed in and handed back changed, which carries the spring's motion from
        // frame to frame.
        position[axis] =
            Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        // Decay alone would only creep towards zero; the cut lets the glide end.
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Checked after the glide step, which may itself have gone past the edge.
      position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    Vector2 measured = (content->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the measured speed, by a fifth at a dt of 0.02, so one uneven frame does not
    // decide the glide and holding still lets it fade. It has to run before RememberState replaces
    // the previous position.
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
  }
  const Box view = ViewBox();
  const Box box = ContentBox();
  const Vector2 position = content->anchoredPosition();
  // The boxes are compared too, so resizing the view or the content also counts as a change.
  const bool moved = !hasPrev_ || !position.ExactlyEquals(prevPosition_) || !view.min.ExactlyEquals(prevView_.min) ||
                     !view.max.ExactlyEquals(prevView_.max) || !box.min.ExactlyEquals(prevContent_.min) ||
                     !box.max.ExactlyEquals(prevContent_.max);
  if (moved) {
    // Taken before RememberState sets hasPrev_. The state is stored before the listeners run, so a
    // move made by one of them is noticed in the next late update.
    const bool first = !hasPrev_;
    RememberState();
    if (!first) onValueChanged_.Invoke(normalizedPosition());
  }
}

}  // namespace platform
