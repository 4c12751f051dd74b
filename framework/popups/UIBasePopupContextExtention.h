#pragma once
// UIBasePopupContextExtention: chained setters on any screen popup parameter
// (SetPoupRoot, SetPopupName, Add/Set Confirm/Cancel/Close callbacks,
// SetLockClose); each returns the parameter. The Set forms replace the list,
// null clears it.
#include "framework/popups/UIBasePopupParam.h"

namespace Zindle {

using UIBasePopupContextExtention = detail::PopupContextExtention<UIBasePopupParam<>>;

}  // namespace Zindle
