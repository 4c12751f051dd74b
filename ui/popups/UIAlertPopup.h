#pragma once
// The game's one generic message box on the flow's UIAlertPopupParam: a
// title, a description and the buttons its flags name. Confirm and cancel
// each run their own actions at most once; the template chains them to the
// close action. Opened by "Popup.Alert", pushed on top of any other alert.
#include <memory>

#include "flow/popups/UIAlertPopupParam.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class UIAlertPopupModel : public Zindle::UIBasePopupModel {
 public:
  // The stored parameter when it is an alert's, else null.
  UIAlertPopupParam* Param() const;
};

class UIAlertPopupView : public Zindle::UIBasePopupView<UIAlertPopupModel> {
 public:
  // Any of these may be left out of the template.
  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Text> textDescription;
  platform::Ref<platform::Text> textConfirm;
  platform::Ref<platform::Text> textCancel;
  platform::Ref<platform::GameObject> goConfirmButton;
  platform::Ref<platform::GameObject> goCancelButton;
  platform::Ref<platform::GameObject> goCloseButton;

  void OnEnter(const std::shared_ptr<UIAlertPopupModel>& model) override;
  void OnRefresh() override;
  void OnConfirmClick();
  void OnCancelClick();
};
ZCLASS(UIAlertPopupView, Zindle::UIBasePopupView<>,
       FIELDS(textTitle, textDescription, textConfirm, textCancel, goConfirmButton, goCancelButton, goCloseButton),
       METHODS(OnConfirmClick, OnCancelClick))

class UIAlertPopupState : public Zindle::UIBasePopupState<UIAlertPopupModel, UIAlertPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.Alert";

  // "Popup.Alert" pushed on the title, lobby and race screens of the current world.
  static void RegisterRoute();

  void OnEnterModel() override;
};
