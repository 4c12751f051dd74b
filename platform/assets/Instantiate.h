#pragma once
// Clones of objects and templates: the whole tree below the original, each
// component copied through its registered fields, references into the tree
// pointing into the clone; the clone wakes once complete. Null, with an error
// line, for a null original or an unregistered component type.
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

namespace detail {
struct Placement {
  enum class Kind { AsOriginal, Pose, UnderParent } kind = Kind::AsOriginal;
  Vector3 position = Vector3::zero();
  Quaternion rotation = Quaternion::identity();
  Transform* parent = nullptr;
  bool worldPositionStays = false;
};
// The clone of `original`'s tree and, when `counterpartOf` is in that tree,
// its counterpart in the clone.
GameObject* Clone(const GameObject* original, const Placement& placement, const Object* counterpartOf,
                  Object** counterpart);
}  // namespace detail

// Copied: names (the root's gets "(Clone)"), active and enabled flags, layers,
// tags, local poses and serialised fields; a reference to an object outside
// the original tree keeps pointing at it.

// At the root of the active scene with the original's world position and
// rotation (a template root's authored pose) and its local scale.
GameObject* Instantiate(const GameObject* original);
// At the root, at this world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
// Under `parent` (null: the root) with the original's local pose, or, with
// worldPositionStays, with its world pose.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
// Under `parent` at this world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);

// The same for a component: its object's tree is cloned and the clone's
// matching component is returned.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent);

namespace detail {
template <class T>
T* CloneComponent(const T* original, const Placement& placement) {
  if (IsNull(original)) {
    Clone(nullptr, placement, nullptr, nullptr);  // logs the refusal
    return nullptr;
  }
  Object* counterpart = nullptr;
  if (!Clone(original->gameObject(), placement, original, &counterpart)) return nullptr;
  return dynamic_cast<T*>(counterpart);
}
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original) {
  return detail::CloneComponent(original, {});
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation) {
  return detail::CloneComponent(original, {detail::Placement::Kind::Pose, position, rotation, nullptr, false});
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
  return detail::CloneComponent(original, {detail::Placement::Kind::UnderParent, Vector3::zero(),
                                           Quaternion::identity(), parent, worldPositionStays});
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent) {
  return detail::CloneComponent(original, {detail::Placement::Kind::Pose, position, rotation, parent, false});
}

}  // namespace platform
