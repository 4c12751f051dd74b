#pragma once
// BaseMainState: base of the global main states (title, lobby, race), the
// twin of BaseUIState: after its popups it handles "ClearPopup",
// "ClosePopup" and "SetLockClosePopup"; leaving it closes all its popups.
#include "framework/states/BaseState.h"

extern template class Zindle::detail::MainNode<Zindle::GlobalTree>;

namespace Zindle {

class BaseMainState : public detail::MainNode<GlobalTree> {};

}  // namespace Zindle
