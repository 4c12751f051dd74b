#pragma once
// UIBasePopupView<T>: the component of a screen popup's template, entered
// with the popup's model (plays openSoundKey when set). Template buttons bind
// "<View>.OnCloseClick", registered on UIBasePopupView<>, so register a
// concrete view with UIBasePopupView<> among its bases. A concrete view's
// VisitFields calls this one's.
#include "framework/PopupParts.h"
#include "framework/UIState.h"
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
