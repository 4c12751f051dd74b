#pragma once
// The team board of a team race: per side its live score (what it would
// score if the race ended now) or, once one of its racers has finished, its
// secured goal score, with a glow on the side that leads on live scores.
// Refreshed on every 31st update; the counter lives with the state object,
// so a fresh board first refreshes on its 32nd update.
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class UITeamBoardModel : public Zindle::UIModel {
 public:
  int myTeamScore = 0;
  int enemyTeamScore = 0;
  bool isMyGoal = false;
  bool isEnemyGoal = false;
  int myGoalScore = 0;
  int enemyGoalScore = 0;

  // From the unit registry: secured scores, then the live sums.
  void OnRefreshRank();
  // One racer's live score: its rank's entry of "DVL_TEAM_SCORE_LIST"; 0
  // for a rank the list does not hold.
  static int RacerScore(int rank);
};

class UITeamBoardView : public Zindle::IUIBaseView<UITeamBoardModel> {
 public:
  platform::Ref<platform::GameObject> goMyTeamPlay;
  platform::Ref<platform::GameObject> goMyTeamPlayTextGlow;
  platform::Ref<platform::GameObject> goMyTeamGoal;
  platform::Ref<platform::Text> textMyTeamGoalScore;
  platform::Ref<platform::GameObject> goEnemyTeamPlay;
  platform::Ref<platform::GameObject> goEnemyTeamPlayTextGlow;
  platform::Ref<platform::GameObject> goEnemyTeamGoal;
  platform::Ref<platform::Text> textEnemyTeamGoalScore;

  void OnEnter(const std::shared_ptr<UITeamBoardModel>& model) override;
  void OnRefresh();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UITeamBoardView, Zindle::IUIBaseView<UITeamBoardModel>,
       FIELDS(goMyTeamPlay, goMyTeamPlayTextGlow, goMyTeamGoal, textMyTeamGoalScore, goEnemyTeamPlay,
              goEnemyTeamPlayTextGlow, goEnemyTeamGoal, textEnemyTeamGoalScore))

class UITeamBoardState : public Zindle::BaseUISubState<UITeamBoardModel, UITeamBoardView> {
 public:
  int curFrame = 0;
  int maxFrame = 30;

  void OnEnter() override;
  void OnUpdate() override;
  UITeamBoardView* GetView() override;
};
