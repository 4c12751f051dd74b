#pragma once
// Which example popup each of the sample screen's eleven open events pushes.
// A popup adds its own route, once, from its source:
//   [[maybe_unused]] const bool kRoute =
//       ExamplePopupRoutes::Add<ExampleUIAlertPopupState>(ExampleEventName::OpenAlertPopup);
// Routes are process-wide, like the type registry. An event that is not one of
// the eleven, or that has a route already, is refused with an error line.
#include <string_view>
#include <vector>

#include "framework/states/BaseUISubState.h"
#include "framework/states/StateType.h"

namespace Zindle::Demo {

class ExamplePopupRoutes {
 public:
  template <class TPopup>
  static bool Add(std::string_view eventName) {
    static_assert(std::is_base_of_v<BaseUISubState<>, TPopup>, "a route opens a screen popup");
    return Add(eventName, StateType::Of<TPopup>());
  }
  static bool Add(std::string_view eventName, const StateType& popup);
  // Drops the route of the event (tests that route to a probe popup).
  static void Remove(std::string_view eventName);
  // The popup of the event; no type when it has none.
  static StateType Find(std::string_view eventName);
  // The eleven open events, as the sample's buttons send them.
  static const std::vector<std::string_view>& OpenEvents();
};

}  // namespace Zindle::Demo
