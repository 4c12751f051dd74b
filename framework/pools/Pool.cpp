/*
 * Routes each request to the spawner registered under a template name. Initialize fills SpawnDic
 * and Find reads only that, so lookups made before it give null. Calls on one instance go by its
 * current name, while bulk calls visit every registered spawner.
 */
#include "framework/pools/Pool.h"

namespace Zindle {

Spawner* Pool::Find(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto it = SpawnDic.find(name);
  return it == SpawnDic.end() ? nullptr : it->second;
}

void Pool::Initialize() {
  for (Spawner& spawner : SpawnList) {
    std::string name = spawner.Name();
    // Tested before the spawner is set up, so one whose name is taken preloads nothing, and a
    // repeated call preloads nothing for names already registered.
    if (SpawnDic.contains(name)) continue;
    spawner.Initialize(transform());
    SpawnDic.try_emplace(name, &spawner);
  }
}

void Pool::Despawn(platform::Component* instance) {
  if (platform::IsNull(instance)) return;
  if (Spawner* spawner = Find(instance->name())) spawner->Despawn(instance);
}

void Pool::Despawn(platform::Component*, float) {}

void Pool::DespawnAll() {
  for (auto& [name, spawner] : SpawnDic) spawner->DespawnAll();
}

void Pool::DespawnAll(const std::string& name) {
  for (auto& [key, spawner] : SpawnDic) spawner->DespawnAll(name);
}

bool Pool::IsSpawned(const platform::Component* instance) const {
  if (platform::IsNull(instance)) return false;
  Spawner* spawner = Find(instance->name());
  return spawner != nullptr && spawner->IsSpawned(instance);
}

bool Pool::IsSpawned(const std::string& name) const {
  Spawner* spawner = Find(name);
  return spawner != nullptr && spawner->IsSpawned(name);
}

bool Pool::IsContains(const std::string& name) const { return SpawnDic.contains(name); }

}  // namespace Zindle
