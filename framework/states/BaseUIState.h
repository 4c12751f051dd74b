#pragma once
// BaseUIState: base of every main screen state (title, lobby, race screens).
// Handles, after all of its popups, "ClearPopup", "ClosePopup" (each with an
// optional bool force) and "SetLockClosePopup" (bool). Leaving it closes all
// of its popups, locked ones included.
#include "framework/states/UIState.h"

extern template class Zindle::detail::MainNode<Zindle::UITree>;

namespace Zindle {

class BaseUIState : public detail::MainNode<UITree> {};

}  // namespace Zindle
