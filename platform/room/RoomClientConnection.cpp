// RoomClient: connecting, losing the connection, offline mode, the local player and lobbies.
#include "platform/room/RoomClient.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::room {

// The common end of a connection, reached from failed, closed and timed-out transports and from
// Disconnect(). The callbacks run inside this call with state_ already Disconnected, while state
// listeners are queued by SetState and hear of it afterwards.
void RoomClient::Lost(DisconnectCause cause) {
  if (transport_) transport_->Close();
  transport_.reset();
  // Service() tests inbox_ after each event and drops the rest of its batch once this is null.
  inbox_.reset();
  // A second report of the same loss ends here, so OnDisconnected is not repeated.
  if (state_ == ClientState::Disconnected || state_ == ClientState::PeerCreated) return;
  cause_ = cause;
  // Read before LeaveRoomLocally() so that OnLeftRoom can still be decided afterwards.
  bool wasInRoom = room_ != nullptr;
  LeaveRoomLocally();
  inLobby_ = false;
  synced_ = false;
  stats_ = {};
  SetState(ClientState::Disconnected);
  if (wasInRoom) Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); });
  Emit("OnDisconnected", [cause](RoomCallbacks& c) { c.OnDisconnected(cause); });
}

// --- connection ------------------------------------------------------------

bool RoomClient::ConnectUsingSettings() { return ConnectUsingSettings(settings_); }

bool RoomClient::ConnectUsingSettings(const AppSettings& settings) {
  // Offline mode ends even if the connect is then refused below.
  if (offline_) SetOfflineMode(false);
  if (state_ != ClientState::PeerCreated && state_ != ClientState::Disconnected) {
    Debug::LogWarning(Prefix() + "connect refused: client is " + ClientStateName(state_));
    return false;
  }
  if (!connector_) {
    Debug::LogError(Prefix() + "connect refused: no connector set");
    return false;
  }
  auto transport = connector_();
  if (!transport) {
    Debug::LogError(Prefix() + "connect refused: the connector made no transport");
    return false;
  }
  // Stored after the last refusal, so a failed attempt keeps the earlier settings.
  settings_ = settings;
  transport_ = std::move(transport);
  inbox_ = std::make_shared<TransportInbox>();
  cause_ = DisconnectCause::None;
  // Send() increments first, so the hello goes out as number 1.
  seq_ = 0;
  SetState(ClientState::ConnectingToMasterServer);
  transport_->Open(inbox_);
  // Sent without waiting for the transport to open: HandleEvent does nothing on Opened, so no
  // later step would send it.
  Send(HelloMsg{settings_.appVersion, local_->nickName_, local_->userId_});
  // Restarts the time-out count. With the defaults (60 + 10 s), a last pump at 100, a connect at
  // 165 and a pump at 175 give a gap of 10 s, not 75.
  lastServiceRealtime_ = world_ ? world_->time().realtime : 0;
  return true;
}

void RoomClient::Disconnect() {
  if (!transport_) return;
  transport_->Close();
  transport_.reset();
  inbox_.reset();
  // Queued ahead of Lost(), so listeners hear Disconnecting before OnDisconnected is emitted.
  // Until Lost() has run, this state also makes a new connect refuse.
  SetState(ClientState::Disconnecting);
  Defer([this] {
    // Lost() skips clients that are already Disconnected; this one is Disconnecting.
    Lost(DisconnectCause::DisconnectByClientLogic);
  });
}

bool RoomClient::IsConnected() const {
  if (offline_) return false;
  // Disconnecting still counts as connected, although the transport is already gone.
  return state_ != ClientState::PeerCreated && state_ != ClientState::ConnectingToMasterServer &&
         state_ != ClientState::Disconnected;
}

bool RoomClient::IsConnectedAndReady() const {
  if (offline_) return false;
  // The states in which no request is pending; Joining and JoiningLobby are not ready.
  return state_ == ClientState::ConnectedToMasterServer || state_ == ClientState::JoinedLobby ||
         state_ == ClientState::Joined;
}

bool RoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return true;
  if (offline) {
    // Between Disconnect() and the deferred Lost() there is no transport, so the state has to be
    // checked too.
    if (transport_ || state_ == ClientState::Disconnecting) {
      Debug::LogError(Prefix() + "offline mode refused: disconnect first");
      return false;
    }
    offline_ = true;
    Defer([this] { Emit("OnConnectedToMaster", [](RoomCallbacks& c) { c.OnConnectedToMaster(); }); });
    return true;
  }
  bool hadRoom = room_ != nullptr;
  LeaveRoomLocally();
  offline_ = false;
  // Deferred because the caller may be outside the pump, where callbacks must not run.
  if (hadRoom) Defer([this] { Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); }); });
  return true;
}

// --- local player ----------------------------------------------------------

void RoomClient::SetNickName(const std::string& name) {
  if (local_->nickName_ == name) return;
  local_->nickName_ = name;
  // Before the welcome the name is just stored; ConnectUsingSettings puts the stored name in its
  // hello.
  if (synced_) Send(SetNickNameMsg{name});
}

// A non-empty id in the server's welcome replaces this one.
void RoomClient::SetUserId(const std::string& id) { local_->userId_ = id; }

// --- lobbies ---------------------------------------------------------------

bool RoomClient::CanMatchmake(const char* what) const {
  // Fails in offline mode as well, since IsConnectedAndReady() is false then.
  if (IsConnectedAndReady() && !room_ && state_ != ClientState::Joining) return true;
  Debug::LogWarning(Prefix() + what + " refused: client is " + ClientStateName(state_) +
                    (offline_ ? " (offline)" : "") + (room_ ? " in a room" : ""));
  return false;
}

bool RoomClient::JoinLobby(const TypedLobby& lobby) {
  if (!CanMatchmake("JoinLobby")) return false;
  Send(JoinLobbyMsg{lobby});
  // Blocks further matchmaking until the server confirms the lobby or reports a failure.
  SetState(ClientState::JoiningLobby);
  return true;
}

bool RoomClient::LeaveLobby() {
  // inLobby_ stays set until the server's confirmation arrives. It also outlives the transport
  // between Disconnect() and Lost(), hence the second test.
  if (!inLobby_ || !transport_) return false;
  return Send(LeaveLobbyMsg{});
}

bool RoomClient::GetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter) {
  // Less strict than CanMatchmake(): the list may also be requested while in a room.
  if (!IsConnectedAndReady()) {
    Debug::LogWarning(Prefix() + "GetCustomRoomList refused: client is " + ClientStateName(state_));
    return false;
  }
  if (lobby.type != LobbyType::SqlLobby || sqlFilter.empty()) {
    Debug::LogWarning(Prefix() + "GetCustomRoomList refused: it needs an SQL lobby and a filter");
    return false;
  }
  return Send(GetRoomListMsg{lobby, sqlFilter});
}

}  // namespace platform::room
