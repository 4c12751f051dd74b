#pragma once
// BasePopupContextExtention: the chained setters on any global popup
// parameter, the twin of UIBasePopupContextExtention.
#include "framework/popups/BasePopupParam.h"

namespace Zindle {

using BasePopupContextExtention = detail::PopupContextExtention<BasePopupParam<>>;

}  // namespace Zindle
