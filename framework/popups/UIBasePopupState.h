#pragma once
// UIBasePopupState<TModel, TView>: base of a screen popup state. Entry makes
// the model (a concrete state gives it ParamOrCreate's parameters), appends
// "ClosePopup" to the close actions and loads the view under popupRoot; exit
// returns the parameters to their pool and destroys the view.
#include "framework/popups/PopupParts.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/states/BaseUISubState.h"

namespace Zindle {

template <class TModel, class TView>
class UIBasePopupState : public detail::PopupState<UITree, TModel, TView> {
  static_assert(std::is_base_of_v<UIBasePopupModel, TModel>, "the model is a UIBasePopupModel");
  static_assert(std::is_base_of_v<UIBasePopupView<TModel>, TView>, "the view is a UIBasePopupView of the model");
};

}  // namespace Zindle
