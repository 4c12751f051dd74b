/*
 * Keeps the teams and the race record's players matched to a quick-match room and reruns the match
 * check when the room changes. Player callbacks meet in OnRoomChanged, which updates teams, then
 * the record, then checks the match, and finally refreshes the UI. Create and join failures remove
 * the state, as does leaving the room.
 */
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"

#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Log.h"
#include "platform/room/RoomClient.h"

// Without a current room this does nothing, and the record keeps the players it had.
void GlobalNetworkQuickCallbackView::Synchronize() {
  if (platform::room::Room* room = CurrentRoom()) Data::Game::Dungeon()->SynchronizePlayer(room->Players());
}

void GlobalNetworkQuickCallbackView::RemoveState() {
  Zindle::GlobalStateManager::Instance()->RemoveSubState<GlobalNetworkQuickCallbackState>();
}

// The room may have been joined before this view existed, in which case no join callback comes, so
// entry synchronises and checks by itself.
void GlobalNetworkQuickCallbackView::OnEnter() {
  BaseRoomCallbacks::OnEnter();
  Synchronize();
  OnCheckMatching();
}

void GlobalNetworkQuickCallbackView::OnCreatedRoom() { SetSceneName(); }
void GlobalNetworkQuickCallbackView::OnCreateRoomFailed(int32_t, const std::string&) { RemoveState(); }
void GlobalNetworkQuickCallbackView::OnJoinRandomFailed(int32_t, const std::string&) { RemoveState(); }
void GlobalNetworkQuickCallbackView::OnJoinRoomFailed(int32_t, const std::string&) { RemoveState(); }

void GlobalNetworkQuickCallbackView::OnJoinedRoom() {
  SetSceneName();
  platform::room::Player* local = platform::room::RoomClient::Current().LocalPlayer().get();
  // A team kept from an earlier room is dropped and the lists are rebuilt before the new
  // assignment. The record is synchronised after it, so that it is taken from the room with the
  // team already chosen.
  TeamExtensions::RemoveTeam(local);
  Teams::UpdateTeams();
  SetTeam(local);
  Synchronize();
  OnCheckMatching();
  Zindle::UIStateManager::Send("Room.OnRefreshRoom");
}

void GlobalNetworkQuickCallbackView::OnLeftRoom() {
  RemoveState();
  Teams::Instance()->Start();
  Synchronize();
  Zindle::UIStateManager::Send("Room.OnRefreshRoom");
}

void GlobalNetworkQuickCallbackView::OnRoomChanged() {
  Teams::UpdateTeams();
  Synchronize();
  OnCheckMatching();
  Zindle::UIStateManager::Send("Room.OnRefreshRoom");
}

void GlobalNetworkQuickCallbackView::OnPlayerEnteredRoom(const platform::room::PlayerPtr&) { OnRoomChanged(); }
void GlobalNetworkQuickCallbackView::OnPlayerLeftRoom(const platform::room::PlayerPtr&) { OnRoomChanged(); }

void GlobalNetworkQuickCallbackView::OnPlayerPropertiesUpdate(const platform::room::PlayerPtr&,
                                                              const platform::room::PropertyTable&) {
  if (IsTeamRoom()) OnRoomChanged();
}

void GlobalNetworkQuickCallbackView::OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) {
  using Key = RoomProperty::Room;
  auto cheat = changed.find(Key::CheatStart);
  if (cheat != changed.end()) {
    // Any member can write it: only a test build lets it start the room.
    if (GlobalData::IsTestMode()) {
      const std::string* scene = cheat->second.Get<std::string>();
      // A value that is not a string becomes an empty name, which makes the forced start fall back
      // to the room's own scene name.
      OnForceMatching(scene ? *scene : std::string());
    } else {
      platform::Debug::Log("QuickCallback: \"rms\" ignored outside test mode");
    }
  }
  // This reads the room and not the changed table, so once the flag is true, every later property
  // update runs the match check again, whichever key changed.
  if (RoomExtensions::IsEqualsCustomProperties(CurrentRoom(), Key::MatchCountDownComplete, platform::room::Value(true)))
    OnCheckMatching();
}
