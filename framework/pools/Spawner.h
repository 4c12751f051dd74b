#pragma once
// Spawner: clones of one template component kept for re-use. Idle instances
// are inactive children of `parent`, queued oldest first; handed-out ones are
// listed in pooledList. Each instance bears exactly the template's name.
// Instances are never destroyed by the spawner; a failed clone gives null.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace Zindle {

class Spawner {
 public:
  std::deque<platform::Ref<platform::Component>> poolQueue;
  std::vector<platform::Ref<platform::Component>> pooledList;
  platform::Ref<platform::Component> component;  // the template
  int preloadAmount = 0;
  platform::Ref<platform::Transform> parent;

  Spawner() = default;
  // Moves carry the configuration and the instances; the lock stays behind.
  Spawner(Spawner&& other) noexcept;
  Spawner& operator=(Spawner&& other) noexcept;
  virtual ~Spawner() = default;

  // The template's name; "" without a template.
  std::string Name() const;
  // Keeps `parent` and makes preloadAmount idle instances under it.
  void Initialize(platform::Transform* parent);
  // A new idle instance named Name() (IPooler::OnGenerate called first); null
  // when the template cannot be cloned.
  platform::Component* Generate();

  // The oldest idle instance, activated at the world origin and listed as
  // handed out; a new one when none is idle. Null when the clone fails, or
  // when the dequeued instance is not a T or was destroyed (it is then
  // dropped from the queue).
  template <class T = platform::Component>
  T* Spawn() {
    return dynamic_cast<T*>(TakeIdle(&Accepts<T>));
  }
  template <class T = platform::Component>
  T* Spawn(platform::Transform* parent) {
    return Spawn<T>(parent, platform::Vector3::zero());
  }
  // The same, then under `parent` at local `position`, no rotation, scale one.
  template <class T = platform::Component>
  T* Spawn(platform::Transform* parent, const platform::Vector3& position) {
    T* instance = Spawn<T>();
    if (instance != nullptr) Place(instance, parent, position);
    return instance;
  }

  // Back to idle: deactivated, under `parent`, queued. Nothing for null, dead
  // or already idle instances.
  virtual void Despawn(platform::Component* instance);
  virtual void DespawnAll();
  // Every handed-out instance of that name.
  virtual void DespawnAll(const std::string& name);
  // Not idle (also true for objects this spawner never made).
  virtual bool IsSpawned(const platform::Component* instance) const;
  // A live handed-out instance has exactly that name.
  virtual bool IsSpawned(const std::string& name) const;

 private:
  using Accept = bool (*)(platform::Component*);
  template <class T>
  static bool Accepts(platform::Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
  }
  platform::Component* TakeIdle(Accept accepts);
  static void Place(platform::Component* instance, platform::Transform* parent, const platform::Vector3& position);
  bool InQueue(const platform::Component* instance) const;

  // Re-entrant like the monitor it stands for: activation hooks run under it
  // and may call back into the spawner.
  mutable std::recursive_mutex lock_;
};
ZCLASS(Spawner, FIELDS(component, preloadAmount))

}  // namespace Zindle
