#pragma once
// UIBasePopupParam<>: base of the screen popups' parameter objects (template
// root, name and path, confirm / cancel / close actions, close lock).
// UIBasePopupParam<T> is the base of a concrete parameter class T, pooled per
// class: T overrides Initialize (base first, then its root, path, name and
// defaults) and OnExit (base, then Dispose(this)), and adds a Create of its own.
#include "framework/PopupParts.h"

namespace Zindle {

template <class T = void>
class UIBasePopupParam;

template <>
class UIBasePopupParam<void> : public detail::PopupParamData {};

template <class T>
class UIBasePopupParam : public detail::PopupParamOf<T, UIBasePopupParam<void>> {};

}  // namespace Zindle
