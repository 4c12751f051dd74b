/*
 * The rewards travel inside the parameter, which the model reads to choose the template and the
 * view reads to fill its slots. Payout happens when the parameter exits, so it depends neither on
 * a click nor on how many slots the template has.
 */
#include "samples/popups/ExampleUIRewardPopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePopupRoutes.h"

namespace Zindle::UI {

namespace {
[[maybe_unused]] const bool kRewardPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIRewardPopupState>(Demo::ExampleEventName::OpenRewardPopup);
}  // namespace

// Clears the click action, so an owner must set its callback after this call, and again after a
// refresh that fills the slot.
void ExampleUIRewardElement::OnEnter(ExampleRewardData* /*exampleReward*/) { onClick = nullptr; }

void ExampleUIRewardElement::OnClick() {
  if (onClick) onClick();
}

ExampleUIRewardPopupParam* ExampleUIRewardPopupParam::Create(const ExampleRewardData& reward) {
  ExampleUIRewardPopupParam* param = Create();
  param->Rewards.push_back(reward);
  return param;
}

ExampleUIRewardPopupParam* ExampleUIRewardPopupParam::Create(const std::vector<ExampleRewardData>& rewards) {
  ExampleUIRewardPopupParam* param = Create();
  param->Rewards.insert(param->Rewards.end(), rewards.begin(), rewards.end());
  return param;
}

void ExampleUIRewardPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
  // A reused parameter would otherwise show and pay its former rewards again.
  Rewards.clear();
}

void ExampleUIRewardPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  for (ExampleRewardData& reward : Rewards) reward.ToUserData();
  Dispose(this);
}

void ExampleUIRewardPopupModel::OnEnter(UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // Has to follow the base call, because Param() reads what that stored. None or one reward gives
  // the single template, two or more the multi template, replacing the name set by Initialize.
  if (ExampleUIRewardPopupParam* own = Param())
    own->popupName =
        IsSingle() ? ExampleUIRewardPopupParam::SINGLE_TEMPLATE_NAME : ExampleUIRewardPopupParam::MULTI_TEMPLATE_NAME;
}

int ExampleUIRewardPopupModel::GetRewardListCount() const {
  ExampleUIRewardPopupParam* param = Param();
  return param ? static_cast<int>(param->Rewards.size()) : 0;
}

ExampleRewardData* ExampleUIRewardPopupModel::GetCurrentRewardData() const {
  ExampleUIRewardPopupParam* param = Param();
  // With 3 rewards, indexes 0 to 2 give a pointer, while -1 and 3 give null. The pointer leads
  // into the parameter's vector and is void once that list is cleared or grows.
  if (!param || currentIndex < 0 || currentIndex >= GetRewardListCount()) return nullptr;
  return &param->Rewards[static_cast<size_t>(currentIndex)];
}

void ExampleUIRewardPopupView::OnEnter(const std::shared_ptr<ExampleUIRewardPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUIRewardSinglePopupView::OnRefresh() {
  ExampleUIRewardPopupParam* param = Model ? Model->Param() : nullptr;
  if (!param || param->Rewards.empty()) return;
  if (auto* element = rewardElement.get()) element->OnEnter(&param->Rewards.front());
}

void ExampleUIRewardMultiPopupView::OnRefresh() {
  ExampleUIRewardPopupParam* param = Model ? Model->Param() : nullptr;
  if (!param) return;
  for (size_t i = 0; i < rewardElements.size(); ++i) {
    ExampleUIRewardElement* element = rewardElements[i].get();
    if (!element) continue;
    // With 2 rewards and 5 slots, slots 0 and 1 show and the rest hide; rewards beyond the last
    // slot are not drawn.
    const bool shown = i < param->Rewards.size();
    element->gameObject()->SetActive(shown);
    if (shown) element->OnEnter(&param->Rewards[i]);
  }
}

void ExampleUIRewardPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  ExampleUIRewardPopupParam* param = nullptr;
  if (TryCast(StateParams, param) && param) Model->OnEnter(param);
}

void ExampleUIRewardPopupState::OnEnterView() {
  // An empty list leaves before the base enters a view. A missing parameter is a different case
  // and goes on to the base call.
  if (Model && Model->Param() && Model->GetRewardListCount() == 0) {
    Remove();
    return;
  }
  UIBasePopupState::OnEnterView();
}

}  // namespace Zindle::UI
