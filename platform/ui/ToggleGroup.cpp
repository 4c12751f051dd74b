/*
 * Holds references to the registered toggles and enforces the single choice by calling back into
 * their setters. Those setters ask the group in turn, so the toggle being turned on must already
 * read as on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform {

// Returns a separate list without dead references, so handlers that register or unregister toggles
// do not disturb a caller's loop.
std::vector<Toggle*> ToggleGroup::Live() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (Toggle* toggle = t.get()) out.push_back(toggle);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  // Dead entries are dropped here, and a toggle already present is not added twice.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == toggle; }))
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* other : Live()) {
    if (other == toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  auto live = Live();
  return std::any_of(live.begin(), live.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Live())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool oldAllow = allowSwitchOff_;
  // Without this the last toggle to go off would find no other on and turn itself back on.
  allowSwitchOff_ = true;
  for (Toggle* t : Live()) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = oldAllow;
}

}  // namespace platform
