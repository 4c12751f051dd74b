/*
 * Drives the battle-pass popup from one shared record: the view lists its tiers in a scroller, and
 * each cell derives its claimed, locked and premium marks from that record. A click on a slot does
 * not change the record itself; the cell sends an event, or shows a toast when the tier cannot be
 * claimed. The state handles the claim events, moves the claimed tier and refreshes the view,
 * which makes the cells read the record again. The record must therefore outlive the cells' use of
 * it, as they hold plain pointers.
 */
#include "samples/popups/ExampleUIBattlePassPopup.h"

#include <algorithm>
#include <string>

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/tween/Ease.h"
#include "samples/popups/ExampleUIPopupFrame.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/SampleToastParam.h"

namespace Zindle::UI {

using UserData::ExampleUserBaseBattlePassData;
using UserData::ExampleUserBattlePassData;

namespace {

// Adding the route is a side effect of initialising this constant at start-up.
[[maybe_unused]] const bool kBattlePassPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIBattlePassPopupState>(Demo::ExampleEventName::OpenBattlePassPopup);

void BattlePassToast(const char* key) {
  UIStateManager::Send(Demo::ExampleEventName::OnToast,
                       SampleToastParam::Create(Demo::ExampleLocalizeManager::Localize(key)));
}

constexpr const char* kBattlePassClaimedKey = "ZindleLocalization_Toast_1";
constexpr const char* kBattlePassEarlierKey = "ZindleLocalization_Toast_2";
constexpr const char* kBattlePassLockedKey = "ZindleLocalization_Toast_3";

}  // namespace

ExampleUIBattlePassPopupParam* ExampleUIBattlePassPopupParam::Create(std::shared_ptr<ExampleUserBattlePassData> data) {
  ExampleUIBattlePassPopupParam* param = Create();
  param->Data = std::move(data);
  return param;
}

void ExampleUIBattlePassPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
  Data = nullptr;
}

void ExampleUIBattlePassPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Gives up this parameter's share of the record before disposal; raw pointers taken from Data()
  // must not be used after this unless another owner remains.
  Data = nullptr;
  Dispose(this);
}

ExampleUIBattlePassPopupParam* ExampleUIBattlePassPopupModel::Param() const {
  // Matches the exact type, so a class derived from this parameter would also give null. BaseParam
  // is tested first because typeid on a dereferenced null pointer throws.
  return BaseParam && typeid(*BaseParam) == typeid(ExampleUIBattlePassPopupParam)
             ? static_cast<ExampleUIBattlePassPopupParam*>(BaseParam)
             : nullptr;
}

ExampleUserBattlePassData* ExampleUIBattlePassPopupModel::Data() const {
  ExampleUIBattlePassPopupParam* param = Param();
  return param ? param->Data.get() : nullptr;
}

void ExampleUIBattlePassProgress::OnRefresh(const ExampleUserBaseBattlePassData& data) {
  if (auto* go = goStar.get()) go->SetActive(data.GetRewardTireMinIndex() < data.GetBattlePassCount());
  if (auto* text = textTier.get()) text->SetText(std::to_string(data.Tier()));
  // The last tier has no further stars to collect, so the cap is where it starts. With MaxTier()
  // at 30 that is 30 * 10 - 10 = 290 stars: 290 shows "MAX" with an empty bar, while 289 still
  // shows the range. A ViewStar() of 7 gives "7/10" and a fill of 0.7.
  const bool atCap = data.Star() >= data.MaxTier() * 10 - 10;
  if (auto* text = textStarRange.get())
    text->SetText(atCap ? std::string("MAX") : platform::Format("{0}/{1}", data.ViewStar(), 10).value_or(""));
  if (auto* fill = tmageFill.get()) fill->SetFillAmount(atCap ? 0.0f : static_cast<float>(data.ViewStar()) / 10.0f);
}

void ExampleUIBaseBattlePassRewardElement::OnEnter(ExampleUserBaseBattlePassData* data, int index) {
  battlePassData = data;
  // The storages are created once and then overwritten, so a recycled cell keeps the same
  // addresses for the pointers it gives to its slots and events.
  if (!freeRewardData) freeRewardData.emplace();
  if (!premiumRewardData) premiumRewardData.emplace();
  // Scroller indexes start at 0 and tiers at 1, so index 0 is tier 1.
  num = index + 1;
  if (data) {
    const UserData::UserBattlePassRewardInfo info = data->GetBattlePassRewardInfo(num);
    freeRewardData->itemKey = info.freeRewardKey;
    freeRewardData->amount = info.freeAmount;
    premiumRewardData->itemKey = info.premiumRewardKey;
    premiumRewardData->amount = info.premiumAmount;
  }
  OnRefresh();
}

