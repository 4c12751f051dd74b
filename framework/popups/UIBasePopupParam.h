#pragma once
// UIBasePopupParam<>: base of the screen popups' parameters (template root,
// name, path, confirm/cancel/close actions, close lock). A concrete class T
// derives from UIBasePopupParam<T> (pooled per T) and overrides Initialize
// (base first) and OnExit (base, then Dispose(this)).
#include "framework/popups/PopupParts.h"

namespace Zindle {

template <class T = void>
class UIBasePopupParam;

template <>
class UIBasePopupParam<void> : public detail::PopupParamData {};

template <class T>
class UIBasePopupParam : public detail::PopupParamOf<T, UIBasePopupParam<void>> {};

}  // namespace Zindle
