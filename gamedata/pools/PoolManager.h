#pragma once
// PoolManager: the game's named object pools, made once at start-up from the
// pool templates "Prefab/Pool/<name>" and kept, under the manager's object,
// across scene loads. A pool is found by its own Name, which its template must
// give as its file name. A pool whose template is missing (or holds no pool)
// is left out with an error naming it, and its getter answers null: callers
// test it before they spawn.
#include <string>

#include "framework/pools/Pool.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/OrderedMap.h"

class PoolManager : public Zindle::MonoSingletonWithCreateDontDestory<PoolManager> {
 public:
  platform::OrderedMap<std::string, platform::Ref<Zindle::Pool>> PoolDic;

  // The six pools, in the order of PoolName.
  void Initialize();
  void InitializePool(const std::string& name);

  // The current world's pool of that name; null while there is none.
  static Zindle::Pool* GetPool(const std::string& name);
  static Zindle::Pool* UIPool();
  static Zindle::Pool* EffectPool();
  static Zindle::Pool* ActorViewPool();
  static Zindle::Pool* BulletPool();
  static Zindle::Pool* TownPool();
  static Zindle::Pool* SectionPool();
};
