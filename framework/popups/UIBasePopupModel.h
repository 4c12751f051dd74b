#pragma once
// UIBasePopupModel: the model of an open screen popup, holding its parameter
// object; leaving it runs the parameter's OnExit (back to its pool).
// Concrete models add a typed view of BaseParam.
#include "framework/popups/UIBasePopupParam.h"

namespace Zindle {

class UIBasePopupModel : public detail::PopupModel<UIBasePopupParam<>> {};

}  // namespace Zindle
