/*
 * Shows the levels gained as gold cards and claims their gold. The model turns the gain held in
 * the game cache into a reward list, the view draws that list with the current level, and the
 * state sends the claim on entry. The claim's answer comes back as an event that only redraws the
 * view. Model and claim each read the gain from the cache, so both depend on it staying the same
 * until the claim has gone out.
 */
#include "ui/popups/UILevelUpPopup.h"

#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/ui/UIManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

// Zero without a cache, which leaves the reward list empty.
int32_t LevelUpGained() {
  const UserData::GameCach* cach = Data::Game::Cach();
  return cach ? cach->GetDifferenceLevel() : 0;
}

}  // namespace

void UILevelUpPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UILevelUpPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

int32_t UILevelUpPopupModel::GetRewardAmount(int32_t level) {
  using Zindle::Table::TableAccess;
  using Zindle::Table::TableItemKeys;
  return Zindle::Util::CalcValueToIncreaseToRate(
      level, TableAccess::GetDefineValue(TableItemKeys::DV_LEVELUP_GOLD),
      TableAccess::GetDefineValue(TableItemKeys::DV_LEVELUP_GOLD_INCREACE),
      TableAccess::GetDefineValue(TableItemKeys::DV_LEVELUP_GOLD_INCRACE_RATE));
}

void UILevelUpPopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // Entering again rebuilds the list instead of adding to it.
  rewardDatas.clear();
  const UserData::GameCach* cach = Data::Game::Cach();
  const int32_t from = cach ? cach->level : 0;
  // Each reward goes in at the front, so the last level ends up first. A cached level of 5 with a
  // gain of 3 computes the gold for 5, 6 and 7 and lists it as 7, 6, 5.
  for (int32_t i = 0; i < LevelUpGained(); ++i)
    rewardDatas.insert(rewardDatas.begin(),
                       RewardData(RewardData::RewardType::Gold, static_cast<float>(GetRewardAmount(from + i))));
}

void UILevelUpPopupView::OnEnter(const std::shared_ptr<UILevelUpPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UILevelUpPopupView::OnRefresh() {
  if (platform::Text* text = textLevel.get()) {
    const UserData::UserMain* main = Data::User::Main();
    text->SetText(std::to_string(main ? main->level : 0));
  }
  // All cards are hidden first, so a shorter list leaves no card from an earlier draw.
  for (const auto& card : rewardCards)
    if (UIRewardCardSmall* c = card.get()) c->gameObject()->SetActive(false);
  // With 5 rewards and 3 cards, only the three highest levels are drawn.
  const size_t shown = Model ? std::min(Model->rewardDatas.size(), rewardCards.size()) : 0;
  for (size_t i = 0; i < shown; ++i) {
    UIRewardCardSmall* card = rewardCards[i].get();
    if (!card) continue;
    card->gameObject()->SetActive(true);
    card->OnEnter(Model->rewardDatas[i]);
  }
  if (platform::GameObject* button = goContinewButton.get()) button->SetActive(true);
}

void UILevelUpPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UILevelUpPopupParam>());
}

void UILevelUpPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  NetworkManager::GameProxy()->REQ_RewardLevelUp(LevelUpGained());
}

void UILevelUpPopupState::OnExit() {
  UIBasePopupState::OnExit();
  Zindle::UIStateManager::Send("OnClosedLevelUpPopup");
}

void UILevelUpPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  // The redraw reads the user's level afresh, but the cards still come from the list built on
  // entry.
  if (msg.Msg == "RES.RewardLevelUp")
    if (UILevelUpPopupView* view = View.get()) view->OnRefresh();
}
