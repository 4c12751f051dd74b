#pragma once
// Keeps at most one of its toggles on. Toggles join by naming the group; the
// group knows the enabled ones. With allowSwitchOff false, one stays on.
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  std::vector<Toggle*> Live() const;
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};
ZCLASS(ToggleGroup, Component, FIELDS(FIELD("allowSwitchOff", allowSwitchOff_)))

}  // namespace platform
