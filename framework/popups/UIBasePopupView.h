#pragma once
// UIBasePopupView<T>: the component of a screen popup's template, entered with
// the model (plays openSoundKey when set). Buttons bind "<View>.OnCloseClick",
// declared on UIBasePopupView<>: declare a concrete view with that base.
#include <string>
#include <type_traits>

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
class UIBasePopupView : public detail::PopupView<UITree, UIBasePopupView<void>, T> {
 public:
  // For views still registered the older way, whose member VisitFields calls
  // this one; a declared view chains openSoundKey through its base's ZCLASS
  // and is not taken for a member-visitor record.
  template <class V>
  requires(!std::is_same_v<V, platform::detail::AnyFieldVisitor>) void VisitFields(V& v) {
    platform::VisitFields(static_cast<UIBasePopupView<void>&>(*this), v);
  }
};

}  // namespace Zindle
