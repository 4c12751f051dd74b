#pragma once
// The example alert: title, description and up to three buttons chosen by
// flags. Confirm runs the confirm actions once and leaves the popup open;
// the close button closes it.
#include <memory>
#include <string>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Zindle::UI {

enum class ExamplePopupButtonFlags : int {
  None = 0,
  Close = 2,
  Confirm = 4,
  Cancel = 8,
  ConfirmOrClose = 6,
  ConfirmOrCancel = 12,
};

constexpr bool HasButton(ExamplePopupButtonFlags flags, ExamplePopupButtonFlags button) {
  return (static_cast<int>(flags) & static_cast<int>(button)) != 0;
}

class ExampleUIAlertPopupParam : public UIBasePopupParam<ExampleUIAlertPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIAlertPopup";

  ExamplePopupButtonFlags ButtonType = ExamplePopupButtonFlags::ConfirmOrClose;
  std::string Title = "Notice";
  std::string Description = "Desc";
  std::string ConfirmText = "Confirm";
  std::string CancelText = "Cancel";

  using UIBasePopupParam::Create;
  static ExampleUIAlertPopupParam* Create(std::string description);

  ExampleUIAlertPopupParam* SetButtonType(ExamplePopupButtonFlags flags);
  ExampleUIAlertPopupParam* SetTitle(std::string text);
  ExampleUIAlertPopupParam* SetConfirmText(std::string text);
  ExampleUIAlertPopupParam* SetCancelText(std::string text);

  void Initialize() override;
  void OnExit() override;
};

class ExampleUIAlertPopupModel : public UIBasePopupModel {
 public:
  // The stored parameter when it is the alert's own; else null.
  ExampleUIAlertPopupParam* Param() const;
};

class ExampleUIAlertPopupView : public UIBasePopupView<ExampleUIAlertPopupModel> {
 public:
  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Text> textDescription;
  platform::Ref<platform::Text> textConfirm;
  platform::Ref<platform::Text> textCancel;
  platform::Ref<platform::GameObject> goConfirmButton;
  platform::Ref<platform::GameObject> goCancelButton;
  platform::Ref<platform::GameObject> goCloseButton;

  void OnEnter(const std::shared_ptr<ExampleUIAlertPopupModel>& model) override;
  void OnRefresh() override;
  void OnConfirmClick();
};
ZCLASS(ExampleUIAlertPopupView, UIBasePopupView<>,
       FIELDS(textTitle, textDescription, textConfirm, textCancel, goConfirmButton, goCancelButton, goCloseButton),
       METHODS(OnConfirmClick))

class ExampleUIAlertPopupState : public UIBasePopupState<ExampleUIAlertPopupModel, ExampleUIAlertPopupView> {
 public:
  // Always opened with its parameter: without one there is no template to load.
  void OnEnterModel() override;
};

}  // namespace Zindle::UI
