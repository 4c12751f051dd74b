/*
 * Creates effects as room objects by template name and, during static initialization, registers
 * the hook through which units show them.
 */
#include "racers/effects/EffectManager.h"

#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnit.h"

platform::GameObject* EffectManager::Make(const std::string& name, const platform::Vector3& position,
                                          std::vector<platform::room::Value> data) {
  if (name.empty()) return nullptr;
  // The effect reads this data in OnNetworkInstantiate, where the first value is the owner's view
  // id.
  return platform::room::RoomClient::Current().Instantiate(kFolder + name, position, platform::Quaternion::identity(),
                                                           0, std::move(data));
}

void EffectManager::InstallUnitHooks() {
  UnitHooks::Effect() = [](GameUnit& unit, const std::string& effectName, Zindle::Table::UnitPointType at) {
    // No owner id is passed, so these effects keep their template's layer.
    if (BaseEffect* effect = EffectManager::Instance()->ShowEffect<BaseEffect>(effectName, unit.GetPosition(at)))
      effect->OnPlay();
  };
}

namespace {

[[maybe_unused]] const bool effect_hooks_installed = (EffectManager::InstallUnitHooks(), true);

}  // namespace
