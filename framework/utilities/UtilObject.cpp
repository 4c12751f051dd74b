/*
 * Loads and copies templates, places objects under parents, and walks object trees to name, find,
 * switch or re-layer their members. Loading feeds cloning: a path becomes a template, and the
 * template becomes a copy at a given pose, with null passed along whenever a step yields nothing.
 * The tree helpers either climb parent links to the root or recurse through child lists, handling
 * a parent before its children. No state is kept here between calls; results live in the objects
 * themselves.
 */
#include <vector>

#include "framework/utilities/Util.h"
#include "platform/render/Renderer.h"

namespace Zindle {

using platform::GameObject;
using platform::IsNull;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

GameObject* Util::LoadTemplate(const std::string& fullName) {
  if (fullName.empty()) return nullptr;
  return platform::Resources::Load<GameObject>(fullName);
}

GameObject* Util::LoadInstantiate(const std::string& fullName) {
  GameObject* original = LoadTemplate(fullName);
  return original ? Clone(original) : nullptr;
}

// The explicit pose replaces the template's own, whereas the header's generic Clone passes no pose
// to Instantiate. LoadInstantiate by path comes through here, so its clones start at the origin
// too.
GameObject* Util::Clone(const GameObject* original) {
  if (IsNull(original)) return nullptr;
  return platform::Instantiate(original, Vector3::zero(), Quaternion::identity());
}

// Copies the whole game object that owns the transform, then hands back the copy's transform.
Transform* Util::Clone(const Transform* original, const Vector3& position, const Quaternion& rotation) {
  if (IsNull(original)) return nullptr;
  GameObject* copy = platform::Instantiate(original->gameObject(), position, rotation);
  return copy ? copy->transform() : nullptr;
}

Transform* Util::Clone(const Transform* original) { return Clone(original, Vector3::zero(), Quaternion::identity()); }

void Util::SetInstancingObject(GameObject* go, Transform* parent) {
  if (IsNull(go) || IsNull(parent)) return;
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalScale(Vector3::one());
  static constexpr std::string_view kClone = "(Clone)";
  std::string name = go->name();
  // Erasing shifts the rest of the name left, so the search resumes at the same index:
  // "Box(Clone)(Clone)" is cut at 3 twice and ends as "Box".
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
  go->SetName(std::move(name));
}

void Util::Destroy(GameObject* go) { platform::Destroy(go); }

void Util::Destroy(GameObject* go, float duration) { platform::Destroy(go, duration); }

void Util::TransformIdentity(Transform* parent, Transform* trans, const Vector3& position, const Quaternion& rotate,
                             const Vector3& scale) {
  if (IsNull(trans)) return;
  // Re-parenting comes first because keeping the world pose rewrites the local values; done later,
  // it would alter the scale set below.
  trans->SetParent(parent, !trans->isRectTransform());
  trans->SetPosition(position);
  trans->SetRotation(rotate);
  trans->SetLocalScale(scale);
}

void Util::TransformIdentityLocal(Transform* parent, Transform* trans, const Vector3& position,
                                  const Quaternion& rotate, const Vector3& scale) {
  if (IsNull(trans)) return;
  trans->SetParent(parent, !trans->isRectTransform());
  trans->SetLocalPosition(position);
  trans->SetLocalRotation(rotate);
  trans->SetLocalScale(scale);
}

// The values are relative to each parent, so the two match in world space only when their parents'
// poses do.
void Util::CopyTransform(const Transform* src, Transform* dest) {
  if (IsNull(src) || IsNull(dest)) return;
  dest->SetLocalPosition(src->localPosition());
  dest->SetLocalRotation(src->localRotation());
  dest->SetLocalScale(src->localScale());
}

std::string Util::GetPathFromSceneObject(const GameObject* obj) {
  if (IsNull(obj)) return {};
  std::vector<const Transform*> chain;
  // Collected from the object up to the root, then read backwards so that the root comes first in
  // the path.
  for (const Transform* t = obj->transform(); t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->gameObject()->name();
  }
  return path;
}

GameObject* Util::GetSceneObjectFromPath(const std::string& path) { return GameObject::Find(path); }

bool Util::IsDirectLine(const Transform* child, const Transform* pivot) {
  if (IsNull(child) || IsNull(pivot)) return false;
  for (const Transform* t = child; t; t = t->parent())
    if (t == pivot) return true;
  return false;
}

// The start transform's own name is not tested. A match deep under the first child wins over a
// direct child that comes later.
Transform* Util::FindChild(const Transform* searchTransform, std::string_view name) {
  if (IsNull(searchTransform)) return nullptr;
  for (Transform* child : searchTransform->children()) {
    if (child->gameObject()->name() == name) return child;
    if (Transform* found = FindChild(child, name)) return found;
  }
  return nullptr;
}

void Util::SetActive(GameObject* go, bool act) {
  if (!IsNull(go)) go->SetActive(act);
}

void Util::SetParentActive(GameObject* go, bool act) {
  if (IsNull(go)) return;
  // A root object has no parent, so the call does nothing for it.
  if (Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(act);
}

void Util::SetActiveRecursively(GameObject* go, bool isActive) {
  if (IsNull(go)) return;
  // Switched before the child list is read, so the recursion sees the children as the activation
  // hooks left them.
  go->SetActive(isActive);
  // A copy: activation hooks may re-parent children.
  std::vector<Transform*> children = go->transform()->children();
  for (Transform* child : children) SetActiveRecursively(child->gameObject(), isActive);
}

void Util::SetLayer(GameObject* go, int layer) {
  if (IsNull(go)) return;
  go->SetLayer(layer);
  for (Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

void Util::SetRenderInfo(GameObject* go, int renderQueue, bool update) {
  if (IsNull(go)) return;
  std::vector<platform::Renderer*> renderers = go->GetComponentsInChildren<platform::Renderer>(false);
  int firstQueue = 0;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    platform::Renderer* renderer = renderers[i];
    platform::Material* material = renderer->material();
    if (i == 0) {
      // The first renderer's old queue must be read before it is overwritten, since later
      // renderers are measured against it.
      firstQueue = material->renderQueue();
      material->SetRenderQueue(renderQueue);
    } else {
      // With renderQueue 3000, an old first queue of 2900 and an own queue of 2890, this gives
      // 3000 + (2900 - 2890) = 3010.
      material->SetRenderQueue(update ? renderQueue + (firstQueue - material->renderQueue()) : renderQueue);
    }
    if (renderer->sortingOrder() > 0) {
      // Replaces the queue set above instead of adding to it: renderQueue 3000 with sorting order
      // 5 gives 3005, whatever the difference was.
      material->SetRenderQueue(renderQueue + renderer->sortingOrder());
      renderer->SetSortingOrder(0);
    }
  }
}

}  // namespace Zindle
