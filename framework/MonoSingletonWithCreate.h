#pragma once
// MonoSingletonWithCreate<T>: engine-component singleton bound to its scene
// that is made on demand: Instance() is the registered component, else the
// first active T found in the loaded scenes, else a new object named
// "Singleton of " + the full name of T carrying a new T. IsValid() only tells
// whether a live component is registered; it never searches or creates.
#include "framework/ZindleBehaviour.h"
#include "framework/ComponentSingletonSlot.h"

namespace Zindle {

template <class T>
class MonoSingletonWithCreate : public ZindleBehaviour {
 public:
  static T* Instance() {
    auto& slot = SlotData::Of(platform::World::Current());
    detail::FindIfEmpty<SlotData, T>(slot);
    detail::CreateIfEmpty<SlotData, T>(slot);
    return slot.InInstance.get();
  }
  static bool IsValid() { return static_cast<bool>(SlotData::Of(platform::World::Current()).InInstance); }

 protected:
  void OnCreate() override { detail::RegisterIfEmpty(SlotData::Of(this), static_cast<T*>(this)); }
  void OnRelease() override { SlotData::Of(this).InInstance = nullptr; }

 private:
  using SlotData = detail::ComponentSingletonSlot<MonoSingletonWithCreate<T>, T>;
};

}  // namespace Zindle
