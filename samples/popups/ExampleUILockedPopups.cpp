/*
 * Three popups share one pattern: a route per open event, a state that fills the model, and a view
 * whose buttons act on the parameter. They differ in how the confirm actions and the close are
 * ordered, and that order is what a change must keep.
 */
#include "samples/popups/ExampleUILockedPopups.h"

#include "platform/core/Application.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePopupRoutes.h"

namespace Zindle::UI {

namespace {
using Demo::ExampleEventName;
using Demo::ExamplePopupRoutes;
// The && stops at the first Add that returns false, and the popups after it would then get no
// route.
[[maybe_unused]] const bool kLockedPopupRoutes =
    ExamplePopupRoutes::Add<ExampleUINetworkCheckPopupState>(ExampleEventName::OpenNetworkCheckPopup) &&
    ExamplePopupRoutes::Add<ExampleUITermsAgreePopupState>(ExampleEventName::OpenTermsAgreePopup) &&
    ExamplePopupRoutes::Add<ExampleUIAttPromptPopupState>(ExampleEventName::OpenAttPromptPopup);
}  // namespace

void ExampleUINetworkCheckPopupView::OnEnter(const std::shared_ptr<ExampleUINetworkCheckPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUINetworkCheckPopupView::OnConfirmClick() {
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) return;
  ExampleUINetworkCheckPopupParam* param = Model ? Model->Param() : nullptr;
  if (!param) return;
  // Lifted before OnCloseClick, which is an unforced close and would do nothing on a locked popup.
  // The parameter is not touched after RunOnce, as an action may already have given it back.
  param->isLockClose = false;
  RunOnce(param->onConfirmCallback);
  OnCloseClick();
}

void ExampleUINetworkCheckPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUINetworkCheckPopupParam>());
}

void ExampleUITermsAgreePopupView::OnEnter(const std::shared_ptr<ExampleUITermsAgreePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUITermsAgreePopupView::OnTermsOfUseClick() {
  if (!termsOfUseUrl.empty()) platform::Application::OpenURL(termsOfUseUrl);
}

void ExampleUITermsAgreePopupView::OnPrivacyPolicyClick() {
  if (!privacyPolicyUrl.empty()) platform::Application::OpenURL(privacyPolicyUrl);
}

void ExampleUITermsAgreePopupView::OnConfirmClick() {
  ExampleUITermsAgreePopupParam* param = Model ? Model->Param() : nullptr;
  if (!param) return;
  param->isLockClose = false;
  // No close follows: the popup stays until an action or a later close request takes it away. A
  // second press finds the list empty and runs nothing.
  RunOnce(param->onConfirmCallback);
}

void ExampleUITermsAgreePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUITermsAgreePopupParam>());
}

void ExampleUIAttPromptPopupView::OnEnter(const std::shared_ptr<ExampleUIAttPromptPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUIAttPromptPopupView::OnCloseClick() {
  // Held here: the close gives the parameter back to its pool.
  std::shared_ptr<ExampleUIAttPromptPopupModel> model = Model;
  ExampleUIAttPromptPopupParam* param = model ? model->Param() : nullptr;
  if (!param) return;
  param->isLockClose = false;
  // Taken out before the close, so the actions outlive the parameter's return to its pool.
  PopupActions confirm = std::exchange(param->onConfirmCallback, {});
  UIBasePopupView::OnCloseClick();
  RunOnce(confirm);
}

void ExampleUIAttPromptPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUIAttPromptPopupParam>());
}

}  // namespace Zindle::UI
