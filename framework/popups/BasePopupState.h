#pragma once
// BasePopupState<TModel, TView>: base of a global popup state, the twin of
// UIBasePopupState: its close action sends "ClosePopup" to the global manager.
#include "framework/popups/BasePopupModel.h"
#include "framework/popups/BasePopupView.h"
#include "framework/popups/PopupParts.h"
#include "framework/states/BaseSubState.h"

namespace Zindle {

template <class TModel, class TView>
class BasePopupState : public detail::PopupState<GlobalTree, TModel, TView> {
  static_assert(std::is_base_of_v<BasePopupModel, TModel>, "the model is a BasePopupModel");
  static_assert(std::is_base_of_v<BasePopupView<TModel>, TView>, "the view is a BasePopupView of the model");
};

}  // namespace Zindle
