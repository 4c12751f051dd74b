#pragma once
// A friend room's callbacks while the friends wait: the team lists kept
// current (every friend takes Blue in a team room), room changes and the
// friend room list passed to the friend popups, the host popup for the new
// master when the host leaves, and the host's start ("rfrs") turning every
// member's screen into the match-loading popup, whose opening makes the room
// a quick-match room.
#include <vector>

#include "flow/matchmaking/BaseRoomCallbacks.h"
#include "gamedata/room/Teams.h"

class GlobalNetworkFriendCallbackView : public BaseRoomCallbacks {
 public:
  void OnEnter() override;

  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const platform::room::PlayerPtr& player) override;
  void OnPlayerLeftRoom(const platform::room::PlayerPtr& player) override;
  void OnPlayerPropertiesUpdate(const platform::room::PlayerPtr& target,
                                const platform::room::PropertyTable& changed) override;
  void OnRoomListUpdate(const std::vector<platform::room::RoomInfo>& rooms) override;
  void OnMasterClientSwitched(const platform::room::PlayerPtr& newMaster) override;
  void OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) override;

  // In a team room only; the local player with Blue is its one use.
  void SetTeam(platform::room::Player* player, Teams::Team team);
};
ZCLASS(GlobalNetworkFriendCallbackView, BaseRoomCallbacks)

class GlobalNetworkFriendCallbackState : public RoomCallbackState {
 public:
  static constexpr const char* kViewName = "FriendCallback";

 protected:
  const char* ViewName() const override { return kViewName; }
  BaseRoomCallbacks* AddView(platform::GameObject* object) override {
    return object->AddComponent<GlobalNetworkFriendCallbackView>();
  }
  // No match count-down runs while the friends wait.
  bool RemovesMatchCountDown() const override { return false; }
};
