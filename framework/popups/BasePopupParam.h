#pragma once
// BasePopupParam<>: base of the global popups' parameter objects, the twin of
// UIBasePopupParam<> (pooled per concrete class BasePopupParam<T>; a pool
// apart from the screen side's since the types differ).
#include "framework/popups/PopupParts.h"

namespace Zindle {

template <class T = void>
class BasePopupParam;

template <>
class BasePopupParam<void> : public detail::PopupParamData {};

template <class T>
class BasePopupParam : public detail::PopupParamOf<T, BasePopupParam<void>> {};

}  // namespace Zindle
