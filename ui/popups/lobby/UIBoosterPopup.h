#pragma once
// The booster popup: the booster's time left as a running clock and a bar on
// the game clock ("BoosterRemainP", stopped with the view), the next
// extension behind a rewarded ad, or the maximum button once the cap is
// reached. At zero the clock shows "00:00"; the offer is recomputed only by an
// extension or a new opening.
#include <cstdint>
#include <memory>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/OwnerBound.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIBoosterPopupParam : public Zindle::UIBasePopupParam<UIBoosterPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIBoosterPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIBoosterPopupModel : public Zindle::UIBasePopupModel {
 public:
  int32_t addMinute = 0;  // what the next ad adds; 0 once the cap is reached

  void OnRefreshAddMinute();
};

class UIBoosterPopupView : public Zindle::UIBasePopupView<UIBoosterPopupModel> {
 public:
  static constexpr const char* kTimerKey = "BoosterRemainP";

  platform::Ref<platform::Slider> sliderFill;
  platform::Ref<platform::Text> textRemianMinute;
  platform::Ref<platform::Text> textAddMinute;
  platform::Ref<platform::GameObject> goAdButton;
  platform::Ref<platform::GameObject> goMaxButton;

  void OnEnter(const std::shared_ptr<UIBoosterPopupModel>& model) override;
  void OnExit() override;
  void OnRefresh() override;
  // A rewarded ad for the booster; "UI.OnRewardBooster" once it was watched.
  void OnAdClick();

 private:
  void ShowRemain(double secondsLeft);
  platform::Lifetime lifetime_;
};
ZCLASS(UIBoosterPopupView, Zindle::UIBasePopupView<>,
       FIELDS(sliderFill, textRemianMinute, textAddMinute, goAdButton, goMaxButton), METHODS(OnAdClick))

class UIBoosterPopupState : public Zindle::UIBasePopupState<UIBoosterPopupModel, UIBoosterPopupView> {
 public:
  static void Register();

  void OnEnterModel() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
