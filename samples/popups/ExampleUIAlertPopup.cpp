/*
 * Implements the example alert from its route to its buttons. The parameter carries the texts,
 * button flags and confirm actions; the state hands it to the model on entry, and the view reads
 * it back through Param() to fill the widgets. When Param() gives null, the view leaves its
 * widgets unchanged and a confirm click does nothing.
 */
#include "samples/popups/ExampleUIAlertPopup.h"

#include <utility>

#include "framework/events/IEventParamExtensions.h"
#include "samples/popups/ExampleUIPopupFrame.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePopupRoutes.h"

namespace Zindle::UI {

namespace {
// Exists for its initializer, which adds the route during static initialization, before any popup
// code asks for it; the value itself is not read.
[[maybe_unused]] const bool kAlertPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIAlertPopupState>(Demo::ExampleEventName::OpenAlertPopup);
}  // namespace

ExampleUIAlertPopupParam* ExampleUIAlertPopupParam::Create(std::string description) {
  ExampleUIAlertPopupParam* param = Create();
  param->Description = std::move(description);
  return param;
}

// Replaces the whole set rather than adding to it: passing Cancel alone hides confirm and close.
// Like the other setters it returns this, so calls can be chained.
ExampleUIAlertPopupParam* ExampleUIAlertPopupParam::SetButtonType(ExamplePopupButtonFlags flags) {
  ButtonType = flags;
  return this;
}
ExampleUIAlertPopupParam* ExampleUIAlertPopupParam::SetTitle(std::string text) {
  Title = std::move(text);
  return this;
}
ExampleUIAlertPopupParam* ExampleUIAlertPopupParam::SetConfirmText(std::string text) {
  ConfirmText = std::move(text);
  return this;
}
ExampleUIAlertPopupParam* ExampleUIAlertPopupParam::SetCancelText(std::string text) {
  CancelText = std::move(text);
  return this;
}

// Puts the flags and texts back to the defaults of the header, so a parameter initialized again
// keeps none of its earlier wording.
void ExampleUIAlertPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
  ButtonType = ExamplePopupButtonFlags::ConfirmOrClose;
  Title = "Notice";
  Description = "Desc";
  ConfirmText = "Confirm";
  CancelText = "Cancel";
}

// Dispose comes last because the base's exit still needs the object; do not touch members after
// it.
void ExampleUIAlertPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

ExampleUIAlertPopupParam* ExampleUIAlertPopupModel::Param() const {
  // Wants the exact type, so a class derived from the alert's parameter gives null too. The null
  // test must stay first, as typeid dereferences the pointer.
  return BaseParam && typeid(*BaseParam) == typeid(ExampleUIAlertPopupParam)
             ? static_cast<ExampleUIAlertPopupParam*>(BaseParam)
             : nullptr;
}

void ExampleUIAlertPopupView::OnEnter(const std::shared_ptr<ExampleUIAlertPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  // OnRefresh reads Model, so it has to follow the base's OnEnter, which is given the model.
  OnRefresh();
}

void ExampleUIAlertPopupView::OnRefresh() {
  ExampleUIAlertPopupParam* param = Model ? Model->Param() : nullptr;
  if (!param) return;
  // Widgets left unassigned are skipped, so a template may omit some of them.
  if (auto* t = textTitle.get()) t->SetText(param->Title);
  if (auto* t = textDescription.get()) t->SetText(param->Description);
  if (auto* t = textConfirm.get()) t->SetText(param->ConfirmText);
  if (auto* t = textCancel.get()) t->SetText(param->CancelText);
  using F = ExamplePopupButtonFlags;
  // With the default ConfirmOrClose (6), 6 & 4 shows confirm, 6 & 8 is 0 and hides cancel, and 6 &
  // 2 shows close.
  if (auto* go = goConfirmButton.get()) go->SetActive(HasButton(param->ButtonType, F::Confirm));
  if (auto* go = goCancelButton.get()) go->SetActive(HasButton(param->ButtonType, F::Cancel));
  if (auto* go = goCloseButton.get()) go->SetActive(HasButton(param->ButtonType, F::Close));
}

void ExampleUIAlertPopupView::OnConfirmClick() {
  if (ExampleUIAlertPopupParam* param = Model ? Model->Param() : nullptr) RunOnce(param->onConfirmCallback);
}

void ExampleUIAlertPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  ExampleUIAlertPopupParam* param = nullptr;
  // A parameter of another type is not passed on to the model.
  if (TryCast(StateParams, param) && param) Model->OnEnter(param);
}

}  // namespace Zindle::UI
