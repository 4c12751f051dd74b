#pragma once
// The example option popup: music and effects toggles over the option record
// (in memory only), the language popup, the game-service sign-in toggle, and
// cloud save and load through the cloud-data popup. A cloud save stamps its
// time only once the write has gone through; a failed write says so and starts
// no cool-down. A load with no cloud copy keeps the local records.
#include <memory>

#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "samples/popups/ExampleUIPopupOf.h"

namespace Zindle::UI {

class ExampleUIOptionPopupParam : public ExampleUIPopupParamOf<ExampleUIOptionPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIOptionPopup";
  static constexpr bool LOCK_CLOSE = false;
};
class ExampleUIOptionPopupModel : public ExampleUIPopupModelOf<ExampleUIOptionPopupParam> {};

class ExampleUIOptionPopupView : public UIBasePopupView<ExampleUIOptionPopupModel> {
 public:
  static constexpr const char* SPRITE_ON = "Button_Green";
  static constexpr const char* SPRITE_OFF = "Button_Red";
  static constexpr const char* LANGUAGE_TEXT = "English";
  // The toast of a cloud write that did not go through.
  static constexpr const char* CLOUD_FAILED_KEY = "ZindleLocalization_Toast_4";

  platform::Ref<platform::Image> buttonBGM;
  platform::Ref<platform::Text> textBGM;
  platform::Ref<platform::Image> buttonSFX;
  platform::Ref<platform::Text> textSFX;
  platform::Ref<platform::Text> textLanguage;

  void OnEnter(const std::shared_ptr<ExampleUIOptionPopupModel>& model) override;
  void OnRefresh() override;
  void OnBGMClick();
  void OnSFXClick();
  void OnLanguageClick();
  void OnGameServiceClick();
  void OnRestoreClick() {}
  void OnHelpClick() {}
  void OnCloudSaveClick();
  void OnCloudLoadClick();

  // The cloud-data popup's confirm actions.
  static void SaveToCloud();
  static void LoadFromCloud();

 private:
  static void SetToggle(platform::Image* button, platform::Text* text, bool on);
};
ZCLASS(ExampleUIOptionPopupView, UIBasePopupView<>, FIELDS(buttonBGM, textBGM, buttonSFX, textSFX, textLanguage),
       METHODS(OnBGMClick, OnSFXClick, OnLanguageClick, OnGameServiceClick, OnRestoreClick, OnHelpClick,
               OnCloudSaveClick, OnCloudLoadClick))

class ExampleUIOptionPopupState : public UIBasePopupState<ExampleUIOptionPopupModel, ExampleUIOptionPopupView> {
 public:
  void OnEnterModel() override;
};

}  // namespace Zindle::UI
