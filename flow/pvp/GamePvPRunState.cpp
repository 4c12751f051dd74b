/*
 * Sets the race up and takes it down around its sub-states. The section is initialised before
 * GamePvPState is added, because that sub-state's view asks the section for spawn places; the
 * start count-down is added last.
 */
#include "flow/pvp/GamePvPRunState.h"

#include "flow/countdown/GamePvPCountDownEndState.h"
#include "flow/countdown/GamePvPCountDownStartState.h"
#include "flow/pvp/GamePvPState.h"
#include "flow/roots/GameAccessManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"
#include "racers/hooks/UnitHooks.h"

namespace {

// Installed once: every world's racers remove their own world's end count-down.
void RunInstallEndCountDownRemover() {
  // The hook holds no manager but looks one up at each call, so it needs no renewal when another
  // race starts.
  static bool installed = false;
  if (installed) return;
  installed = true;
  UnitHooks::RemoveEndCountDown() = [] {
    if (Zindle::GameStateManager::IsValid())
      Zindle::GameStateManager::Instance()->RemoveSubStateImmediately<GamePvPCountDownEndState>();
  };
}

}  // namespace

void GamePvPRunState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGamePvPState::SetParams(std::move(stateParams));
  // This event is what makes UIPvPReadyState switch to the run screen.
  if (Owner)
    platform::Timing::Current().CallDelayedFrames(1, Owner,
                                                  [] { Zindle::UIStateManager::Send("OnStateLoadingComplete"); });
}

void GamePvPRunState::OnEnter() {
  BaseGamePvPState::OnEnter();
  RunInstallEndCountDownRemover();
  if (BaseSection* section = GameAccessManager::Section()) section->Initialize();
  if (!Owner) return;
  Owner->AddSubStateImmediately<GamePvPState>();
  Owner->AddSubStateImmediately<GamePvPCountDownStartState>();
}

void GamePvPRunState::OnExit() {
  BaseGamePvPState::OnExit();
  if (Owner) {
    Owner->RemoveSubState<GamePvPState>();
    Owner->RemoveSubStateImmediately<GamePvPCountDownStartState>();
    // The end count-down is not added by this state, but it may have come up during the race and
    // must not outlast it.
    Owner->RemoveSubStateImmediately<GamePvPCountDownEndState>();
  }
  if (const platform::room::PlayerPtr& local = platform::room::RoomClient::Current().LocalPlayer())
    local->CustomProperties().erase(RoomProperty::Player::LoadPvPScene);
}
