/*
 * Moves instances between the idle queue and the handed-out list. Generate clones the template and
 * sends the clone through Despawn, the one place that appends to poolQueue; TakeIdle pops the
 * front, lists it in pooledList and activates it. Initialize sets the parent that idle instances
 * return to, so it belongs before the first spawn. Activation hooks may call back in, so both
 * containers can change around those calls.
 */
#include "framework/pools/Spawner.h"

#include <algorithm>
#include <utility>

#include "framework/pools/IPooler.h"
#include "framework/utilities/TransformExtensions.h"
#include "framework/utilities/Util.h"

namespace Zindle {

using platform::Component;
using platform::IsNull;
using platform::Transform;

Spawner::Spawner(Spawner&& other) noexcept
    : poolQueue(std::move(other.poolQueue)),
      pooledList(std::move(other.pooledList)),
      component(std::move(other.component)),
      preloadAmount(other.preloadAmount),
      parent(std::move(other.parent)) {}

Spawner& Spawner::operator=(Spawner&& other) noexcept {
  if (this != &other) {
    poolQueue = std::move(other.poolQueue);
    pooledList = std::move(other.pooledList);
    component = std::move(other.component);
    preloadAmount = other.preloadAmount;
    parent = std::move(other.parent);
  }
  return *this;
}

std::string Spawner::Name() const {
  Component* original = component.get();
  return original ? original->name() : std::string();
}

void Spawner::Initialize(Transform* newParent) {
  // Set before the loop, because Generate ends in Despawn, which puts each clone under this
  // parent.
  parent = newParent;
  for (int i = 0; i < preloadAmount; ++i) {
    Component* instance = Generate();
    if (instance != nullptr) Util::TransformIdentityLocal(newParent, instance->transform());
  }
}

Component* Spawner::Generate() {
  Component* instance = Util::Clone<Component>(component.get());
  if (instance == nullptr) return nullptr;
  // Pool finds the spawner by the instance's name, so a clone named otherwise could not be given
  // back through it.
  instance->gameObject()->SetName(Name());
  if (auto* pooler = dynamic_cast<IPooler*>(instance)) pooler->OnGenerate();
  Despawn(instance);
  return instance;
}

Component* Spawner::TakeIdle(Accept accepts) {
  bool empty;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    empty = poolQueue.empty();
  }
  // A template that cannot be cloned would never fill the queue: give up
  // instead of asking again.
  if (empty && Generate() == nullptr) return nullptr;

  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (poolQueue.empty()) return nullptr;  // the new instance never reached the queue
  Component* instance = poolQueue.front().get();
  poolQueue.pop_front();
  if (IsNull(instance) || !accepts(instance)) return nullptr;
  // Listed before activation, so that a hook which despawns the instance at once finds its entry
  // to erase.
  pooledList.emplace_back(instance);
  instance->transform()->SetPosition(platform::Vector3::zero());
  instance->gameObject()->SetActive(true);
  return instance;
}

void Spawner::Place(Component* instance, Transform* newParent, const platform::Vector3& position) {
  TransformExtensions::IdentityLocal(instance->transform(), newParent, position);
}

bool Spawner::InQueue(const Component* instance) const {
  return std::any_of(poolQueue.begin(), poolQueue.end(),
                     [instance](const platform::Ref<Component>& idle) { return idle.get() == instance; });
}

void Spawner::Despawn(Component* instance) {
  if (IsNull(instance) || IsNull(instance->gameObject())) return;
  if (!IsSpawned(instance)) return;
  instance->gameObject()->SetActive(false);
  Transform* t = instance->transform();
  t->SetParent(parent.get(), !t->isRectTransform());

  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A disable hook may already have given it back: never queue it twice.
  if (InQueue(instance)) return;
  poolQueue.emplace_back(instance);
  // A clone fresh from Generate was never listed, so finding no entry is normal here.
  auto it = std::find_if(pooledList.begin(), pooledList.end(),
                         [instance](const platform::Ref<Component>& out) { return out.get() == instance; });
  if (it != pooledList.end()) pooledList.erase(it);
}

void Spawner::DespawnAll() {
  // Despawn erases the entry at i, so walking down leaves the lower ones in place. A hook may
  // erase more: with A, B, C listed, if despawning C also despawns A, only B is left; index 1 is
  // then skipped and index 0 reaches B.
  for (int i = static_cast<int>(pooledList.size()) - 1; i >= 0; --i) {
    if (Util::OutOfRange(i, pooledList)) continue;
    Despawn(pooledList[static_cast<std::size_t>(i)].get());
  }
  // Despawn returns early for a null instance and leaves its entry listed; this drops such
  // leftovers.
  pooledList.clear();
}

void Spawner::DespawnAll(const std::string& name) {
  if (!IsSpawned(name)) return;
  for (int i = static_cast<int>(pooledList.size()) - 1; i >= 0; --i) {
    if (Util::OutOfRange(i, pooledList)) continue;
    Component* instance = pooledList[static_cast<std::size_t>(i)].get();
    if (instance != nullptr && instance->name() == name) Despawn(instance);
  }
}

bool Spawner::IsSpawned(const Component* instance) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // pooledList is not consulted: a clone fresh from Generate is in neither container and must
  // count as spawned, or Despawn would refuse to queue it.
  return !InQueue(instance);
}

bool Spawner::IsSpawned(const std::string& name) const {
  return std::any_of(pooledList.begin(), pooledList.end(), [&name](const platform::Ref<Component>& out) {
    const Component* instance = out.get();
    return instance != nullptr && instance->name() == name;
  });
}

}  // namespace Zindle
