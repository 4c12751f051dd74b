#pragma once
// BasePopupView<T>: the component of a global popup's template, the twin of
// UIBasePopupView<T>; its close click sends "ClosePopup" to the global state
// manager only. Declare a concrete view with BasePopupView<> as its base.
#include <string>

#include "framework/popups/PopupParts.h"
#include "framework/states/BaseState.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace Zindle {

template <class T = void>
class BasePopupView;

template <>
class BasePopupView<void> : public platform::Component {
 public:
  std::string openSoundKey;  // set in the template; empty: silent

  virtual void OnCloseClick() = 0;
};
ZCLASS_NAMED(BasePopupView<>, "Zindle.BasePopupView", platform::Component, FIELDS(openSoundKey), METHODS(OnCloseClick))

template <class T>
class BasePopupView : public detail::PopupView<GlobalTree, BasePopupView<void>, T> {};

}  // namespace Zindle
