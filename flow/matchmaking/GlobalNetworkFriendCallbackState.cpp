/*
 * Turns a friend room's callbacks into team updates and UI events. Joins, leaves and team property
 * changes refresh the Teams lists, and messages sent through UIStateManager tell the popups what
 * happened. The view keeps no fields of its own, so each callback works from its arguments, the
 * room client and Teams. Leaving the room resets Teams and removes the callback state.
 */
#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"

#include "framework/events/EventName.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/RoomClient.h"

using Zindle::EventName;
using Zindle::UIStateManager;

namespace {

void RefreshRoom() { UIStateManager::Send(EventName::Room::OnRefreshRoom); }

}  // namespace

void GlobalNetworkFriendCallbackView::OnEnter() {
  BaseRoomCallbacks::OnEnter();
  SetSceneName();
}

void GlobalNetworkFriendCallbackView::OnCreatedRoom() { SetSceneName(); }

void GlobalNetworkFriendCallbackView::OnJoinedRoom() {
  if (IsTeamRoom()) SetTeam(platform::room::RoomClient::Current().LocalPlayer().get(), Teams::Team::Blue);
  RefreshRoom();
}

void GlobalNetworkFriendCallbackView::OnLeftRoom() {
  Teams::Instance()->Start();
  RefreshRoom();
  Zindle::GlobalStateManager::Instance()->RemoveSubState<GlobalNetworkFriendCallbackState>();
}

void GlobalNetworkFriendCallbackView::OnPlayerEnteredRoom(const platform::room::PlayerPtr&) {
  Teams::UpdateTeams();
  RefreshRoom();
}

void GlobalNetworkFriendCallbackView::OnPlayerLeftRoom(const platform::room::PlayerPtr&) {
  RefreshRoom();
  Teams::UpdateTeams();
}

void GlobalNetworkFriendCallbackView::OnPlayerPropertiesUpdate(const platform::room::PlayerPtr&,
                                                               const platform::room::PropertyTable&) {
  if (IsTeamRoom()) Teams::UpdateTeams();
}

void GlobalNetworkFriendCallbackView::OnRoomListUpdate(const std::vector<platform::room::RoomInfo>& rooms) {
  UIStateManager::Send(EventName::Room::OnRoomListUpdate, rooms);
}

// Every member reports the change of master, but only the new master goes on to the host popup. If
// actor 1 leaves and actor 3 takes over, the client whose local number is 3 passes the check. A
// missing player on either side stops here too.
void GlobalNetworkFriendCallbackView::OnMasterClientSwitched(const platform::room::PlayerPtr& newMaster) {
  UIStateManager::Send(EventName::Room::OnMasterClientLeaveRoom);
  const platform::room::PlayerPtr& local = platform::room::RoomClient::Current().LocalPlayer();
  if (!newMaster || !local || newMaster->actorNumber() != local->actorNumber()) return;
  UIStateManager::Send(EventName::ClosePopup, true);
  UIStateManager::Send(EventName::Popup::MatchFriendMaster);
}

// The table holds the changed properties, so an update without the start key is ignored, as is a
// start value that is false or not a bool. Open popups are cleared before the loading popup is
// requested, otherwise the clear would take it away too.
void GlobalNetworkFriendCallbackView::OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) {
  auto start = changed.find(RoomProperty::Room::FriendRoomStart);
  if (start == changed.end()) return;
  const bool* value = start->second.Get<bool>();
  if (!value || !*value) return;
  UIStateManager::Send(EventName::ClearPopup, true);
  UIStateManager::Send(EventName::Popup::MatchLoading);
}

void GlobalNetworkFriendCallbackView::SetTeam(platform::room::Player* player, Teams::Team team) {
  if (!player || !IsTeamRoom()) return;
  Teams::UpdateTeams();
  TeamExtensions::SetTeam(player, team);
}
