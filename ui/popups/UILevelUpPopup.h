#pragma once
// The level-up popup: the player's new level and one gold card per level
// gained since the lobby last showed the level, the highest level first.
// Opening it claims those rewards on the backend (once per opening); closing
// it runs the opener's close actions, then tells the lobby to fly the gold in
// ("OnClosedLevelUpPopup").
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/records/RewardData.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIListElements.h"

class UILevelUpPopupParam : public Zindle::UIBasePopupParam<UILevelUpPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UILevelUpPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  // Base clear, then the UI root's popup root and the template's name and path.
  void Initialize() override;
  void OnExit() override;
};

class UILevelUpPopupModel : public Zindle::UIBasePopupModel {
 public:
  std::vector<RewardData> rewardDatas;  // from the last level gained to the first

  // The gold for reaching past `level`, by the define values' growth formula.
  static int32_t GetRewardAmount(int32_t level);
  // One gold reward per level gained since the cached level.
  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
};

class UILevelUpPopupView : public Zindle::UIBasePopupView<UILevelUpPopupModel> {
 public:
  std::vector<platform::Ref<UIRewardCardSmall>> rewardCards;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::GameObject> goContinewButton;

  void OnEnter(const std::shared_ptr<UILevelUpPopupModel>& model) override;
  void OnRefresh() override;
};
ZCLASS(UILevelUpPopupView, Zindle::UIBasePopupView<>, FIELDS(rewardCards, textLevel, goContinewButton))

class UILevelUpPopupState : public Zindle::UIBasePopupState<UILevelUpPopupModel, UILevelUpPopupView> {
 public:
  void OnEnterModel() override;
  // The base entry, then the claim of the levels gained.
  void OnEnter() override;
  // The base exit, then "OnClosedLevelUpPopup".
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
