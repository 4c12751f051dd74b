#pragma once
// BasePopupView<T>: the component of a global popup's template, the twin of
// UIBasePopupView<T>; its close click sends "ClosePopup" to the global state
// manager only. Register a concrete view with BasePopupView<> among its bases.
#include "framework/popups/PopupParts.h"
#include "framework/states/BaseState.h"
#include "platform/core/Component.h"

namespace Zindle {

template <class T = void>
class BasePopupView;

template <>
class BasePopupView<void> : public platform::Component {
 public:
  virtual void OnCloseClick() = 0;
  template <class V>
  void VisitFields(V&) {}
};

template <class T>
class BasePopupView : public detail::PopupView<GlobalTree, BasePopupView<void>, T> {};

}  // namespace Zindle
