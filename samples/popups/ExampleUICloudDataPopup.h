#pragma once
// The example cloud-data popup: the local records beside the cloud copy, and
// one action button (save or load) behind its cool-down. The button renews at
// entry: once the cool-down has passed it shows the action's text on green,
// else the time left ("hh:mm") on grey. A click inside the cool-down, or a load
// with no cloud copy, does nothing; otherwise the confirm actions run once and
// the popup closes.
#include <memory>

#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/TimeSpan.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "samples/data/ExampleUserDatas.h"
#include "samples/popups/ExampleUIPopupOf.h"

namespace Zindle::UI {

enum class CloudPopupType : int { Save = 0, Load = 1 };

class ExampleUICloudDataPopupParam : public UIBasePopupParam<ExampleUICloudDataPopupParam> {
 public:
  // The template's name as the sample ships it.
  static constexpr const char* TEMPLATE_NAME = "TamplateUICloudDataPopup";
  static constexpr const char* CLOUD_KEY = "ExampleUserDatas";

  CloudPopupType popupType = CloudPopupType::Save;
  std::shared_ptr<UserData::ExampleUserDatas> cloudUserDatas;  // none without a readable cloud copy

  using UIBasePopupParam::Create;
  static ExampleUICloudDataPopupParam* Create(CloudPopupType popupType);

  // Also reads the cloud copy.
  void Initialize() override;
  void OnExit() override;
};

class ExampleUICloudDataPopupModel : public ExampleUIPopupModelOf<ExampleUICloudDataPopupParam> {
 public:
  bool IsCloudData() const;
  CloudPopupType PopupType() const;
  // The cool-down left for the popup's action; zero for another type.
  platform::TimeSpan GetCloudRemainTime() const;
  bool IsCloudPassRemainTime() const { return GetCloudRemainTime() <= platform::TimeSpan::Zero(); }
  // Save: the cloud copy is further on; load: it is behind this device.
  bool IsLagacyData() const;
  // The action may run: past its cool-down, and a load needs a cloud copy.
  bool IsActionAvailable() const;
};

// One side of the comparison.
struct CloudForm {
  platform::Ref<platform::GameObject> Go;
  platform::Ref<platform::Text> TextTime;
  platform::Ref<platform::Text> TextLevel;
  platform::Ref<platform::Text> TextGem;
  platform::Ref<platform::Text> TextGold;

  // The user's counters and its cloud load time.
  void SetData(const UserData::ExampleUser& user);
  // Empty for the zero date.
  void SetTime(const platform::DateTime& time);
};
ZCLASS(CloudForm, FIELDS(Go, TextTime, TextLevel, TextGem, TextGold))

class ExampleUICloudDataPopupView : public UIBasePopupView<ExampleUICloudDataPopupModel> {
 public:
  static constexpr const char* SAVE_TEXT_KEY = "ZindleLocalization_Setting_1012";
  static constexpr const char* LOAD_TEXT_KEY = "ZindleLocalization_Setting_1013";
  static constexpr const char* SPRITE_ON = "Button_Green";
  static constexpr const char* SPRITE_OFF = "Button_Gray";

  CloudForm formLocal;
  CloudForm formCloud;
  platform::Ref<platform::GameObject> goNotCloudFrame;
  platform::Ref<platform::Image> imageConfirmButton;
  platform::Ref<platform::Text> textConfirm;

  void OnEnter(const std::shared_ptr<ExampleUICloudDataPopupModel>& model) override;
  void OnRefresh() override;
  // The action button's text and sprite against the cool-down.
  void OnRenewalButton();
  void OnConfirmClick();
};
ZCLASS(ExampleUICloudDataPopupView, UIBasePopupView<>,
       FIELDS(formLocal, formCloud, goNotCloudFrame, imageConfirmButton, textConfirm),
       METHODS(OnRenewalButton, OnConfirmClick))

class ExampleUICloudDataPopupState
    : public UIBasePopupState<ExampleUICloudDataPopupModel, ExampleUICloudDataPopupView> {
 public:
  void OnEnterModel() override;
};

}  // namespace Zindle::UI
