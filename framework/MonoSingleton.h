#pragma once
// MonoSingleton<T>: engine-component singleton of the current world, bound to
// its scene. Instance() is the registered component, else the first active T
// found in the loaded scenes (then registered), else null; it never creates.
// The first T created while the slot is empty registers itself; destroying
// any T empties the slot.
#include "framework/ZindleBehaviour.h"
#include "framework/ComponentSingletonSlot.h"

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
