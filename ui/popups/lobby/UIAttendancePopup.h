#pragma once
// The attendance popup: the seven-day login track. Only today's unclaimed
// entry claims: its mark shows at once, the backend grants the reward, and
// the icons fly to the lobby's gold counter. A refused or failed claim puts
// the mark back with a toast, so no later save keeps a reward the backend
// never gave; one claim runs at a time.
#include <memory>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/records/UserAttendance.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UIAttendancePopupParam : public Zindle::UIBasePopupParam<UIAttendancePopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIAttendancePopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIAttendancePopupModel : public Zindle::UIBasePopupModel {};

class UIAttendanceElement : public Zindle::ZindleBehaviour {
 public:
  UserData::UserAttendanceData* data = nullptr;  // the saved entry; not owned
  platform::Ref<platform::Text> textDay;
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::Text> textAmount;
  platform::Ref<platform::GameObject> goReward;
  platform::Ref<platform::GameObject> goRewarded;
  platform::Ref<platform::GameObject> goParticle;

  void OnEnter(UserData::UserAttendanceData* entry);
  void OnRefresh();
  // Today's claimable entry sends "UI.OnRewardAttendance" with the element.
  void OnRewardClick();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIAttendanceElement, Zindle::ZindleBehaviour,
       FIELDS(textDay, imageIcon, textAmount, goReward, goRewarded, goParticle), METHODS(OnRewardClick))

class UIAttendancePopupView : public Zindle::UIBasePopupView<UIAttendancePopupModel> {
 public:
  std::vector<platform::Ref<UIAttendanceElement>> elements;

  void OnEnter(const std::shared_ptr<UIAttendancePopupModel>& model) override;
  // Element i shows saved entry i; elements past the list are hidden.
  void OnRefresh() override;
};
ZCLASS(UIAttendancePopupView, Zindle::UIBasePopupView<>, FIELDS(elements))

class UIAttendancePopupState : public Zindle::UIBasePopupState<UIAttendancePopupModel, UIAttendancePopupView> {
 public:
  static void Register();

  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  void OnExit() override;
  // A claim of this world waits for the backend (whichever popup sent it).
  static bool IsClaiming();

 private:
  void Claim(UIAttendanceElement& element);
  void Refresh();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // renewed on exit
};
