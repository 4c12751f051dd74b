/*
 * Shows how long the booster still runs and offers more minutes for a rewarded ad. The model works
 * out the minutes on offer, and the view only reads them while a realtime timer redraws the clock
 * and the bar. A watched ad makes the view send an event; the state's OnEvent then extends the
 * saved booster, recomputes the offer, redraws and saves.
 */
#include "ui/popups/lobby/UIBoosterPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/TimeSpanExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "tables/TableItemKeys.h"

namespace {

using Zindle::Table::TableItemKeys;

constexpr const char* kBoosterRewardEvent = "UI.OnRewardBooster";

// Points into the saved record, so a change made through it is what the next save sees. Null
// without a record, which each caller tests.
UserData::UserBoosterData* SavedBooster() {
  UserData::UserBooster* record = Data::User::Booster();
  return record ? &record->booster : nullptr;
}

void BoosterNotice() { NoticeIconManager::Instance()->OnRefreshNotice(NoticeIconType::Booster); }

}  // namespace

void UIBoosterPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIBoosterPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIBoosterPopupModel::OnRefreshAddMinute() {
  const UserData::UserBoosterData* booster = SavedBooster();
  // Part minutes are dropped: 29.9 becomes 29. Anything under one minute becomes 0, which the view
  // shows as the maximum button.
  addMinute = booster ? static_cast<int32_t>(std::trunc(booster->GetAddDuration().TotalMinutes())) : 0;
}

void UIBoosterPopupView::OnEnter(const std::shared_ptr<UIBoosterPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
  LogManager::SendEvent(LogData::Create(TableItemKeys::Log_ADVERTISEMENT_Impression)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_CAT, "IMPRESSION"))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_TYPE, "RV"))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_DTL, "Booster")));
}

void UIBoosterPopupView::OnExit() {
  UIBasePopupView::OnExit();
  TimerManager::Instance()->StopTimer(kTimerKey);
}

void UIBoosterPopupView::OnRefresh() {
  const int32_t add = Model ? Model->addMinute : 0;
  if (platform::GameObject* ad = goAdButton.get()) ad->SetActive(add != 0);
  if (platform::GameObject* max = goMaxButton.get()) max->SetActive(add == 0);
  // The plus sign is joined to the localized pattern before formatting; a format that fails leaves
  // the text empty.
  if (platform::Text* text = textAddMinute.get())
    text->SetText(platform::Format("+" + LocalizeManager::Localize(TableItemKeys::LOC_Boost_4), add).value_or(""));
  const UserData::UserBoosterData* booster = SavedBooster();
  const platform::TimeSpan remain = booster ? booster->GetRemainTime() : platform::TimeSpan();
  // The timer's completion calls OnRefresh again, and this branch ends that cycle. Should some
  // time still be left at completion, a new timer is set for the rest.
  if (remain.TotalSeconds() <= 0) {
    TimerManager::Instance()->StopTimer(kTimerKey);
    ShowRemain(0);
    return;
  }
  // Fixed when the timer is set, since the callback receives the time elapsed: with 90 seconds at
  // the start and 30 elapsed, the clock shows 60.
  const double duration = remain.TotalSeconds();
  std::shared_ptr<TimerRealtime> timer =
      TimerManager::Instance()->SetTimerRealtime(kTimerKey, UtilTime::Now(), remain, 0);
  timer->AddEvent(TimerCallback<double>(this, [this, duration](double elapsed) { ShowRemain(duration - elapsed); }));
  timer->AddComplete(TimerCallback<>(this, [this] { OnRefresh(); }));
  // Drawn once now, so the clock is right before the timer first reports.
  ShowRemain(duration);
  timer->OnBuild();
}

void UIBoosterPopupView::ShowRemain(double secondsLeft) {
  // A timer step that lands past the end would give a negative time; the clock and the bar stop at
  // zero.
  const double left = std::max(0.0, secondsLeft);
  if (platform::Text* text = textRemianMinute.get()) {
    const auto ticks = static_cast<int64_t>(left * platform::TimeSpan::TicksPerSecond);
    text->SetText(Zindle::TimeSpanExtensions::ToStringColon(
        platform::TimeSpan(ticks), Zindle::eTimeSpanFlag::Minute | Zindle::eTimeSpanFlag::Second));
  }
  if (platform::Slider* slider = sliderFill.get()) {
    const double cap = UserData::UserBoosterData::GetMaxMinutes().TotalMinutes();
    // The time left is in seconds and the cap in minutes. With a cap of 120 minutes, for example,
    // 1800 seconds make 30 minutes and a bar at 0.25. A cap of zero gives an empty bar instead of
    // a division by zero.
    slider->SetValue(cap > 0 ? static_cast<float>(left / 60.0 / cap) : 0.0f);
  }
}

void UIBoosterPopupView::OnAdClick() {
  // A reference instead of the bare pointer, because the ad may end after the view is gone; the
  // result is then dropped.
  platform::Ref<UIBoosterPopupView> self(this);
  PurchaseManager::Instance()->OnAdsPurchase(Zindle::Table::AdProductType::Booster, AdType::Reward,
                                             [self](PurchaseManager::Result result) {
                                               if (result == PurchaseManager::Result::Success && self.get())
                                                 Zindle::UIStateManager::Send(kBoosterRewardEvent);
                                             });
}

void UIBoosterPopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.Booster",
                                            Zindle::StateType::Of<UIBoosterPopupState>());
}

void UIBoosterPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIBoosterPopupParam>());
  // The view never computes addMinute itself, so it must be filled before the view refreshes.
  Model->OnRefreshAddMinute();
}

void UIBoosterPopupState::OnExit() {
  UIBasePopupState::OnExit();
  BoosterNotice();
}

void UIBoosterPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  if (msg.Msg != kBoosterRewardEvent || !Model) return;
  // Grants the minutes worked out earlier, the same figure the view showed. Recomputing the offer
  // first would add the next extension's minutes instead, so that step follows and the redraw
  // comes after it.
  if (UserData::UserBoosterData* booster = SavedBooster()) booster->AddBoosterDuration(Model->addMinute);
  Model->OnRefreshAddMinute();
  if (UIBoosterPopupView* view = View.get()) view->OnRefresh();
  BoosterNotice();
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}
