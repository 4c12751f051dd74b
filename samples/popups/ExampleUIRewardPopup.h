#pragma once
// The example reward popup: one reward on the single template, more on the
// multi template's slots. An empty list shows nothing: the popup closes at
// once. Leaving hands each reward to the records (ToUserData).
#include <memory>
#include <vector>

#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/widgets/UIBaseRewardElement.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "samples/data/ExampleRewardData.h"
#include "samples/popups/ExampleUIPopupOf.h"

namespace Zindle::UI {

// A reward slot; a click runs the action its owner set.
class ExampleUIRewardElement : public UIBaseRewardElement {
 public:
  PopupAction onClick;

  void OnEnter(ExampleRewardData* exampleReward) override;
  void SetClickCallback(PopupAction action) { onClick = std::move(action); }
  void OnClick();
};
ZCLASS(ExampleUIRewardElement, UIBaseRewardElement, METHODS(OnClick))

class ExampleUIRewardPopupParam : public UIBasePopupParam<ExampleUIRewardPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIRewardPopup";
  static constexpr const char* SINGLE_TEMPLATE_NAME = "TemplateUIRewardSinglePopup";
  static constexpr const char* MULTI_TEMPLATE_NAME = "TemplateUIRewardMultiPopup";

  std::vector<ExampleRewardData> Rewards;

  using UIBasePopupParam::Create;
  static ExampleUIRewardPopupParam* Create(const ExampleRewardData& reward);
  static ExampleUIRewardPopupParam* Create(const std::vector<ExampleRewardData>& rewards);

  void Initialize() override;
  void OnExit() override;
};

class ExampleUIRewardPopupModel : public ExampleUIPopupModelOf<ExampleUIRewardPopupParam> {
 public:
  int currentIndex = 0;

  // Stores the parameter and picks the template by the number of rewards.
  void OnEnter(UIBasePopupParam<>* param) override;
  bool IsSingle() const { return GetRewardListCount() < 2; }
  ExampleRewardData* GetCurrentRewardData() const;
  bool IsNextRewardData() const { return currentIndex + 1 < GetRewardListCount(); }
  int GetRemainRewardCount() const { return GetRewardListCount() - currentIndex - 1; }
  int GetRewardListCount() const;
  bool IsFirstReward() const { return currentIndex == 0; }
};

class ExampleUIRewardPopupView : public UIBasePopupView<ExampleUIRewardPopupModel> {
 public:
  void OnEnter(const std::shared_ptr<ExampleUIRewardPopupModel>& model) override;
};
ZCLASS(ExampleUIRewardPopupView, UIBasePopupView<>)

class ExampleUIRewardSinglePopupView : public ExampleUIRewardPopupView {
 public:
  platform::Ref<ExampleUIRewardElement> rewardElement;

  void OnRefresh() override;
};
ZCLASS(ExampleUIRewardSinglePopupView, ExampleUIRewardPopupView, FIELDS(rewardElement))

class ExampleUIRewardMultiPopupView : public ExampleUIRewardPopupView {
 public:
  std::vector<platform::Ref<ExampleUIRewardElement>> rewardElements;  // slots in order

  void OnRefresh() override;
};
ZCLASS(ExampleUIRewardMultiPopupView, ExampleUIRewardPopupView, FIELDS(rewardElements))

class ExampleUIRewardPopupState : public UIBasePopupState<ExampleUIRewardPopupModel, ExampleUIRewardPopupView> {
 public:
  // Always opened with its parameter.
  void OnEnterModel() override;
  // No reward, no view: the popup leaves again.
  void OnEnterView() override;
};

}  // namespace Zindle::UI
