#pragma once
// ObjectPoolManager<T>: the current world's plain-object singleton owning the
// ObjectPool<T>, so any code can take and return objects of T without holding
// the pool. The pool is made on first use (on the main thread).
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/pools/ObjectPool.h"
#include "framework/singletons/Singleton.h"

namespace Zindle {

template <class T>
class ObjectPoolManager : public Singleton<ObjectPoolManager<T>> {
 public:
  ObjectPool<T>& GetPool() {
    auto& pool = poolDictionay[std::type_index(typeid(T))];
    if (!pool) pool = std::make_unique<ObjectPool<T>>();
    return *pool;
  }
  T* Get() { return GetPool().Get(); }
  void Return(T* t) { GetPool().Return(t); }

  // Only ever holds the entry of T itself.
  std::unordered_map<std::type_index, std::unique_ptr<ObjectPool<T>>> poolDictionay;
};

}  // namespace Zindle
