/*
 * Lays out a row or column of panels and moves the scroll content so that one of them is centred.
 * Setup collects the panels and must have run before anything snaps, so Start and GoToPanel both
 * run it on demand. GoToPanel only records a target; LateUpdate then closes the distance frame by
 * frame. During a drag LateUpdate leaves the content alone and just tracks the nearest panel, and
 * releasing the drag picks the target.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

RectTransform* ScrollSnap::Content() const {
  ScrollRect* rect = GetComponent<ScrollRect>();
  return rect ? rect->content() : nullptr;
}

// Destroyed panels are skipped, so the indexes after one shift down; they count living panels, not
// slots in panels_.
std::vector<RectTransform*> ScrollSnap::panels() const {
  std::vector<RectTransform*> out;
  for (auto& ref : panels_)
    if (RectTransform* panel = ref.get()) out.push_back(panel);
  return out;
}

void ScrollSnap::Layout() {
  RectTransform* content = Content();
  ScrollRect* rect = GetComponent<ScrollRect>();
  if (!content || !rect) return;
  const std::vector<RectTransform*> all = panels();
  const int i = axis();
  const float view = rect->viewport()->rect().size()[i];
  // Margins let the first and the last panel reach the centre.
  const float firstSize = all.empty() ? 0 : all.front()->rect().size()[i];
  const float lastSize = all.empty() ? 0 : all.back()->rect().size()[i];
  // With a view of 300, two panels of 200 and spacing 10, the panels start at 50 and 260, their
  // centres lie at 150 and 360, and the length is 460 + 50 = 510. The scroll range is then 210,
  // exactly the distance between the centres.
  float at = (view - firstSize) / 2;
  std::vector<float> centres;
  for (size_t k = 0; k < all.size(); ++k) {
    const float size = all[k]->rect().size()[i];
    if (k > 0) at += spacing_;
    centres.push_back(at + size / 2);
    at += size;
  }
  const float length = all.empty() ? view : at + (view - lastSize) / 2;
  if (i == 0) {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({length, 0});
  } else {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, length});
  }
  for (size_t k = 0; k < all.size(); ++k) {
    RectTransform* panel = all[k];
    const Vector2 anchor = i == 0 ? Vector2{0, 0.5f} : Vector2{0.5f, 1};
    panel->SetAnchorMin(anchor);
    panel->SetAnchorMax(anchor);
    panel->SetPivot({0.5f, 0.5f});
    // Positions count down from the content's top edge while y points up, hence the minus sign.
    panel->SetAnchoredPosition(i == 0 ? Vector2{centres[k], 0} : Vector2{0, -centres[k]});
  }
}

void ScrollSnap::Setup() {
  panels_.clear();
  if (RectTransform* content = Content()) {
    for (Transform* child : content->children()) {
      auto* panel = dynamic_cast<RectTransform*>(child);
      if (panel && panel->gameObject()->activeSelf()) panels_.emplace_back(panel);
    }
  }
  if (automaticLayout_) Layout();
  const int count = static_cast<int>(panels_.size());
  // A repeated Setup keeps the current panel where it still exists; with no panels the index falls
  // to 0.
  current_ = std::clamp(setUp_ ? current_ : startingPanel_, 0, std::max(0, count - 1));
  target_ = current_;
  setUp_ = true;
  snapping_ = false;
  if (ScrollRect* rect = GetComponent<ScrollRect>()) rect->StopMovement();
  if (count > 0) MoveContent(OffsetToCentre(current_));
}

// Both centres are converted into the space of the content's parent, where localPosition is
// measured, so MoveContent can add the result directly. An index out of range gives 0, meaning no
// move.
float ScrollSnap::OffsetToCentre(int index) const {
  RectTransform* content = Content();
  ScrollRect* rect = GetComponent<ScrollRect>();
  const auto all = panels();
  if (!content || !rect || index < 0 || index >= static_cast<int>(all.size())) return 0;
  RectTransform* view = rect->viewport();
  RectTransform* panel = all[static_cast<size_t>(index)];
  Transform* space = content->parent();
  auto inSpace = [space](const Vector3& world) { return space ? space->InverseTransformPoint(world) : world; };
  const Vector2 viewCentre = view->rect().center();
  const Vector2 panelCentre = panel->rect().center();
  const Vector3 viewAt = inSpace(view->TransformPoint({viewCentre.x, viewCentre.y, 0}));
  const Vector3 panelAt = inSpace(panel->TransformPoint({panelCentre.x, panelCentre.y, 0}));
  return axis() == 0 ? viewAt.x - panelAt.x : viewAt.y - panelAt.y;
}

// On a tie the lower index wins, and without panels the result is 0, so callers check for an empty
// list themselves.
int ScrollSnap::NearestPanel() const {
  const int count = static_cast<int>(panels().size());
  int best = 0;
  float bestDistance = 0;
  for (int k = 0; k < count; ++k) {
    const float d = std::fabs(OffsetToCentre(k));
    if (k == 0 || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best;
}

void ScrollSnap::MoveContent(float by) {
  RectTransform* content = Content();
  if (!content || by == 0) return;
  Vector3 p = content->localPosition();
  if (axis() == 0) {
    p.x += by;
  } else {
    p.y += by;
  }
  content->SetLocalPosition(p);
}

void ScrollSnap::SetCurrent(int index) {
  if (index == current_) return;
  current_ = index;
  onPanelChanged_.Invoke(current_);
}

void ScrollSnap::GoToPanel(int index) {
  if (!setUp_) Setup();
  const int count = static_cast<int>(panels().size());
  if (count == 0) return;
  target_ = std::clamp(index, 0, count - 1);
  snapping_ = true;
  if (ScrollRect* rect = GetComponent<ScrollRect>()) rect->StopMovement();
  // Comes last, so listeners already see the new target and isSnapping() true, although the
  // content has yet to move.
  SetCurrent(target_);
}

void ScrollSnap::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = true;
  snapping_ = false;
  // Kept apart because LateUpdate changes current_ as the drag passes over other panels.
  dragStartPanel_ = current_;
}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !dragging_) return;
  dragging_ = false;
  const int count = static_cast<int>(panels().size());
  if (count == 0) return;
  int target = NearestPanel();
  ScrollRect* rect = GetComponent<ScrollRect>();
  const float speed = rect ? rect->velocity()[axis()] : 0.0f;
  // Speed counts only if the nearest panel is still the one the drag began on; a longer drag has
  // already moved on and gets no extra step.
  if (target == dragStartPanel_ && std::fabs(speed) > swipeVelocityThreshold_) {
    // Content moving left (or up) brings the next panel in.
    const bool forward = axis() == 0 ? speed < 0 : speed > 0;
    // May be -1 or one past the end; GoToPanel clamps it.
    target = dragStartPanel_ + (forward ? 1 : -1);
  }
  GoToPanel(target);
}

void ScrollSnap::Start() {
  if (!setUp_) Setup();
}

void ScrollSnap::LateUpdate() {
  if (!setUp_ || panels().empty()) return;
  if (dragging_) {
    SetCurrent(NearestPanel());
    return;
  }
  if (!snapping_) return;
  const float remaining = OffsetToCentre(target_);
  const float dt = Time::unscaledDeltaTime();
  // At speed 10 and a frame of 0.02 s, a fifth of the way is covered: 100 left becomes 80. The cap
  // at 1 keeps a long frame from overshooting.
  float step = remaining * std::min(1.0f, snapSpeed_ * dt);
  // Covering a fraction each frame never quite arrives, so the last half unit is taken in one
  // step, which ends the snap.
  if (std::fabs(remaining - step) <= 0.5f) {
    step = remaining;
    snapping_ = false;
  }
  MoveContent(step);
  if (ScrollRect* rect = GetComponent<ScrollRect>()) rect->StopMovement();
}

}  // namespace platform
