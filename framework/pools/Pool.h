#pragma once
// Pool: a component (placed in an object template) holding one Spawner per
// template and handing out clones by template name. Initialize registers the
// spawners once, first of a name wins; empty or unknown names spawn null and
// despawn nothing.
#include <string>
#include <vector>

#include "framework/pools/Spawner.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/OrderedMap.h"

namespace Zindle {

class Pool : public platform::Component {
 public:
  std::string Name;
  std::vector<Spawner> SpawnList;
  // Template name to its spawner in SpawnList, in registration order; filled
  // by Initialize (SpawnList must not change afterwards).
  platform::OrderedMap<std::string, Spawner*> SpawnDic;

  void Initialize();

  template <class T = platform::Component>
  T* Spawn(const std::string& name) {
    Spawner* spawner = Find(name);
    return spawner ? spawner->Spawn<T>() : nullptr;
  }
  template <class T = platform::Component>
  T* Spawn(const std::string& name, platform::Transform* parent) {
    return Spawn<T>(name, parent, platform::Vector3::zero());
  }
  template <class T = platform::Component>
  T* Spawn(const std::string& name, platform::Transform* parent, const platform::Vector3& position) {
    Spawner* spawner = Find(name);
    return spawner ? spawner->Spawn<T>(parent, position) : nullptr;
  }

  // By the instance's name; nothing for a name no spawner has.
  void Despawn(platform::Component* instance);
  // Does nothing: the instance stays handed out.
  void Despawn(platform::Component* instance, float duration);
  void DespawnAll();
  void DespawnAll(const std::string& name);
  bool IsSpawned(const platform::Component* instance) const;
  bool IsSpawned(const std::string& name) const;
  bool IsContains(const std::string& name) const;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Spawner* Find(const std::string& name) const;
};
ZCLASS(Pool, platform::Component, FIELDS(Name, SpawnList))

}  // namespace Zindle
