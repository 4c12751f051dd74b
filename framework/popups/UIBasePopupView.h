#pragma once
// UIBasePopupView<T>: the component of a screen popup's template, entered with
// the model (plays openSoundKey when set). Buttons bind "<View>.OnCloseClick",
// registered on UIBasePopupView<>: register a concrete view with that base,
// and let its VisitFields call this one's.
#include "framework/popups/PopupParts.h"
#include "framework/states/UIState.h"
#include "platform/core/Component.h"

namespace Zindle {

template <class T = void>
class UIBasePopupView;

template <>
class UIBasePopupView<void> : public platform::Component {
 public:
  virtual void OnCloseClick() = 0;
  template <class V>
  void VisitFields(V&) {}
};

template <class T>
class UIBasePopupView : public detail::PopupView<UITree, UIBasePopupView<void>, T> {};

}  // namespace Zindle
