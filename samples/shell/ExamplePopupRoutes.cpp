/*
 * Keeps a map from event name to popup type behind a mutex. Add checks the name against OpenEvents
 * before claiming it, Find looks it up, and Remove frees it for another Add.
 */
#include "samples/shell/ExamplePopupRoutes.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "samples/shell/ExampleEventName.h"

namespace Zindle::Demo {

namespace {

struct PopupRouteTable {
  std::mutex lock;  // routes are added at static initialisation, read on the main thread
  // The transparent std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, StateType, std::less<>> routes;
};

// The table is built on the first call, so Add works from static initialisers in other source
// files whatever order they run in. A namespace-scope table might not be constructed yet.
PopupRouteTable& PopupRoutes() {
  static PopupRouteTable table;
  return table;
}

}  // namespace

const std::vector<std::string_view>& ExamplePopupRoutes::OpenEvents() {
  using E = ExampleEventName;
  static const std::vector<std::string_view> events = {
      E::OpenRatingUsPopup,  E::OpenTermsAgreePopup, E::OpenNetworkCheckPopup, E::OpenRewardPopup,
      E::OpenAttPromptPopup, E::OpenOptionPopup,     E::OpenBattlePassPopup,   E::OpenAttendancePopup,
      E::OpenCloudDataPopup, E::OpenLanguagePopup,   E::OpenAlertPopup};
  return events;
}

bool ExamplePopupRoutes::Add(std::string_view eventName, const StateType& popup) {
  const auto& events = OpenEvents();
  if (std::find(events.begin(), events.end(), eventName) == events.end()) {
    platform::Debug::LogError("[ExamplePopupRoutes] \"" + std::string(eventName) + "\" is not an open event");
    return false;
  }
  PopupRouteTable& table = PopupRoutes();
  std::lock_guard guard(table.lock);
  // try_emplace leaves an existing route untouched and reports false, so the first popup added for
  // an event keeps it until Remove.
  if (!table.routes.try_emplace(std::string(eventName), popup).second) {
    platform::Debug::LogError("[ExamplePopupRoutes] \"" + std::string(eventName) + "\" opens a popup already");
    return false;
  }
  return true;
}

void ExamplePopupRoutes::Remove(std::string_view eventName) {
  PopupRouteTable& table = PopupRoutes();
  std::lock_guard guard(table.lock);
  if (auto it = table.routes.find(eventName); it != table.routes.end()) table.routes.erase(it);
}

StateType ExamplePopupRoutes::Find(std::string_view eventName) {
  PopupRouteTable& table = PopupRoutes();
  std::lock_guard guard(table.lock);
  auto it = table.routes.find(eventName);
  // The result is copied while the lock is held, so it stays valid if the route is removed
  // afterwards.
  return it == table.routes.end() ? StateType() : it->second;
}

}  // namespace Zindle::Demo
