#pragma once
// The town's screen side: the lobby UI root's town view with its building
// marks, and a UI sub-state that locks the marks and steps a queue of
// actions each time a level-up popup closes.
#include <functional>
#include <vector>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Actions run one per Next, in the order added.
class Flow {
 public:
  std::vector<std::function<void()>> flowList;
  int index = 0;

  void AddFlow(std::function<void()> action) { flowList.push_back(std::move(action)); }
  // Nothing once every step has run; an empty step is skipped over.
  void Next();
};

class UITownBuilding : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::GameObject> goNear;
  platform::Ref<platform::Text> textNearTrophy;
  platform::Ref<platform::Text> textNearCost;
  platform::Ref<platform::GameObject> goRemote;
  platform::Ref<platform::Text> textRemoveCost;
  platform::Ref<platform::GameObject> goLoading;
  platform::Ref<platform::GameObject> goBuilding;
  platform::Ref<platform::Slider> sliderBuilding;
  bool isLoading = false;
  bool isLock = false;

  // Loading and building marks hidden, then the loading mark while loading.
  void OnRefresh();
  void Hide();
  // A viewport point in this rectangle's local space, centred.
  platform::Vector3 GetAnchoredPosition(const platform::Vector3& viewport) const;
  void OnPurchaseClick() {}
  void OnLevelUpClick() {}
};
ZCLASS(UITownBuilding, platform::Component,
       FIELDS(rectTransform, goNear, textNearTrophy, textNearCost, goRemote, textRemoveCost, goLoading, goBuilding,
              sliderBuilding, isLoading, isLock),
       METHODS(OnPurchaseClick, OnLevelUpClick))

class UILobbyTownModel {};

class UILobbyTownView : public Zindle::IUIBaseView<UILobbyTownModel> {
 public:
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::Text> textTownName;
  platform::Ref<platform::Slider> sliderTrophy;
  platform::Ref<platform::GameObject> goTrophyIcon;
  platform::Ref<platform::Text> textPercent;
  platform::Ref<platform::Transform> offsetBuild;
  std::vector<platform::Ref<UITownBuilding>> uiBuilds;
  platform::Ref<platform::GameObject> goRight;
  platform::Ref<platform::GameObject> goLeft;

  // The marks go back to "UIPool" and the list empties.
  void OnExit() override;
  UITownBuilding* GetBuilding(const std::string& /*key*/) const { return nullptr; }
  void OnRefresh() {}
  void OnShow() {}
  void OnHide() {}
  void OnRightClick() {}
  void OnLeftClick() {}
  void OnRewardClick() {}
};
ZCLASS(UILobbyTownView, Zindle::IUIBaseView<UILobbyTownModel>,
       FIELDS(rectTransform, textTownName, sliderTrophy, goTrophyIcon, textPercent, offsetBuild, uiBuilds, goRight,
              goLeft),
       METHODS(OnRightClick, OnLeftClick, OnRewardClick))

class UILobbyTownState : public Zindle::BaseUISubState<UILobbyTownModel, UILobbyTownView> {
 public:
  Flow flow;

  void OnEvent(Zindle::EventMessage& msg) override;

 protected:
  // The lobby UI root's town view.
  UILobbyTownView* GetView() override;
};
