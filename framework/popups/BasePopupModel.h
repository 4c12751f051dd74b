#pragma once
// BasePopupModel: the model of an open global popup, the twin of UIBasePopupModel.
#include "framework/popups/BasePopupParam.h"

namespace Zindle {

class BasePopupModel : public detail::PopupModel<BasePopupParam<>> {};

}  // namespace Zindle
