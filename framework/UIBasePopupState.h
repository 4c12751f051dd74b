#pragma once
// UIBasePopupState<TModel, TView>: base of a screen popup state. On entry it
// makes the model (a concrete state gives it its parameters: ParamOrCreate
// then Model->OnEnter), adds "ClosePopup" to the UI state manager after the
// caller's close actions, and loads its view from the template popupPath +
// popupName under popupRoot. On exit the parameters go back to their pool and
// the view is destroyed; each entry has a new model and a new view.
#include "framework/BaseUISubState.h"
#include "framework/PopupParts.h"
#include "framework/UIBasePopupModel.h"
#include "framework/UIBasePopupView.h"

namespace Zindle {

template <class TModel, class TView>
class UIBasePopupState : public detail::PopupState<UITree, TModel, TView> {
  static_assert(std::is_base_of_v<UIBasePopupModel, TModel>, "the model is a UIBasePopupModel");
  static_assert(std::is_base_of_v<UIBasePopupView<TModel>, TView>, "the view is a UIBasePopupView of the model");
};

}  // namespace Zindle
