#pragma once
// The reactions a room client reports, all on its world's main thread inside
// a frame. Register any RoomCallbacks with RoomClient::AddCallbackTarget; a
// RoomCallbacksBehaviour is a component that registers itself while enabled.
// Every reaction does nothing by default.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/room/Player.h"
#include "platform/room/RoomTypes.h"

namespace platform::room {

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;
  // Connection
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  // Lobbies
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
  // Matchmaking
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  // In a room
  virtual void OnPlayerEnteredRoom(const PlayerPtr& /*player*/) {}
  virtual void OnPlayerLeftRoom(const PlayerPtr& /*player*/) {}
  virtual void OnRoomPropertiesUpdate(const PropertyTable& /*changed*/) {}
  virtual void OnPlayerPropertiesUpdate(const PlayerPtr& /*target*/, const PropertyTable& /*changed*/) {}
  virtual void OnMasterClientSwitched(const PlayerPtr& /*newMaster*/) {}
};

class RoomCallbacksBehaviour : public Component, public RoomCallbacks {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform::room
