/*
 * Flips a switch, shows it through the graphic and keeps its group's rule. Changes go through Set,
 * which consults the group before it redraws and notifies.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
  // The old group must be told before group_ is replaced, as that is the only link to it.
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_.Reset(group);
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_.Reset(g);
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* group = group_.get();
  if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ is already false when switching off, so AnyTogglesOn reports the others; if none is
    // on, this toggle goes back on.
    if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  ShowState();
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.get()) {
    // Joins before notifying, so the others see this one on when they switch off.
    group->RegisterToggle(this);
    if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
  }
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.get()) group->UnregisterToggle(this);
}

}  // namespace platform
