#pragma once
// MonoSingletonDontDestory<T>: MonoSingleton<T> whose registered component
// survives scene loads. Creating a T marks the registered component's object
// to survive (a duplicate marks the registered one again, not itself); the
// application quitting empties the slot. Instance() never creates.
#include "framework/singletons/ComponentSingletonSlot.h"
#include "framework/singletons/ZindleBehaviour.h"

namespace Zindle {

template <class T>
class MonoSingletonDontDestory : public ZindleBehaviour {
 public:
  static T* Instance() {
    auto& slot = SlotData::Of(platform::World::Current());
    detail::FindIfEmpty<SlotData, T>(slot);
    return slot.InInstance.get();
  }
  static bool IsValid() { return Instance() != nullptr; }

 protected:
  void OnCreate() override {
    auto& slot = SlotData::Of(this);
    detail::RegisterIfEmpty(slot, static_cast<T*>(this));
    if (T* live = slot.InInstance.get()) platform::DontDestroyOnLoad(live->gameObject());
  }
  void OnRelease() override { SlotData::Of(this).InInstance = nullptr; }
  void OnQuit() override { SlotData::Of(this).InInstance = nullptr; }

 private:
  using SlotData = detail::ComponentSingletonSlot<MonoSingletonDontDestory<T>, T>;
};

}  // namespace Zindle
