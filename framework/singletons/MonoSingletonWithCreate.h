#pragma once
// MonoSingletonWithCreate<T>: component singleton bound to its scene, made on
// demand: the registered T, else one found in the loaded scenes, else a new
// object "Singleton of " + T's full name carrying a new T. IsValid() only
// tells whether a live T is registered; it never searches or creates.
#include "framework/singletons/ComponentSingletonSlot.h"
#include "framework/singletons/ZindleBehaviour.h"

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
