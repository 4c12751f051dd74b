/*
 * Keeps lookup tables from screens and names to state types, filled by the register methods and
 * read by the others. The readers look up with find, so a query does not create an entry, and an
 * unknown screen or name ends in false, an empty list or no action. Popups are opened on the
 * screen state passed in, while sub-states go through the UI state manager.
 */
#include "flow/screens/ScreenRegistry.h"

#include "framework/states/UIStateManager.h"

void ScreenRegistry::RegisterPopup(Screen screen, std::string name, Zindle::StateType type, PopupMode mode) {
  // Registering the same name again for a screen replaces both its type and its mode.
  popups_[screen][std::move(name)] = Popup{type, mode};
}

bool ScreenRegistry::HasPopup(Screen screen, std::string_view name) const {
  auto table = popups_.find(screen);
  return table != popups_.end() && table->second.find(name) != table->second.end();
}

std::vector<std::pair<std::string, ScreenRegistry::PopupMode>> ScreenRegistry::Routes(Screen screen) const {
  std::vector<std::pair<std::string, PopupMode>> routes;
  if (auto table = popups_.find(screen); table != popups_.end())
    for (const auto& [name, popup] : table->second) routes.emplace_back(name, popup.mode);
  return routes;
}

void ScreenRegistry::RegisterScreenSubStates(Screen screen, std::vector<Zindle::StateType> subStates) {
  screens_[screen] = std::move(subStates);
}

void ScreenRegistry::RegisterSubState(std::string name, Zindle::StateType type) { subStates_[std::move(name)] = type; }

bool ScreenRegistry::OpenPopup(Screen route, Zindle::BaseUIState& screen, std::string_view name,
                               Zindle::EventParamPtr params) {
  auto table = popups_.find(route);
  if (table == popups_.end()) return false;
  // The map's transparent comparison takes the string_view directly, without building a string for
  // the lookup.
  auto it = table->second.find(name);
  if (it == table->second.end()) return false;
  if (it->second.mode == PopupMode::Single)
    screen.AddSinglePopup(it->second.type, std::move(params));
  else
    screen.AddPopup(it->second.type, std::move(params));
  return true;
}

void ScreenRegistry::AddScreenSubStates(Screen screen) const {
  auto it = screens_.find(screen);
  if (it == screens_.end() || !Zindle::UIStateManager::IsValid()) return;
  for (const Zindle::StateType& type : it->second)
    Zindle::UIStateManager::Instance()->AddSubStateImmediately(type, nullptr);
}

void ScreenRegistry::RemoveScreenSubStates(Screen screen) const {
  auto it = screens_.find(screen);
  if (it == screens_.end() || !Zindle::UIStateManager::IsValid()) return;
  for (const Zindle::StateType& type : it->second) Zindle::UIStateManager::Instance()->RemoveSubState(type);
}

bool ScreenRegistry::RemoveSubState(std::string_view name) const {
  auto it = subStates_.find(name);
  if (it == subStates_.end()) return false;
  // A known name gives true even when no manager exists and nothing is removed: the result tells
  // of the registration, not of the removal.
  if (Zindle::UIStateManager::IsValid()) Zindle::UIStateManager::Instance()->RemoveSubState(it->second);
  return true;
}
