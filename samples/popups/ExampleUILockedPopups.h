#pragma once
// The example network-check, terms-agreement and tracking-consent prompt
// popups. The first two open locked: back key and unforced closes do nothing
// until their confirm lifts the lock.
#include <memory>
#include <string>

#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"
#include "samples/popups/ExampleUIPopupOf.h"

namespace Zindle::UI {

// Network check: confirm waits for the internet, then closes.
class ExampleUINetworkCheckPopupParam : public ExampleUIPopupParamOf<ExampleUINetworkCheckPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUINetworkCheckPopup";
  static constexpr bool LOCK_CLOSE = true;
};
class ExampleUINetworkCheckPopupModel : public ExampleUIPopupModelOf<ExampleUINetworkCheckPopupParam> {};
class ExampleUINetworkCheckPopupView : public UIBasePopupView<ExampleUINetworkCheckPopupModel> {
 public:
  void OnEnter(const std::shared_ptr<ExampleUINetworkCheckPopupModel>& model) override;
  void OnConfirmClick();
};
ZCLASS(ExampleUINetworkCheckPopupView, UIBasePopupView<>, METHODS(OnConfirmClick))
class ExampleUINetworkCheckPopupState
    : public UIBasePopupState<ExampleUINetworkCheckPopupModel, ExampleUINetworkCheckPopupView> {
 public:
  void OnEnterModel() override;
};

// Terms agreement: two links, and a confirm that only lifts the lock.
class ExampleUITermsAgreePopupParam : public ExampleUIPopupParamOf<ExampleUITermsAgreePopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUITermsAgreePopup";
  static constexpr bool LOCK_CLOSE = true;
};
class ExampleUITermsAgreePopupModel : public ExampleUIPopupModelOf<ExampleUITermsAgreePopupParam> {};
class ExampleUITermsAgreePopupView : public UIBasePopupView<ExampleUITermsAgreePopupModel> {
 public:
  // The maker's pages, set in the template.
  std::string termsOfUseUrl;
  std::string privacyPolicyUrl;

  void OnEnter(const std::shared_ptr<ExampleUITermsAgreePopupModel>& model) override;
  void OnTermsOfUseClick();
  void OnPrivacyPolicyClick();
  void OnConfirmClick();
};
ZCLASS(ExampleUITermsAgreePopupView, UIBasePopupView<>, FIELDS(termsOfUseUrl, privacyPolicyUrl),
       METHODS(OnTermsOfUseClick, OnPrivacyPolicyClick, OnConfirmClick))
class ExampleUITermsAgreePopupState
    : public UIBasePopupState<ExampleUITermsAgreePopupModel, ExampleUITermsAgreePopupView> {
 public:
  void OnEnterModel() override;
};

// Tracking-consent prompt: closing it runs the confirm actions after the
// close; the consent request itself is the caller's action.
class ExampleUIAttPromptPopupParam : public ExampleUIPopupParamOf<ExampleUIAttPromptPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIAttPromptPopup";
  static constexpr bool LOCK_CLOSE = false;
};
class ExampleUIAttPromptPopupModel : public ExampleUIPopupModelOf<ExampleUIAttPromptPopupParam> {};
class ExampleUIAttPromptPopupView : public UIBasePopupView<ExampleUIAttPromptPopupModel> {
 public:
  void OnEnter(const std::shared_ptr<ExampleUIAttPromptPopupModel>& model) override;
  void OnCloseClick() override;
};
ZCLASS(ExampleUIAttPromptPopupView, UIBasePopupView<>)
class ExampleUIAttPromptPopupState
    : public UIBasePopupState<ExampleUIAttPromptPopupModel, ExampleUIAttPromptPopupView> {
 public:
  void OnEnterModel() override;
};

}  // namespace Zindle::UI
