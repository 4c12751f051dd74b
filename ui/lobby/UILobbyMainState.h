#pragma once
// The lobby main screen: the player's nickname, level, experience, trophies
// and gold with their counters, a walking character and the lobby buttons.
// On entry it renews the notice marks and content locks, starts at most one
// pending lobby tutorial, and after a race shows the counters' old values and
// lets the gains fly in a second later. It makes the room calls of a quick
// match and of an AI-filled match: it waits for the room service's connection
// (past the loading overlay's own hide) and repeats a refused request a
// second later, until the screen exits.
#include <functional>
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomTypes.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "racers/unit/GameUnitSkin.h"
#include "ui/widgets/UIGoodsLevel.h"
#include "ui/widgets/UIGoodsText.h"

class UILobbyMainModel : public Zindle::UIModel {};

class UILobbyMainView : public Zindle::IUIBaseView<UILobbyMainModel> {
 public:
  static constexpr const char* kTestName = "abc";

  platform::Ref<platform::Canvas> canvasCurrency;
  platform::Ref<platform::Transform> offsetUnit;
  platform::Ref<GameUnitSkin> skin;
  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textExp;
  platform::Ref<platform::Text> textTrophy;
  platform::Ref<UIGoodsLevel> goodsLevel;
  platform::Ref<UIGoodsText> goodsTrophy;
  platform::Ref<UIGoodsText> goodsGold;
  platform::Ref<platform::Transform> offsetGold;
  platform::Ref<platform::Transform> offsetTrophy;
  platform::Ref<platform::GameObject> goPersonalMatchButton;
  platform::Ref<platform::GameObject> goTeamMatchButton;

  void OnEnter(const std::shared_ptr<UILobbyMainModel>& model) override;
  void OnActive() override;
  void OnInactive() override;

  void OnRefreshText();
  // The walking character: a random key of the lobby's unit list; the one of
  // an earlier entry goes back to its pool first.
  void SpawnUnit();
  void SetCurrencyCanvasOrder(int order);

  // Counters.
  void OnRefreshGold();
  void OnRefreshTrophy();
  // The level-up popup when the shown level is behind (its close runs
  // `action`), and the level widget in every case.
  void OnRefreshLevel(std::function<void()> action = nullptr);
  void RefreshPrevForce();

  // Flies from `start`; the counters count when the first piece lands.
  void OnTrophyEffect(const platform::Vector3& start);
  void OnGoldEffect(const platform::Vector3& start);
  void OnGoodsEffect(const platform::Vector3& trophyPosition, const platform::Vector3& goldPosition);

  // Scene-bound buttons.
  void OnPersonalClick();
  void OnTeamClick();
  void OnRankingClick();
  void OnAttendanceClick();
  void OnDailyClick();
  void OnShopClick();
  void OnBoosterClick();
  void OnOptionPopup();
  void OnCardClick();
  void OnFreeGoldClick() {}
  void OnScrollTab(int) {}
  void OnPanelChanged() {}
  void OnClick();
  void OnTestRank();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UILobbyMainView, Zindle::IUIBaseView<UILobbyMainModel>,
       FIELDS(canvasCurrency, offsetUnit, skin, textNick, textLevel, textExp, textTrophy, goodsLevel, goodsTrophy,
              goodsGold, offsetGold, offsetTrophy, goPersonalMatchButton, goTeamMatchButton),
       METHODS(OnPersonalClick, OnTeamClick, OnRankingClick, OnAttendanceClick, OnDailyClick, OnShopClick,
               OnBoosterClick, OnOptionPopup, OnCardClick, OnFreeGoldClick, OnScrollTab, OnPanelChanged, OnClick,
               OnTestRank))

class UILobbyMainState : public Zindle::BaseUISubState<UILobbyMainModel, UILobbyMainView> {
 public:
  static constexpr float kLoadingHide = 7.f;
  static constexpr float kRetryDelay = 1.f;
  static constexpr float kRewardFlyDelay = 1.f;

  // The room options of a quick match and of an AI-filled match, for `code`.
  static platform::room::RoomOptions MatchRoomOptions(const std::string& code);
  static platform::room::RoomOptions AIRoomOptions(const std::string& code);
  static std::string MatchFilter(const std::string& code);

  void OnEnter() override;
  void OnExit() override;
  void OnActive() override;
  void OnInactive() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UILobbyMainView* GetView() override;
  // The anchor of the screen's own popups: the view's transform.
  platform::Transform* OwnerView() const override;

  // The room requests; a refused one runs again a second later.
  void RoomJoin();
  void RoomAI();

 private:
  void OnTutorialCheck();
  void OnGoodsRefresh();
  void OnQuickMatch(bool ai);
  platform::Routine WaitForConnection(bool ai);
  void Track(platform::TaskHandle handle);
  void StopTasks();

  std::vector<platform::TaskHandle> tasks_;
};
