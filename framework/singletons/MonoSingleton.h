#pragma once
// MonoSingleton<T>: the current world's component singleton, bound to its
// scene: the registered T, else the first active T found in the loaded scenes,
// else null (never created). The first T created while the slot is empty
// registers itself; destroying any T empties the slot.
#include "framework/singletons/ComponentSingletonSlot.h"
#include "framework/singletons/ZindleBehaviour.h"

namespace Zindle {

template <class T>
class MonoSingleton : public ZindleBehaviour {
 public:
  static T* Instance() {
    auto& slot = SlotData::Of(platform::World::Current());
    detail::FindIfEmpty<SlotData, T>(slot);
    return slot.InInstance.get();
  }
  // Searches like Instance() and registers what it finds.
  static bool IsValid() { return Instance() != nullptr; }

 protected:
  void OnCreate() override { detail::RegisterIfEmpty(SlotData::Of(this), static_cast<T*>(this)); }
  void OnRelease() override { SlotData::Of(this).InInstance = nullptr; }

 private:
  using SlotData = detail::ComponentSingletonSlot<MonoSingleton<T>, T>;
};

}  // namespace Zindle
