/*
 * Fills a message box from its alert parameter and runs the actions stored there when confirm or
 * cancel is clicked. The state hands the parameter to the model, and the view reads it back
 * through Param() on each refresh and click, doing nothing when it is absent or of another type.
 */
#include "ui/popups/UIAlertPopup.h"

#include <utility>

#include "flow/screens/ScreenRegistry.h"

namespace {

// Taken out first: an action may close the popup, which gives the
// parameter back to its pool.
void AlertRunOnce(Zindle::PopupActions& list) {
  // The exchange also leaves the list empty, so a second click finds nothing to run. The local
  // copy keeps the actions alive while they execute.
  Zindle::PopupActions actions = std::exchange(list, {});
  for (auto& action : actions)
    if (action) action();
}

void AlertShowText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->SetText(text);
}

void AlertShowButton(const platform::Ref<platform::GameObject>& button, UIAlertButtonFlags flags,
                     UIAlertButtonFlags bit) {
  // Sets the state both ways, so a button missing from the flags is hidden even if the template
  // has it active.
  if (platform::GameObject* go = button.get()) go->SetActive(HasAlertButton(flags, bit));
}

}  // namespace

// The cast yields null for a missing parameter as well as for a foreign one.
UIAlertPopupParam* UIAlertPopupModel::Param() const { return dynamic_cast<UIAlertPopupParam*>(BaseParam); }

void UIAlertPopupView::OnEnter(const std::shared_ptr<UIAlertPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UIAlertPopupView::OnRefresh() {
  UIAlertPopupParam* param = Model ? Model->Param() : nullptr;
  if (!param) return;
  AlertShowText(textTitle, param->Title);
  AlertShowText(textDescription, param->Description);
  AlertShowText(textConfirm, param->ConfirmText);
  AlertShowText(textCancel, param->CancelText);
  AlertShowButton(goConfirmButton, param->ButtonType, UIAlertButtonFlags::Confirm);
  AlertShowButton(goCancelButton, param->ButtonType, UIAlertButtonFlags::Cancel);
  AlertShowButton(goCloseButton, param->ButtonType, UIAlertButtonFlags::Close);
}

void UIAlertPopupView::OnConfirmClick() {
  if (UIAlertPopupParam* param = Model ? Model->Param() : nullptr) AlertRunOnce(param->onConfirmCallback);
}

void UIAlertPopupView::OnCancelClick() {
  if (UIAlertPopupParam* param = Model ? Model->Param() : nullptr) AlertRunOnce(param->onCancelCallback);
}

void UIAlertPopupState::RegisterRoute() {
  using Screen = ScreenRegistry::Screen;
  // The same route is registered once per screen; a screen left out of this list gets no alert
  // route here.
  for (Screen screen : {Screen::Title, Screen::Lobby, Screen::Race})
    ScreenRegistry::Instance()->RegisterPopup(screen, ROUTE, Zindle::StateType::Of<UIAlertPopupState>(),
                                              ScreenRegistry::PopupMode::Push);
}

void UIAlertPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIAlertPopupParam>());
}
