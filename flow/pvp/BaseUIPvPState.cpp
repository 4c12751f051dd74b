/*
 * Moves the race's screens from ready to run on an event and routes the run screen's popups. The
 * enter, exit and event overrides run the base handling first and then add their own part. What
 * entry adds, exit takes back, and four fixed popup names go to the screen registry, which knows
 * the states behind them.
 */
#include "flow/pvp/BaseUIPvPState.h"

#include <array>
#include <string_view>

#include "flow/popups/UIAlertPopupParam.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIToastState.h"

namespace {

constexpr std::array<std::string_view, 4> kPvPRunPopups = {"Popup.Alert", "Popup.DungeonResult", "Popup.DungeonPause",
                                                           "Popup.DungeonEmoji"};

}  // namespace

void UIPvPReadyState::OnEvent(Zindle::EventMessage& msg) {
  BaseUIPvPState::OnEvent(msg);
  if (msg.Msg == "OnStateLoadingComplete" && Owner) Owner->SetNextStateImmediately<UIPvPRunState>();
}

void UIPvPRunState::OnEnter() {
  BaseUIPvPState::OnEnter();
  ScreenRegistry::Instance()->AddScreenSubStates(ScreenRegistry::Screen::Race);
  if (Owner) Owner->AddSubStateImmediately<UIToastState>();
}

void UIPvPRunState::OnExit() {
  BaseUIPvPState::OnExit();
  ScreenRegistry::Instance()->RemoveScreenSubStates(ScreenRegistry::Screen::Race);
  if (Owner) Owner->RemoveSubState<UIToastState>();
}

void UIPvPRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseUIPvPState::OnEvent(msg);
  // A name must be in this list and also be registered for the race: a listed but unregistered one
  // opens nothing and is dropped here.
  for (std::string_view name : kPvPRunPopups) {
    if (msg.Msg == name) {
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Race, *this, name, msg.InParams);
      return;
    }
  }
}

void UIPvPRunState::OnNothingPopupToClose() {
  Zindle::UIStateManager::Send("Popup.Alert", UIAlertPopupParam::CreateQuitQuestion());
}
