/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by going up the parents. World setters convert to local values and end in the local setters,
 * which call Touch when a value really changes. The hierarchy is held twice, as parent_ and as an
 * entry in the parent's children_ or the scene's roots_; Unlink followed by Link keeps the two in
 * step.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SharedStackFrame.h"

namespace platform {

// Takes a new stamp from the world, and copies it to scaleStamp_ only for scale changes, so the
// two can be told apart. Without a world only hasChanged_ is set. The world is told of a watched
// change only if this transform's watch epoch is the current one.
void Transform::Touch(bool scale) {
  hasChanged_ = true;
  if (World* w = world()) {
    changeStamp_ = w->NoteSpatialChange();
    if (scale) scaleStamp_ = changeStamp_;
    if (watchEpoch_ == w->watchEpoch()) w->NoteWatchedChange();
  }
}

// Setting the value a transform already holds marks it changed but leaves
// its stamps: caches of world poses need not look at it again.
void Transform::SetLocalPosition(const Vector3& p) {
  if (p.ExactlyEquals(localPosition_)) {
    hasChanged_ = true;
    return;
  }
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalised before comparing, because the stored rotation is normalised too; a scaled copy of
  // the same rotation would otherwise count as a change.
  const Quaternion n = q.normalized();
  if (n.ExactlyEquals(localRotation_)) {
    hasChanged_ = true;
    return;
  }
  localRotation_ = n;
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  if (s.ExactlyEquals(localScale_)) {
    hasChanged_ = true;
    return;
  }
  localScale_ = s;
  Touch(true);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetLocalPosition(p);
  SetLocalRotation(q);
}

namespace {
Vector3 Divide(const Vector3& v, const Vector3& by) {
  // A zero scale cannot be undone, so that axis answers 0 instead of infinity or NaN.
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale, then rotate, then move, then the same in each parent. With scale 2, position x = 1 and
  // no rotation, x = 3 becomes 7.
  Vector3 out = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(out) : out;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes TransformPoint in reverse, outermost parent first: 7 goes back to 7 - 1 = 6, then 6 / 2
  // = 3.
  Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Divide(Quaternion::Inverse(localRotation_) * (local - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Divide(Quaternion::Inverse(rotation()) * v, lossyScale());
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Only the parents matter: a transform's own rotation and scale do not move its origin.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the local one is the parent's inverse * q; the order of
  // the factors matters.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(const Vector3& by, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(by) : by));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned and added back, so the distance to the point stays the
  // same; the object then turns by the same q.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - position();
  // With the target at this very position there is no direction to face, so the rotation is left
  // alone.
  if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

// --- hierarchy ---------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the hierarchy would keep root() and the recursive world getters from ever ending.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("SetParent refused: \"" + name() + "\" cannot be parented inside its own subtree");
    return;
  }
  // Read before Unlink, which clears parent_ and with it the old world pose.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Transform* oldParent = parent_;

  Unlink();
  GameObject* object = gameObject();
  // An object moved to the top level stays in its present scene; under a parent the whole subtree
  // takes over the parent's scene.
  Scene* scene = parent ? parent->gameObject()->scene() : object->scene();
  Link(parent, -1);
  object->VisitTree(true, [scene](const GameObject* o) {
    const_cast<GameObject*>(o)->scene_ = scene;
    return true;
  });

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent) {
      // A world scale of 6 under a parent scaled by 2 becomes a local 3; a parent axis of 0 gives
      // 0.
      SetLocalScale(Divide(worldScale, parent->lossyScale()));
    } else {
      SetLocalScale(worldScale);
    }
  }
  ParentChanged(oldParent, worldPositionStays);
  // Needed even if no local value changed, since a new parent alone can alter the world pose.
  Touch(true);
  object->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
  // The components go on a stack shared with nested moves (a handler may
  // move objects too), so that moving an object does not allocate.
  static thread_local std::vector<Ref<Component>> notify;
  // The list is complete before the first handler runs, so handlers that add or move objects do
  // not disturb the walk over the tree.
  SharedStackFrame moved(notify);
  object->VisitTree(true, [&moved](const GameObject* o) {
    for (auto& c : o->components_)
      if (c && c->IsAlive()) moved.Push(c.get());
    return true;
  });
  const size_t count = moved.size();
  World* w = world();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = moved[i].get()) w->Guard("OnTransformParentChanged", c, [c] { c->OnTransformParentChanged(); });
}

// Leaves the transform in no list, though its object keeps its scene; Link must follow.
void Transform::Unlink() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (Scene* scene = gameObject()->scene()) {
    std::erase(scene->roots_, gameObject());
  }
}

// A negative index, or one past the end, appends. The transform must already be unlinked, or it
// would stand in two lists, and without a parent its object needs a scene.
void Transform::Link(Transform* parent, int index) {
  parent_ = parent;
  if (parent) {
    auto& list = parent->children_;
    auto at = index < 0 || index >= static_cast<int>(list.size()) ? list.end() : list.begin() + index;
    list.insert(at, this);
  } else {
    auto& list = gameObject()->scene()->roots_;
    auto at = index < 0 || index >= static_cast<int>(list.size()) ? list.end() : list.begin() + index;
    list.insert(at, gameObject());
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " + std::to_string(childCount()));
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  auto& list = gameObject()->scene()->roots_;
  return static_cast<int>(std::find(list.begin(), list.end(), gameObject()) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  Transform* parent = parent_;
  // Taken out first, so the index counts the other siblings only: moving A to 1 in A, B, C gives
  // B, A, C. Negative input is raised to 0 because Link would read it as "append".
  Unlink();
  Link(parent, std::max(0, index));
  Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    // Skips empty parts, so "/a//b" equals "a/b", and an empty path answers this transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : at->children_)
      if (child->name() == part) {
        next = child;
        break;
      }
    // The first child with a matching name is final: if a second "a" holds the "b", "a/b" still
    // finds nothing.
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as a child of itself; SetParent tests both cases. A
  // null ancestor gives false.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  // Iterates over a copy, because each SetParent erases the child from children_.
  std::vector<Transform*> copy = children_;
  for (Transform* child : copy) child->SetParent(nullptr, true);
}

// Copies the raw local values without Touch: the stamps, the changed flag and the place in the
// hierarchy stay as they are.
void Transform::CopyFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
}

}  // namespace platform
