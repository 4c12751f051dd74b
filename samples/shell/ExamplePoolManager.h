#pragma once
// The sample's named pools, kept across scene loads and made on demand: each
// pool template "Prefab/Pool/<name>" is instantiated under the manager and
// registered under the pool's own name. Only the UI pool is loaded.
#include <string>

#include "framework/pools/Pool.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"

namespace Zindle::Demo {

struct ExamplePoolName {
  static constexpr const char* UI = "DemoUIPool";
  static constexpr const char* DemoActorPool = "DemoActorPool";
};

class ExamplePoolManager : public MonoSingletonWithCreateDontDestory<ExamplePoolManager> {
 public:
  static constexpr const char* POOL_PATH = "Prefab/Pool/";

  platform::OrderedMap<std::string, platform::Ref<Pool>> PoolDic;

  void Initialize();
  // Nothing when the template is missing or holds no pool.
  void InitializePool(const std::string& name);
  // The pool registered under `name`; null when none.
  Pool* GetPool(const std::string& name) const;

  // The "DemoUIPool" pool of the current world; null before it is loaded.
  static Pool* UIPool();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ExamplePoolManager, ZindleBehaviour)

}  // namespace Zindle::Demo
