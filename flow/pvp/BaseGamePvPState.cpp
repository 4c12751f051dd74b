/*
 * Takes the player out of a race on either exit event. Both paths clear the units, drop the local
 * team and leave the room, then pass the matching RaceExits switch to Transition. That runs the
 * switch behind the screen wipe and holds the cover until loading has ended.
 */
#include "flow/pvp/BaseGamePvPState.h"

#include <memory>

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/GlobalStateManager.h"
#include "gamedata/room/Teams.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/UnitManager.h"

void BaseGamePvPState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameState::OnEvent(msg);
  if (msg.Msg == "OnDungeonLeave")
    OnDungeonLeave();
  else if (msg.Msg == "OnTitleScene")
    OnTitleScene();
}

void BaseGamePvPState::OnDungeonLeave() {
  ScreenRegistry::Instance()->RemoveSubState("UIPvPCountDownState");
  UnitManager::Instance()->ClearUnit();
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  TeamExtensions::RemoveTeam(client.LocalPlayer().get());
  client.LeaveRoom(true);
  Transition(RaceExits::Instance()->toLobby);
}

void BaseGamePvPState::OnTitleScene() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  TeamExtensions::RemoveTeam(client.LocalPlayer().get());
  client.LeaveRoom(true);
  UnitManager::Instance()->ClearUnit();
  Transition(RaceExits::Instance()->toTitle);
}

void BaseGamePvPState::Transition(std::function<void()> switchTo) {
  // The switch is captured by copy, because the wipe calls this after Transition has returned.
  auto fadeOut = [switchTo] {
    Zindle::GlobalStateManager::Send("ClearPopup", true);
    if (switchTo) switchTo();
  };
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UITransition* transition = ui ? ui->Transition.get() : nullptr;
  // With no wipe available the popups are cleared and the switch runs at once, so the exit still
  // happens.
  if (!transition) {
    fadeOut();
    return;
  }
  // Open 1 s after the next ready state's loader is gone.
  auto goneAt = std::make_shared<double>(-1);
  // Polled repeatedly, with the shared time surviving between calls. A loader last seen just
  // before 10.0 allows opening at 11.0; if it shows up again at 10.6, the time resets to -1 and
  // the full second starts over. Unscaled time keeps this independent of the game's time scale.
  auto ready = [goneAt] {
    const std::function<bool()>& loading = RaceExits::Instance()->isLoading;
    if (loading && loading()) return *goneAt = -1, false;
    const double now = platform::Time::unscaledTimeAsDouble();
    if (*goneAt < 0) *goneAt = now;
    return now - *goneAt >= kFadeInDelay;
  };
  transition->Show().SetFadeOut(UIWipe::Callback(transition, fadeOut)).SetFadeWait(UIWipe::Callback(), ready);
}