void ExampleUIBaseBattlePassRewardElement::RefreshCellView() {
  ScrollerCellView::RefreshCellView();
  // Redraws the cell from the record it is already bound to, without a new OnEnter.
  OnRefresh();
}

void ExampleUIBaseBattlePassRewardElement::OnRefresh() {
  if (!battlePassData || !freeRewardData || !premiumRewardData) return;
  const bool premium = battlePassData->IsPremiumIsPurchased();
  if (auto* text = textNum.get()) text->SetText(std::to_string(num));
  // The claimed tier is a high-water mark: at 4, tiers 1 to 4 count as claimed and tier 5 does
  // not.
  freeRewardData->isRewarded = battlePassData->rewardFreeTier >= num;
  premiumRewardData->isRewarded = battlePassData->rewardPrimiumTier >= num;
  if (auto* go = goTableAvailable.get()) go->SetActive(battlePassData->MaxTier() >= num || premium);
  if (auto* go = goFreeDone.get()) go->SetActive(freeRewardData->isRewarded);
  if (auto* slot = freeRewardElement.get()) {
    slot->OnEnter(&*freeRewardData);
    // The callback captures this cell by raw pointer, so the slot must not call it once the cell
    // is gone. It reads the cell's fields at click time and so follows a recycled cell to its new
    // tier.
    slot->SetClickCallback([this] { OnFreeRewardClick(); });
  }
  if (auto* go = goPremiumLock.get()) go->SetActive(!premium);
  if (auto* go = goPremiumDone.get()) go->SetActive(premium && premiumRewardData->isRewarded);
  if (auto* slot = premiumRewardElement.get()) {
    slot->OnEnter(&*premiumRewardData);
    slot->SetClickCallback([this] { OnPrimiumRewardClick(); });
  }
  // Without premium the frame is left as it is; nothing here turns it back on.
  if (premium)
    if (auto* go = GoPrevTierTimeFrame.get()) go->SetActive(false);
}

void ExampleUIBattlePassRewardElement::OnFreeRewardClick() {
  if (!battlePassData || !freeRewardData) return;
  // Tiers are claimed strictly in order. With Tier() at 5 and rewardFreeTier at 2, tier 2 is
  // already claimed, tier 3 sends the claim, tiers 4 and 5 point to the earlier reward, and tier 6
  // is locked. The order of the tests matters, because the last branch assumes a reached,
  // unclaimed tier.
  if (freeRewardData->isRewarded) {
    BattlePassToast(kBattlePassClaimedKey);
  } else if (battlePassData->Tier() < num) {
    BattlePassToast(kBattlePassLockedKey);
  } else if (battlePassData->rewardFreeTier >= num - 1) {
    // Sends a pointer into this cell's own storage, which is overwritten when the cell is bound to
    // another tier; a receiver should not keep it.
    UIStateManager::Send(Demo::ExampleEventName::OnBattlePassRewardFree, &*freeRewardData, num);
  } else {
    UIStateManager::Send(Demo::ExampleEventName::OnBattlePassPrevRewardFree);
    BattlePassToast(kBattlePassEarlierKey);
  }
}

void ExampleUIBattlePassRewardElement::OnPrimiumRewardClick() {
  if (!battlePassData || !premiumRewardData) return;
  if (premiumRewardData->isRewarded) {
    BattlePassToast(kBattlePassClaimedKey);
  } else if (!battlePassData->IsPremiumIsPurchased()) {
    // Ownership is tested before the tier, so without premium an unclaimed slot gives this answer
    // whether or not its tier is reached.
    BattlePassToast(kBattlePassLockedKey);
  } else if (battlePassData->Tier() < num) {
    BattlePassToast(kBattlePassEarlierKey);
  } else if (battlePassData->rewardPrimiumTier >= num - 1) {
    UIStateManager::Send(Demo::ExampleEventName::OnBattlePassRewardPremium, &*premiumRewardData, num);
  } else {
    UIStateManager::Send(Demo::ExampleEventName::OnBattlePassPrevRewardPremium);
    BattlePassToast(kBattlePassEarlierKey);
  }
}

