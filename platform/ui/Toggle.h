#pragma once
// An on/off switch: a click flips isOn when interactable; every change runs
// onValueChanged with the new value. In a toggle group, turning one on turns
// the others off, and the last one on stays on unless the group allows none.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }
  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins this one (null: none).
  void SetGroup(ToggleGroup* group);
  // The check mark the toggle shows; it is enabled while isOn.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

  ZCLASS_FRIEND;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void ShowState();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  UIEvent<bool> onValueChanged_;
};
ZCLASS(Toggle, Selectable,
       FIELDS(FIELD("isOn", isOn_), FIELD("group", group_), FIELD("graphic", graphic_),
              FIELD("onValueChanged", onValueChanged_)))

}  // namespace platform
