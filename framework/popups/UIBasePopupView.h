#pragma once
// UIBasePopupView<T>: the component of a screen popup's template, entered with
// the model (plays openSoundKey when set). Buttons bind "<View>.OnCloseClick",
// declared on UIBasePopupView<>: declare a concrete view with that base.
#include <string>

#include "framework/popups/PopupParts.h"
#include "framework/states/UIState.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace Zindle {

template <class T = void>
class UIBasePopupView;

template <>
class UIBasePopupView<void> : public platform::Component {
 public:
  std::string openSoundKey;  // set in the template; empty: silent

  virtual void OnCloseClick() = 0;
};
ZCLASS_NAMED(UIBasePopupView<>, "Zindle.UIBasePopupView", platform::Component, FIELDS(openSoundKey),
             METHODS(OnCloseClick))

template <class T>
class UIBasePopupView : public detail::PopupView<UITree, UIBasePopupView<void>, T> {};

}  // namespace Zindle
