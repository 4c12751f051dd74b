#pragma once
// The race result popup: win or lose, the gold and trophies of the design
// values counting up, and the podium of a personal race (ranks 1 to 3, the
// player stunned on a fourth spot when placed lower) or the own team's units
// of a team race. Confirm leaves the race; the ad button has the backend
// multiply the reward first. Either way "OnDungeonLeave" goes once, and not
// before a watched ad's reward is settled. Locked against the back key.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "racers/result/UIDungeonResultPopupParam.h"
#include "ui/widgets/UIGoodsText.h"
#include "ui/widgets/UIUnitElement.h"

class UIDungeonResultPopupModel : public Zindle::UIBasePopupModel {
 public:
  // The stored parameter when it is a result's, else null.
  UIDungeonResultPopupParam* Param() const;
  // The design amounts for the race's rank or outcome (a rank outside the
  // lists keeps the given ones), one more race counted and saved, the close
  // locked.
  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
};

class UIDungeonResultBaseFrame : public platform::Component {
 public:
  platform::Ref<platform::Text> textResultTitle;
  platform::Ref<platform::Text> textTitleTrophy;
  platform::Ref<platform::Text> textTitleGold;
  std::vector<platform::Ref<UIUnitSpotElement>> elements;

  // Every element hidden.
  virtual void OnEnter();
  virtual void SetWin(bool isWin) { (void)isWin; }
  // The previews back to their pool.
  void OnExit();
};
ZCLASS(UIDungeonResultBaseFrame, platform::Component, FIELDS(textResultTitle, textTitleTrophy, textTitleGold, elements))

class UIDungeonResultPersonalFrame : public UIDungeonResultBaseFrame {
 public:
  platform::Ref<platform::Text> textRank;

  // The podium: 1 jumping, 2 and 3 walking, the player stunned on the fourth
  // spot when ranked lower.
  void OnEnter() override;
  void OnRefreshTitle(int32_t rank);
};
ZCLASS(UIDungeonResultPersonalFrame, UIDungeonResultBaseFrame, FIELDS(textRank))

class UIDungeonResultTeamFrame : public UIDungeonResultBaseFrame {
 public:
  platform::Ref<UIGoodsTextNum> textAllyScore;
  platform::Ref<UIGoodsTextNum> textOpponentScore;

  // The scores counting up and the own team's units, the rank 1 with the badge.
  void OnEnter() override;
  void SetWin(bool isWin) override;
};
ZCLASS(UIDungeonResultTeamFrame, UIDungeonResultBaseFrame, FIELDS(textAllyScore, textOpponentScore))

class UIDungeonResultPopupView : public Zindle::UIBasePopupView<UIDungeonResultPopupModel> {
 public:
  static constexpr float kTapToCloseDelay = 2.0f;

  platform::Ref<platform::GameObject> goWin;
  platform::Ref<platform::GameObject> goLose;
  platform::Ref<UIGoodsTextNum> textTrophy;
  platform::Ref<UIGoodsTextNum> textGold;
  platform::Ref<UIDungeonResultPersonalFrame> framePersonal;
  platform::Ref<UIDungeonResultTeamFrame> frameTeam;
  platform::Ref<platform::GameObject> goAdsButton;
  platform::Ref<platform::GameObject> goTablClose;

  void OnEnter(const std::shared_ptr<UIDungeonResultPopupModel>& model) override;
  void OnExit() override;
  void OnRefresh() override;
  // Leaves the race (an interstitial first once enough races were played);
  // refused while an ad's reward is pending and after leaving.
  void OnConfirmClick();
  // A rewarded ad, then the backend's multiply with the ad's token, then the
  // leave; a failed ad keeps the popup.
  void OnAdsClick();

  bool IsLeaving() const { return leaving_; }
  bool IsAdPending() const { return adPending_; }

 private:
  void OnAdRewarded();
  void Leave();

  bool leaving_ = false;
  bool adPending_ = false;
};
ZCLASS(UIDungeonResultPopupView, Zindle::UIBasePopupView<>,
       FIELDS(goWin, goLose, textTrophy, textGold, framePersonal, frameTeam, goAdsButton, goTablClose),
       METHODS(OnConfirmClick, OnAdsClick))

class UIDungeonResultPopupState : public Zindle::UIBasePopupState<UIDungeonResultPopupModel, UIDungeonResultPopupView> {
 public:
  // "Popup.DungeonResult" pushed on the race and tutorial screens.
  static void RegisterRoute();

  void OnEnterModel() override;
  // The base entry, then the race's end and the gold earned to analytics.
  void OnEnter() override;
};
