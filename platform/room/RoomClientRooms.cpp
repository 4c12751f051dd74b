// RoomClient: matchmaking, the current room and its players.
#include "platform/room/RoomClient.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/room/PropertyMerge.h"

namespace platform::room {

void RoomClient::EnterOfflineRoom(const std::string& name, const RoomOptions& options) {
  room_ = std::make_unique<Room>();
  room_->name_ = name.empty() ? "OfflineRoom" : name;
  room_->offline_ = true;
  room_->maxPlayers_ = 1;
  room_->isOpen_ = options.isOpen;
  room_->isVisible_ = options.isVisible;
  room_->autoCleanUp_ = options.cleanupCacheOnLeave;
  room_->lobbyKeys_ = options.customRoomPropertiesForLobby;
  MergeInto(room_->customProperties_, options.customRoomProperties);
  room_->link_ = link_;
  local_->actorNumber_ = 1;
  room_->players_[1] = local_;
  SetMaster(1);
  Defer([this] {
    Emit("OnCreatedRoom", [](RoomCallbacks& c) { c.OnCreatedRoom(); });
    Emit("OnJoinedRoom", [](RoomCallbacks& c) { c.OnJoinedRoom(); });
  });
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  if (offline_) {
    if (room_) return false;
    EnterOfflineRoom(name, options);
    return true;
  }
  if (!CanMatchmake("CreateRoom")) return false;
  Send(CreateRoomMsg{name, options, lobby, local_->CustomProperties()});
  SetState(ClientState::Joining);
  return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (offline_) {
    if (room_) return false;
    EnterOfflineRoom(name, {});
    return true;
  }
  if (!CanMatchmake("JoinRoom")) return false;
  Send(JoinRoomMsg{name, local_->CustomProperties()});
  SetState(ClientState::Joining);
  return true;
}

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  if (offline_) {
    if (room_) return false;
    EnterOfflineRoom(name, options);
    return true;
  }
  if (name.empty()) {
    Debug::LogWarning(Prefix() + "JoinOrCreateRoom refused: a room name is needed");
    return false;
  }
  if (!CanMatchmake("JoinOrCreateRoom")) return false;
  Send(JoinOrCreateRoomMsg{name, options, lobby, local_->CustomProperties()});
  SetState(ClientState::Joining);
  return true;
}

bool RoomClient::JoinRandomRoom(const JoinRandomParams& params) {
  if (offline_) {
    if (room_) return false;
    EnterOfflineRoom({}, {});
    return true;
  }
  if (!CanMatchmake("JoinRandomRoom")) return false;
  JoinRandomRoomMsg m;
  m.lobby = params.typedLobby;
  m.filter = params.sqlLobbyFilter;
  m.expected = params.expectedCustomRoomProperties;
  m.expectedMaxPlayers = params.expectedMaxPlayers;
  m.mode = params.matchingType;
  m.playerProps = local_->CustomProperties();
  Send(m);
  SetState(ClientState::Joining);
  return true;
}

bool RoomClient::JoinRandomOrCreateRoom(const JoinRandomParams& params, const std::string& roomName,
                                        const RoomOptions& options) {
  if (offline_) {
    if (room_) return false;
    EnterOfflineRoom(roomName, options);
    return true;
  }
  if (!CanMatchmake("JoinRandomOrCreateRoom")) return false;
  JoinRandomRoomMsg m;
  m.lobby = params.typedLobby;
  m.filter = params.sqlLobbyFilter;
  m.expected = params.expectedCustomRoomProperties;
  m.expectedMaxPlayers = params.expectedMaxPlayers;
  m.mode = params.matchingType;
  m.createIfNone = true;
  m.name = roomName;
  m.options = options;
  m.playerProps = local_->CustomProperties();
  Send(m);
  SetState(ClientState::Joining);
  return true;
}

bool RoomClient::LeaveRoom(bool /*becomeInactive*/) {
  if (offline_) {
    if (!room_) return false;
    LeaveRoomLocally();
    Defer([this] { Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); }); });
    return true;
  }
  if (!InRoom()) return false;
  Send(LeaveRoomMsg{true});
  SetState(ClientState::Leaving);
  return true;
}

bool RoomClient::InRoom() const {
  if (!room_) return false;
  return room_->offline_ || state_ == ClientState::Joined;
}

bool RoomClient::IsMasterClient() const {
  return room_ &&
         (room_->offline_ || (state_ == ClientState::Joined && room_->masterClientId_ == local_->actorNumber_));
}

PlayerPtr RoomClient::MasterClient() const { return room_ ? room_->GetPlayer(room_->masterClientId_) : nullptr; }

std::vector<PlayerPtr> RoomClient::PlayerList() const {
  std::vector<PlayerPtr> out;
  if (room_)
    for (auto& [actor, p] : room_->players_) out.push_back(p);
  return out;
}

std::vector<PlayerPtr> RoomClient::PlayerListOthers() const {
  std::vector<PlayerPtr> out;
  if (room_)
    for (auto& [actor, p] : room_->players_)
      if (!p->isLocal_) out.push_back(p);
  return out;
}

void RoomClient::LeaveRoomLocally() {
  // Every networked object of the room goes with it, here.
  for (auto& [id, ref] : views_)
    if (NetworkView* view = ref.get()) {
      view->registered_ = false;
      if (world_) world_->Destroy(view->gameObject());
    }
  views_.clear();
  room_.reset();
  local_->actorNumber_ = -1;
  local_->isMasterClient_ = false;
}

PlayerPtr RoomClient::MakePlayer(const PlayerInfo& info) {
  auto p = std::make_shared<Player>();
  p->actorNumber_ = info.actor;
  p->nickName_ = info.nickName;
  p->userId_ = info.userId;
  *p->customProperties_ = info.props;
  p->link_ = link_;
  return p;
}

void RoomClient::SetMaster(int actor) {
  if (!room_) return;
  room_->masterClientId_ = actor;
  for (auto& [a, p] : room_->players_) p->isMasterClient_ = a == actor;
}

}  // namespace platform::room