template <class T>
void ExampleUIBaseBattlePassPopupView<T>::OnEnter(const std::shared_ptr<T>& model) {
  UIBasePopupView<T>::OnEnter(model);
  if (platform::Scroller* list = scroll.get()) {
    // The delegate supplies cell counts, sizes and views, so it has to be set before the reload
    // asks for them.
    list->SetDelegate(this);
    list->ReloadData(0);
  }
  OnRefresh();
}

template <class T>
void ExampleUIBaseBattlePassPopupView<T>::OnRefresh() {
  ExampleUserBaseBattlePassData* data = Data();
  if (!data) return;
  platform::Scroller* list = scroll.get();
  // With no cells the upper bound below would be -1, under the lower bound of 0, which std::clamp
  // leaves undefined. With 30 cells, an index of 30 becomes 29.
  if (list && list->NumberOfCells() > 0) {
    // The next tier to claim; past the table the last cell is the nearest there is.
    const int index = std::clamp(data->GetRewardTireMinIndex(), 0, list->NumberOfCells() - 1);
    list->JumpToDataIndex(index, 0.1f, 0, true, platform::Ease::InExpo, 0.1f);
  }
  if (auto* go = GoPremiumButton.get()) go->SetActive(!data->IsPremiumIsPurchased());
  if (auto* progress = battlePassProgress.get()) progress->OnRefresh(*data);
  if (list) list->RefreshActiveCellViews();
}

template <class T>
platform::ScrollerCellView* ExampleUIBaseBattlePassPopupView<T>::GetCellView(platform::Scroller& scroller,
                                                                             int dataIndex, int /*cellIndex*/) {
  // Gives null when the frame's cell is of another type; the null is then returned unbound.
  auto* cell = dynamic_cast<ExampleUIBaseBattlePassRewardElement*>(scroller.GetCellView(battlePassRewardFrame.get()));
  if (cell) cell->OnEnter(Data(), dataIndex);
  return cell;
}

template <class T>
int ExampleUIBaseBattlePassPopupView<T>::GetNumberOfCells(platform::Scroller& /*scroller*/) {
  ExampleUserBaseBattlePassData* data = Data();
  // No record means an empty list rather than an error.
  return data ? data->GetBattlePassCount() : 0;
}

template <class T>
float ExampleUIBaseBattlePassPopupView<T>::GetCellViewSize(platform::Scroller& /*scroller*/, int dataIndex) {
  return dataIndex == 0 ? FIRST_CELL_SIZE : cellSize;
}

// Premium is not for sale in the sample: the player is told so, and nothing is bought.
template <class T>
void ExampleUIBaseBattlePassPopupView<T>::OnPremiumClick() {
  BattlePassToast(PREMIUM_UNAVAILABLE_KEY);
}

// The template's members are defined in this .cpp, so a view over another model needs its own
// instantiation here.
template class ExampleUIBaseBattlePassPopupView<ExampleUIBattlePassPopupModel>;

void ExampleUIBattlePassPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUIBattlePassPopupParam>());
  UserData::ExampleUserBattlePassData* data = Model->Data();
  // Read after the model has been entered, since Data() goes through the parameter stored there.
  Model->isPremium = data && data->IsPremiumIsPurchased();
}

void ExampleUIBattlePassPopupState::OnEvent(EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  UserData::ExampleUserBattlePassData* data = Model ? Model->Data() : nullptr;
  if (!data) return;
  ExampleRewardStorageData* reward = nullptr;
  int tier = 0;
  if (msg.Msg == Demo::ExampleEventName::OnBattlePassRewardFree) {
    // The cast must match what the cell sends, a reward and then a tier, even though only the tier
    // is used here.
    if (!TryCast(msg.InParams, reward, tier)) return;
    data->SetRewardFree(tier);
  } else if (msg.Msg == Demo::ExampleEventName::OnBattlePassRewardPremium) {
    if (!TryCast(msg.InParams, reward, tier)) return;
    data->SetRewardPremium(tier);
  } else {
    // Other events leave before the refresh, including the two sent for an earlier unclaimed
    // reward.
    return;
  }
  if (View) View->OnRefresh();
}

}  // namespace Zindle::UI
