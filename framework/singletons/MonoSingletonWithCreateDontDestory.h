#pragma once
// MonoSingletonWithCreateDontDestory<T>: the state managers' singleton base:
// the registered T, else one found in the loaded scenes, else a new object
// "Singleton of " + T's full name; it survives scene loads. IsValid() never
// searches or creates; quitting or destroying a T empties the slot.
#include "framework/singletons/ComponentSingletonSlot.h"
#include "framework/singletons/ZindleBehaviour.h"

namespace Zindle {

template <class T>
class MonoSingletonWithCreateDontDestory : public ZindleBehaviour {
 public:
  static T* Instance() {
    auto& slot = SlotData::Of(platform::World::Current());
    detail::FindIfEmpty<SlotData, T>(slot);
    detail::CreateIfEmpty<SlotData, T>(slot);
    return slot.InInstance.get();
  }
  static bool IsValid() { return static_cast<bool>(SlotData::Of(platform::World::Current()).InInstance); }

 protected:
  void OnCreate() override {
    auto& slot = SlotData::Of(this);
    detail::RegisterIfEmpty(slot, static_cast<T*>(this));
    if (T* live = slot.InInstance.get()) platform::DontDestroyOnLoad(live->gameObject());
  }
  void OnRelease() override { SlotData::Of(this).InInstance = nullptr; }
  void OnQuit() override { SlotData::Of(this).InInstance = nullptr; }

 private:
  using SlotData = detail::ComponentSingletonSlot<MonoSingletonWithCreateDontDestory<T>, T>;
};

}  // namespace Zindle
