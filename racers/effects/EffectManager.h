#pragma once
// EffectManager: makes networked effects by template name ("Effect/" + name)
// through the room service, optionally carrying the owner unit's view id, and
// readies them (Initialize) for the caller to play. It also installs the
// racing unit's hit-effect hook.
#include <string>

#include "framework/singletons/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/room/RoomClient.h"
#include "racers/effects/BaseEffect.h"

class EffectManager : public Zindle::Singleton<EffectManager> {
 public:
  static constexpr const char* kFolder = "Effect/";

  // Null for an empty name, when nothing was made, or when the template lacks a T.
  template <class T>
  T* ShowEffect(const std::string& name, const platform::Vector3& position) {
    return Ready<T>(Make(name, position, {}));
  }
  template <class T>
  T* ShowEffect(const std::string& name, int ownerViewId, const platform::Vector3& position) {
    return Ready<T>(Make(name, position, {platform::room::Value(static_cast<int32_t>(ownerViewId))}));
  }
  void StopEffect(const std::string& /*name*/) {}

  // Sets UnitHooks::Effect to show and play a hit effect at the unit's anchor.
  static void InstallUnitHooks();

 private:
  platform::GameObject* Make(const std::string& name, const platform::Vector3& position,
                             std::vector<platform::room::Value> data);
  template <class T>
  static T* Ready(platform::GameObject* object) {
    T* effect = object ? object->GetComponent<T>() : nullptr;
    if (effect) effect->Initialize();
    return effect;
  }
};
