#pragma once
// What every example popup's parameter shares: its template comes from
// "Prefab/Template/" and is placed under the sample UI manager's popup root.
#include <string>

#include "framework/popups/UIBasePopupParam.h"

namespace Zindle::UI {

inline constexpr const char* kExamplePopupPath = "Prefab/Template/";

// Root, path and the template's name; run after the base Initialize.
void InitializeExamplePopup(detail::PopupParamData& param, std::string popupName);

// Runs the actions of the list once, clearing it first (an action may close
// the popup, which gives the parameter back to its pool).
void RunOnce(PopupActions& actions);

}  // namespace Zindle::UI
