#pragma once
// The transform of canvas UI objects: a rectangle placed against the parent's
// rectangle by anchors (fractions of it), a pivot, an anchored position (the
// pivot from the anchor reference point) and a size delta. The local position
// is kept in step; a parent that changes its rectangle keeps children's anchored positions.
#include <array>

#include "platform/core/Class.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

class GameObject;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;

  // The object's transform as a rect transform, replacing a plain one first
  // (UI components need one); null for a null object.
  static RectTransform* Require(GameObject* object);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& v);
  // Lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // In local space, around the pivot: size = parent size x (anchorMax -
  // anchorMin) + sizeDelta. A parent that is not a rect transform counts as empty.
  Rect rect() const;
  // Keeps the anchors and sets sizeDelta so the rect has this size on `axis`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 corners[4]) const;

  bool isRectTransform() const override { return true; }

  ZCLASS_FRIEND;

  // The anchored position goes through the field list as a copy of the
  // derived value: refreshed before a write, applied after a read.
  void OnBeforeSerialize() { storedAnchoredPosition_ = anchoredPosition(); }
  void OnAfterDeserialize();

 protected:
  void CopyFrom(const Transform& other) override;
  void ParentChanged(Transform* oldParent, bool worldPositionStays) override;

 private:
  static Rect ParentRectOf(const Transform* parent);
  Rect RectIn(const Rect& parentRect) const;
  // Where the anchored position is measured from, in parent space.
  Vector2 ReferencePoint(const Rect& parentRect) const;
  void SetLocalXY(const Vector2& xy);
  // Runs `change` keeping the anchored position, then re-places the children.
  template <class F>
  void Reshape(F&& change);
  void ReflowChildren(const Rect& oldRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 storedAnchoredPosition_;
};
ZCLASS(RectTransform, Transform,
       FIELDS(FIELD("anchorMin", anchorMin_), FIELD("anchorMax", anchorMax_), FIELD("pivot", pivot_),
              FIELD("sizeDelta", sizeDelta_), FIELD("anchoredPosition", storedAnchoredPosition_)))

}  // namespace platform
