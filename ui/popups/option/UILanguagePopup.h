#pragma once
// The language popup: one row per offered language (the template's), a check
// on the saved option's language. Choosing another one saves it, sets it as
// the framework's language and takes the game back to the title
// ("OnTitleScene"), which rebuilds every text; the current one does nothing.
// Opened by "Popup.Language".
#include <memory>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemLanguage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UILanguagePopupParam : public Zindle::UIBasePopupParam<UILanguagePopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UILanguagePopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UILanguagePopupModel : public Zindle::UIBasePopupModel {};

// One language row.
class UILanguageFrame : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* CLICK_EVENT = "OnLanguageClick";

  platform::SystemLanguage systemLanguage = platform::SystemLanguage::English;
  platform::Ref<platform::Image> ImageButton;
  platform::Ref<platform::Text> textLanguage;
  platform::Ref<platform::GameObject> goCheck;

  // The check follows the saved option, not the device.
  void OnRenewal();
  // "OnLanguageClick" with the row's language unless it is the saved one.
  void OnClick();
  void RefreshButton() {}

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UILanguageFrame, Zindle::ZindleBehaviour, FIELDS(systemLanguage, ImageButton, textLanguage, goCheck),
       METHODS(OnClick))

class UILanguagePopupView : public Zindle::UIBasePopupView<UILanguagePopupModel> {
 public:
  std::vector<platform::Ref<UILanguageFrame>> languages;

  void OnEnter(const std::shared_ptr<UILanguagePopupModel>& model) override;
  void OnRefresh() override;
};
ZCLASS(UILanguagePopupView, Zindle::UIBasePopupView<>, FIELDS(languages))

class UILanguagePopupState : public Zindle::UIBasePopupState<UILanguagePopupModel, UILanguagePopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.Language";

  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
