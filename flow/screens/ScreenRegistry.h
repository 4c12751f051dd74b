#pragma once
// ScreenRegistry: what the flow's screens and game states reach of the game
// UI without naming its classes. The game-UI classes fill it when they
// register: each screen's "Popup.*" names to popup states (pushed or
// single; a name routes only on the screens it was registered for), screens to
// the UI sub-states they add at entry and remove at exit, and sub-states by
// name for game states that remove them. Names and screens that nobody
// registered are ignored. One per world.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/events/EventParam.h"
#include "framework/singletons/Singleton.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/StateType.h"

class ScreenRegistry : public Zindle::Singleton<ScreenRegistry> {
 public:
  enum class PopupMode { Push, Single };
  // The screens that route popups, each with its own table.
  enum class Screen { Title, Lobby, Race, Tutorial };

  void RegisterPopup(Screen screen, std::string name, Zindle::StateType type, PopupMode mode = PopupMode::Push);
  // Replaces the screen's earlier list.
  void RegisterScreenSubStates(Screen screen, std::vector<Zindle::StateType> subStates);
  void RegisterSubState(std::string name, Zindle::StateType type);

  bool HasPopup(Screen screen, std::string_view name) const;
  // The screen's routed names with their opening, in name order.
  std::vector<std::pair<std::string, PopupMode>> Routes(Screen screen) const;
  // Opens the popup registered under `name` for `route` on the screen state
  // `screen` with `params`; false, opening nothing, when it is not registered.
  bool OpenPopup(Screen route, Zindle::BaseUIState& screen, std::string_view name, Zindle::EventParamPtr params);
  // The screen's sub-states on the UI state manager: added at once, in order.
  void AddScreenSubStates(Screen screen) const;
  // The same removed, at the manager's next update.
  void RemoveScreenSubStates(Screen screen) const;
  // The named sub-state removed at the manager's next update; false when unknown.
  bool RemoveSubState(std::string_view name) const;

 private:
  struct Popup {
    Zindle::StateType type;
    PopupMode mode = PopupMode::Push;
  };
  std::map<Screen, std::map<std::string, Popup, std::less<>>> popups_;
  std::map<Screen, std::vector<Zindle::StateType>> screens_;
  std::map<std::string, Zindle::StateType, std::less<>> subStates_;
};
