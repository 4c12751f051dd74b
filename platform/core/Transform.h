#pragma once
// Position, rotation and scale of a game object relative to its parent, and
// the ordered list of its children. World values are derived from the parent
// chain on demand, so they are always current.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // Product of the scales up the chain (exact without rotated, skewed parents).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

  // Points and vectors between local and world space (scale, rotate, move,
  // parent by parent; skew from rotated non-uniform parents is not modelled).
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const { return rotation() * Vector3::Scale(lossyScale(), v); }
  Vector3 InverseTransformVector(const Vector3& v) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  void Translate(const Vector3& by, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  // --- hierarchy ---------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Re-parents (null: to the scene root). With worldPositionStays the world
  // pose is kept, else the local one. A parent inside this subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null (and an error line) for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by name ("Child") or relative path ("Body/Title"); null when none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

  // The world's spatial version (World::spatialVersion) when this transform's
  // local pose, scale or parent last changed, and when its scale or parent
  // did: a cache of world poses holds a pose as long as no transform up the
  // chain has a newer stamp.
  uint64_t changeStamp() const { return changeStamp_; }
  uint64_t scaleStamp() const { return scaleStamp_; }
  // Marks this transform as watched in its world's current watch epoch.
  void Watch(uint32_t epoch) { watchEpoch_ = epoch; }

  virtual bool isRectTransform() const { return false; }

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  // Derived transforms (rect transforms) copy their own state when one
  // replaces another on the same object.
  virtual void CopyFrom(const Transform& other);
  // After SetParent moved this transform (and applied worldPositionStays),
  // before the activation and parent-change notices: rect transforms re-place
  // themselves against the new parent's rectangle.
  virtual void ParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}

 private:
  friend class GameObject;
  friend class World;
  // `scale`: the scale (or what it is relative to) changed too.
  void Touch(bool scale = false);
  // Moves this transform into `parent`'s children (or the scene roots) at `index`.
  void Link(Transform* parent, int index);
  void Unlink();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;
  uint64_t scaleStamp_ = 0;
  uint32_t watchEpoch_ = 0;
  bool hasChanged_ = true;
};

}  // namespace platform
