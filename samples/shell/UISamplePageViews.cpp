/*
 * Turns button clicks on page 3 into events sent through UIStateManager, with a parameter object
 * where the receiver needs one. Toasts are picked up by UISampleToastState, while UISampleRunState
 * looks the popup events up in its routes and pushes the popup found. The one click that goes
 * round the events is OnAttendanceClick_NonFrameWork, which calls a popup manager directly.
 */
#include "samples/shell/UISamplePageViews.h"

#include "framework/states/UIStateManager.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/popups/ExampleUIAlertPopup.h"
#include "samples/popups/ExampleUIAttendancePopup.h"
#include "samples/popups/ExampleUIBattlePassPopup.h"
#include "samples/popups/ExampleUILockedPopups.h"
#include "samples/popups/ExampleUIRewardPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/SampleToastParam.h"
#include "samples/shell/UIPopupManager_NonFramework.h"

namespace Zindle::Demo {

// The text must travel as a SampleToastParam, since the toast state drops an OnToast whose
// parameters do not cast to one.
void UISample3View::OnToast() { UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create(TOAST_TEXT)); }
void UISample3View::OnRatingUsClick() { UIStateManager::Send(ExampleEventName::OpenRatingUsPopup); }
void UISample3View::OnTermsAgreeUsClick() { UIStateManager::Send(ExampleEventName::OpenTermsAgreePopup); }
void UISample3View::OnAttPromptClick() { UIStateManager::Send(ExampleEventName::OpenAttPromptPopup); }
void UISample3View::OnSettingClick() { UIStateManager::Send(ExampleEventName::OpenOptionPopup); }
void UISample3View::OnAlertClick() {
  // Both buttons are shown, but the confirm callback is empty, so this page does nothing on a
  // confirm.
  UIStateManager::Send(ExampleEventName::OpenAlertPopup,
                       UI::ExampleUIAlertPopupParam::Create(ALERT_TEXT)
                           ->SetButtonType(UI::ExamplePopupButtonFlags::ConfirmOrCancel)
                           ->SetConfirmCallback([] {}));
}

void UISample3View::OnNetworkCheckClick() {
  UIStateManager::Send(ExampleEventName::OpenNetworkCheckPopup,
                       UI::ExampleUINetworkCheckPopupParam::Create()->SetConfirmCallback([] {}));
}

// Over an empty list: the popup shows nothing and closes.
void UISample3View::OnRewardMultiClick() {
  UIStateManager::Send(ExampleEventName::OpenRewardPopup, UI::ExampleUIRewardPopupParam::Create());
}

namespace {
// Points at the attendance member inside the user data, not at a copy, so a popup given it works
// on the shared records. Null when there is no user data.
UserData::ExampleUserAttendance* SampleAttendance() {
  const auto& records = UserData::ExampleUserDataManager::UserData();
  return records ? &records->attendances : nullptr;
}
}  // namespace

void UISample3View::OnAttendanceClick() {
  UIStateManager::Send(ExampleEventName::OpenAttendancePopup,
                       UI::ExampleUIAttendancePopupParam::Create(SampleAttendance()));
}

void UISample3View::OnAttendanceClick_NonFrameWork() {
  // Without a manager instance the click does nothing.
  if (UIPopupManager_NonFramework* popups = UIPopupManager_NonFramework::Instance())
    popups->OpenPopup<UIAttendancePopup, UI::ExampleUIAttendancePopupParam*>(
        UI::ExampleUIAttendancePopupParam::Create(SampleAttendance()));
}

void UISample3View::OnBattlePassClick() {
  UserData::ExampleUserBattlePass* pass = UserData::ExampleUserDataManager::BattlePass();
  // With no pass the popup is still opened, its parameter made from null.
  UIStateManager::Send(ExampleEventName::OpenBattlePassPopup,
                       UI::ExampleUIBattlePassPopupParam::Create(pass ? pass->battlePassData : nullptr));
}

}  // namespace Zindle::Demo
