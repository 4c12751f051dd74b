/*
 * Builds the game's pools from their prefabs and hands them out by name. Initialize goes through
 * the six names; each template found is instantiated, activated, placed under this manager,
 * initialised and filed in PoolDic. The static getters only look up what was filed, so they answer
 * null until Initialize has run.
 */
#include "gamedata/pools/PoolManager.h"

#include "framework/utilities/Util.h"
#include "gamedata/pools/PoolName.h"
#include "platform/core/Log.h"

void PoolManager::Initialize() {
  for (const char* name :
       {PoolName::UI, PoolName::Effect, PoolName::ActorView, PoolName::Bullet, PoolName::Town, PoolName::Section})
    InitializePool(name);
}

void PoolManager::InitializePool(const std::string& name) {
  const std::string path = "Prefab/Pool/" + name;
  Zindle::Pool* pool = Zindle::Util::LoadInstantiate<Zindle::Pool>(path);
  if (pool == nullptr) {
    platform::Debug::LogError("[PoolManager] no pool template at \"" + path + "\": the pool \"" + name +
                              "\" is left out");
    return;
  }
  pool->gameObject()->SetActive(true);
  Zindle::Util::TransformIdentityLocal(transform(), pool->transform());
  pool->Initialize();
  // A mismatch is logged but the pool is still filed, under its own Name: a template at
  // "Prefab/Pool/BulletPool" that calls itself "Shots" leaves BulletPool() null, while
  // GetPool("Shots") finds it.
  if (pool->Name != name)
    platform::Debug::LogError("[PoolManager] the pool template \"" + path + "\" names its pool \"" + pool->Name +
                              "\": it is not found as \"" + name + "\"");
  PoolDic[pool->Name] = pool;
}

Zindle::Pool* PoolManager::GetPool(const std::string& name) {
  const auto& pools = Instance()->PoolDic;
  auto it = pools.find(name);
  return it == pools.end() ? nullptr : it->second.get();
}

Zindle::Pool* PoolManager::UIPool() { return GetPool(PoolName::UI); }
Zindle::Pool* PoolManager::EffectPool() { return GetPool(PoolName::Effect); }
Zindle::Pool* PoolManager::ActorViewPool() { return GetPool(PoolName::ActorView); }
Zindle::Pool* PoolManager::BulletPool() { return GetPool(PoolName::Bullet); }
Zindle::Pool* PoolManager::TownPool() { return GetPool(PoolName::Town); }
Zindle::Pool* PoolManager::SectionPool() { return GetPool(PoolName::Section); }
