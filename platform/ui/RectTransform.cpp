/*
 * Computes a rectangle around the pivot from anchors, pivot and size delta, and derives the
 * anchored position from the local position and the parent's rectangle instead of keeping it as
 * live state. The anchor, pivot and size setters go through Reshape, which holds the anchored
 * position still and passes a changed rectangle down to the children. ReflowChildren and
 * ParentChanged must know the rectangle from before the change, because a local position can only
 * be read back as an anchored one against the parent rectangle it was made for.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace platform {

RectTransform* RectTransform::Require(GameObject* object) {
  if (IsNull(object)) return nullptr;
  if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
  object->AddComponent<RectTransform>();
  // Read again, because the pointer tested above was to the plain transform.
  return dynamic_cast<RectTransform*>(object->transform());
}

Rect RectTransform::ParentRectOf(const Transform* parent) {
  auto* rt = dynamic_cast<const RectTransform*>(parent);
  return rt ? rt->rect() : Rect::zero();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  // With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 180; a pivot of
  // 0.5 then puts the left edge at -90.
  Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRectOf(parent())); }

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
  // The pivot picks the point between the two anchors: anchors 0.25 and 0.75 with pivot 0.5 give
  // 0.5, the middle of the parent.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

void RectTransform::SetLocalXY(const Vector2& xy) {
  Vector3 p = localPosition();
  if (p.x == xy.x && p.y == xy.y) return;
  SetLocalPosition({xy.x, xy.y, p.z});
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 p = localPosition();
  return Vector2{p.x, p.y} - ReferencePoint(ParentRectOf(parent()));
}

void RectTransform::SetAnchoredPosition(const Vector2& v) { SetLocalXY(ReferencePoint(ParentRectOf(parent())) + v); }

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  Vector2 xy = ReferencePoint(ParentRectOf(parent())) + Vector2{v.x, v.y};
  SetLocalPosition({xy.x, xy.y, v.z});
}

template <class F>
void RectTransform::Reshape(F&& change) {
  const Rect parentRect = ParentRectOf(parent());
  const Rect oldRect = RectIn(parentRect);
  // Must be read before the change, since the reference point it is measured from moves with the
  // anchors and the pivot.
  const Vector2 anchored = anchoredPosition();
  change();
  SetLocalXY(ReferencePoint(parentRect) + anchored);
  // A pivot change alone also counts: in a 100 wide rect, going from 0.5 to 0 moves the left edge
  // from -50 to 0, so children are placed anew although the size is the same.
  if (!(RectIn(parentRect) == oldRect)) ReflowChildren(oldRect);
}

void RectTransform::ReflowChildren(const Rect& oldRect) {
  const Rect newRect = rect();
  for (Transform* child : children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (!rt) continue;
    Vector3 p = rt->localPosition();
    // The child's local position still belongs to the old rectangle, so its anchored position has
    // to be recovered against that one.
    const Vector2 anchored = Vector2{p.x, p.y} - rt->ReferencePoint(oldRect);
    const Rect childOld = rt->RectIn(oldRect);
    rt->SetLocalXY(rt->ReferencePoint(newRect) + anchored);
    // Recursion stops at a child whose own rectangle stayed the same, as nothing below it depends
    // on the change.
    if (!(rt->RectIn(newRect) == childOld)) rt->ReflowChildren(childOld);
  }
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  Reshape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
  Reshape([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(const Vector2& v) {
  Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
  Reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, going from -50 to -30 gives offset 20, anchored position 10 and
// size delta 80, so offsetMax stays 50. The new anchored position is worked out first, while the
// old size delta still holds.
void RectTransform::SetOffsetMin(const Vector2& v) {
  Vector2 offset = v - offsetMin();
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 offset = v - offsetMax();
  // The mirror case: growth is shared by the pivot, so the lower-left corner stays put.
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 parentSize = ParentRectOf(parent()).size();
  Vector2 delta = sizeDelta_;
  // Takes off what the anchors already supply: size 150 in a parent 200 wide with anchors 0 and
  // 0.5 needs a delta of 50.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  std::array<Vector3, 4> all = GetWorldCorners();
  for (size_t i = 0; i < 4; ++i) corners[i] = all[i];
}

void RectTransform::OnAfterDeserialize() { SetAnchoredPosition(storedAnchoredPosition_); }

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  if (auto* rt = dynamic_cast<const RectTransform*>(&other)) {
    // Written directly, not through the setters, so this copy neither shifts the local position
    // nor reflows children.
    anchorMin_ = rt->anchorMin_;
    anchorMax_ = rt->anchorMax_;
    pivot_ = rt->pivot_;
    sizeDelta_ = rt->sizeDelta_;
  }
}

// Expects parent() to give the new parent already. With worldPositionStays the local position is
// left alone here and the anchored position follows from it; otherwise the anchored position is
// carried over to the new parent.
void RectTransform::ParentChanged(Transform* oldParent, bool worldPositionStays) {
  const Rect oldParentRect = ParentRectOf(oldParent);
  const Rect oldRect = RectIn(oldParentRect);
  if (!worldPositionStays) {
    Vector3 p = localPosition();
    const Vector2 anchored = Vector2{p.x, p.y} - ReferencePoint(oldParentRect);
    SetAnchoredPosition(anchored);
  }
  if (!(rect() == oldRect)) ReflowChildren(oldRect);
}

}  // namespace platform
