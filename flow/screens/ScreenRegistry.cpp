#include "flow/screens/ScreenRegistry.h"

#include "framework/states/UIStateManager.h"

void ScreenRegistry::RegisterPopup(std::string name, Zindle::StateType type, PopupMode mode) {
  popups_[std::move(name)] = Popup{type, mode};
}

void ScreenRegistry::RegisterScreenSubStates(Zindle::StateType screen, std::vector<Zindle::StateType> subStates) {
  screens_[screen.id()] = std::move(subStates);
}

void ScreenRegistry::RegisterSubState(std::string name, Zindle::StateType type) { subStates_[std::move(name)] = type; }

bool ScreenRegistry::OpenPopup(Zindle::BaseUIState& screen, std::string_view name, Zindle::EventParamPtr params) {
  auto it = popups_.find(name);
  if (it == popups_.end()) return false;
  if (it->second.mode == PopupMode::Single)
    screen.AddSinglePopup(it->second.type, std::move(params));
  else
    screen.AddPopup(it->second.type, std::move(params));
  return true;
}

void ScreenRegistry::AddScreenSubStates(const Zindle::StateType& screen) const {
  auto it = screens_.find(screen.id());
  if (it == screens_.end() || !Zindle::UIStateManager::IsValid()) return;
  for (const Zindle::StateType& type : it->second)
    Zindle::UIStateManager::Instance()->AddSubStateImmediately(type, nullptr);
}

void ScreenRegistry::RemoveScreenSubStates(const Zindle::StateType& screen) const {
  auto it = screens_.find(screen.id());
  if (it == screens_.end() || !Zindle::UIStateManager::IsValid()) return;
  for (const Zindle::StateType& type : it->second) Zindle::UIStateManager::Instance()->RemoveSubState(type);
}

bool ScreenRegistry::RemoveSubState(std::string_view name) const {
  auto it = subStates_.find(name);
  if (it == subStates_.end()) return false;
  if (Zindle::UIStateManager::IsValid()) Zindle::UIStateManager::Instance()->RemoveSubState(it->second);
  return true;
}
