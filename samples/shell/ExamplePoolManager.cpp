/*
 * Instantiates pool templates and files their pools in PoolDic, which GetPool and UIPool read.
 * UIPool loads nothing itself, so Initialize has to come first.
 */
#include "samples/shell/ExamplePoolManager.h"

#include "framework/utilities/Util.h"
#include "platform/core/GameObject.h"

namespace Zindle::Demo {

void ExamplePoolManager::Initialize() { InitializePool(ExamplePoolName::UI); }

void ExamplePoolManager::InitializePool(const std::string& name) {
  platform::GameObject* made = Util::LoadInstantiate(POOL_PATH + name);
  if (made == nullptr) return;
  Pool* pool = made->GetComponent<Pool>();
  if (pool == nullptr) {
    platform::Debug::LogError("[ExamplePoolManager] the template " + std::string(POOL_PATH) + name + " holds no pool");
    // The instance already exists here, so it is destroyed rather than left behind without a pool.
    Util::Destroy(made);
    return;
  }
  made->SetActive(true);
  Util::TransformIdentityLocal(transform(), made->transform());
  pool->Initialize();
  // The key is the pool's own Name, not the template name passed in, so UIPool finds the pool only
  // if its Name is "DemoUIPool". A later pool with the same Name takes over the entry.
  PoolDic.insert_or_assign(pool->Name, platform::Ref<Pool>(pool));
}

Pool* ExamplePoolManager::GetPool(const std::string& name) const {
  auto it = PoolDic.find(name);
  return it == PoolDic.end() ? nullptr : it->second.get();
}

Pool* ExamplePoolManager::UIPool() { return Instance()->GetPool(ExamplePoolName::UI); }

}  // namespace Zindle::Demo
