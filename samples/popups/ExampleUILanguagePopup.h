#pragma once
// The example language popup: the sample's language buttons, each green while
// the framework speaks its language. "OnLanguage" switches the sample's
// language (the font's run-time glyphs dropped first) and renews the buttons.
#include <memory>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "samples/popups/ExampleUIPopupOf.h"
#include "samples/shell/ExampleUILanguageFrame.h"

namespace Zindle::UI {

class ExampleUILanguagePopupParam : public ExampleUIPopupParamOf<ExampleUILanguagePopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUILanguagePopup";
  static constexpr bool LOCK_CLOSE = false;
};
class ExampleUILanguagePopupModel : public ExampleUIPopupModelOf<ExampleUILanguagePopupParam> {};

class ExampleUILanguagePopupView : public UIBasePopupView<ExampleUILanguagePopupModel> {
 public:
  std::vector<platform::Ref<Demo::ExampleUILanguageFrame>> languageFrames;

  void OnEnter(const std::shared_ptr<ExampleUILanguagePopupModel>& model) override;
  void OnRefresh() override;
};
ZCLASS(ExampleUILanguagePopupView, UIBasePopupView<>, FIELDS(languageFrames))

class ExampleUILanguagePopupState : public UIBasePopupState<ExampleUILanguagePopupModel, ExampleUILanguagePopupView> {
 public:
  void OnEnterModel() override;
  void OnEvent(EventMessage& msg) override;
};

}  // namespace Zindle::UI
