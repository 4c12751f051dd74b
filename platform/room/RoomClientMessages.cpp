// RoomClient: what the server says, applied to the local state and reported.
#include "platform/room/RoomClient.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/room/PropertyMerge.h"

namespace platform::room {

// Applies one decoded message. Local state is changed before the matching callback is emitted, so
// handlers can query the client and send follow-up requests. A return inside the visitor ends this
// message, not the pump. The message is mutable because the stream branch moves values out of it
// and back.
void RoomClient::Handle(ServerMessage& message) {
  std::visit(
      [&](auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, WelcomeMsg>) {
          synced_ = true;
          // Service() sends keep-alives once synced_ is set and this is above 0.
          keepAliveSeconds_ = m.keepAliveSeconds;
          if (!m.userId.empty()) local_->userId_ = m.userId;
          // The pair anchors Time(): with server time 500.0 taken at local time 20.0, local time
          // 23.5 gives 503.5, and ServerTimestamp() gives 503500.
          syncServerTime_ = m.serverTime;
          syncLocalTime_ = world_->time().realtime;
          // Set before the callbacks, because CanMatchmake() would refuse a JoinLobby made from
          // OnConnectedToMaster in the connecting state.
          SetState(ClientState::ConnectedToMasterServer);
          Emit("OnConnected", [](RoomCallbacks& c) { c.OnConnected(); });
          Emit("OnConnectedToMaster", [](RoomCallbacks& c) { c.OnConnectedToMaster(); });
        } else if constexpr (std::is_same_v<M, OpFailedMsg>) {
          const std::string& text = m.message;
          int32_t code = m.code;
          // Undoes the pending state of a failed request. inLobby_ is still set if the client was
          // in a lobby, so it returns there; a state such as Joined is left alone.
          auto back = [&] {
            if (state_ == ClientState::Joining || state_ == ClientState::JoiningLobby)
              SetState(inLobby_ ? ClientState::JoinedLobby : ClientState::ConnectedToMasterServer);
          };
          switch (m.op) {
            case ClientOp::CreateRoom:
              back();
              // Capturing by reference is enough: Emit calls the targets before it returns, and a
              // nested pump decodes into a message of its own while this one is in use.
              Emit("OnCreateRoomFailed", [&](RoomCallbacks& c) { c.OnCreateRoomFailed(code, text); });
              break;
            case ClientOp::JoinRoom:
            case ClientOp::JoinOrCreateRoom:
              back();
              Emit("OnJoinRoomFailed", [&](RoomCallbacks& c) { c.OnJoinRoomFailed(code, text); });
              break;
            case ClientOp::JoinRandomRoom:
              back();
              Emit("OnJoinRandomFailed", [&](RoomCallbacks& c) { c.OnJoinRandomFailed(code, text); });
              break;
            default:
              back();
              Debug::LogWarning(Prefix() + ClientOpName(m.op) + " failed (" + std::to_string(code) + "): " + text);
              break;
          }
        } else if constexpr (std::is_same_v<M, AppStatsMsg>) {
          // No callback is emitted; the CountOf getters read the new numbers.
          stats_ = m;
        } else if constexpr (std::is_same_v<M, JoinedLobbyMsg>) {
          inLobby_ = true;
          lobby_ = m.lobby;
          SetState(ClientState::JoinedLobby);
          Emit("OnJoinedLobby", [](RoomCallbacks& c) { c.OnJoinedLobby(); });
        } else if constexpr (std::is_same_v<M, LeftLobbyMsg>) {
          inLobby_ = false;
          lobby_ = {};
          // A join may already be under way when the confirmation arrives; its Joining state must
          // not be overwritten.
          if (state_ == ClientState::JoinedLobby) SetState(ClientState::ConnectedToMasterServer);
          Emit("OnLeftLobby", [](RoomCallbacks& c) { c.OnLeftLobby(); });
        } else if constexpr (std::is_same_v<M, RoomListMsg>) {
          Emit("OnRoomListUpdate", [&](RoomCallbacks& c) { c.OnRoomListUpdate(m.rooms); });
        } else if constexpr (std::is_same_v<M, JoinedRoomMsg>) {
          room_ = std::make_unique<Room>();
          room_->name_ = m.name;
          room_->lobby_ = m.lobby;
          room_->isOpen_ = m.isOpen;
          room_->isVisible_ = m.isVisible;
          room_->maxPlayers_ = m.maxPlayers;
          room_->autoCleanUp_ = m.cleanupCacheOnLeave;
          room_->customProperties_ = m.props;
          room_->lobbyKeys_ = m.lobbyKeys;
          room_->link_ = link_;
          local_->actorNumber_ = m.localActor;
          // The local actor maps to local_ itself, not to a copy. LocalPlayer() and the room's
          // list thus share one object, and the PlayerLeftMsg branch relies on that identity.
          for (const PlayerInfo& info : m.players)
            room_->players_[info.actor] = info.actor == m.localActor ? local_ : MakePlayer(info);
          SetMaster(m.masterActor);
          // Entering a room ends the lobby membership without an OnLeftLobby. After the room the
          // client is therefore back at ConnectedToMasterServer, not in the lobby.
          inLobby_ = false;
          lobby_ = {};
          SetState(ClientState::Joined);
          // Reported just to the client whose request made the room, and before OnJoinedRoom; the
          // room is already filled in for both.
          if (m.created) Emit("OnCreatedRoom", [](RoomCallbacks& c) { c.OnCreatedRoom(); });
          Emit("OnJoinedRoom", [](RoomCallbacks& c) { c.OnJoinedRoom(); });
        } else if constexpr (std::is_same_v<M, LeftRoomMsg>) {
          LeaveRoomLocally();
          SetState(ClientState::ConnectedToMasterServer);
          Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); });
        } else if constexpr (std::is_same_v<M, PlayerJoinedMsg>) {
          // A repeated join for a listed actor is ignored, which keeps the existing Player object
          // and avoids a second callback.
          if (!room_ || room_->players_.count(m.player.actor)) return;
          PlayerPtr p = MakePlayer(m.player);
          room_->players_[p->actorNumber_] = p;
          Emit("OnPlayerEnteredRoom", [&](RoomCallbacks& c) { c.OnPlayerEnteredRoom(p); });
        } else if constexpr (std::is_same_v<M, PlayerLeftMsg>) {
          if (!room_) return;
          auto it = room_->players_.find(m.actor);
          // The local player is not removed this way; its own departure arrives as LeftRoomMsg.
          if (it == room_->players_.end() || it->second == local_) return;
          // Keeps the player alive for the callback after its entry is erased.
          PlayerPtr p = it->second;
          room_->players_.erase(it);
          Emit("OnPlayerLeftRoom", [&](RoomCallbacks& c) { c.OnPlayerLeftRoom(p); });
        } else if constexpr (std::is_same_v<M, MasterChangedMsg>) {
          if (!room_) return;
          SetMaster(m.actor);
          PlayerPtr p = room_->GetPlayer(m.actor);
          Emit("OnMasterClientSwitched", [&](RoomCallbacks& c) { c.OnMasterClientSwitched(p); });
        } else if constexpr (std::is_same_v<M, RoomPropertiesChangedMsg>) {
          if (!room_) return;
          // Merged first: handlers receive just the changes but find the full, updated table in
          // the room.
          MergeInto(room_->customProperties_, m.props);
          Emit("OnRoomPropertiesUpdate", [&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(m.props); });
        } else if constexpr (std::is_same_v<M, PlayerPropertiesChangedMsg>) {
          if (!room_) return;
          PlayerPtr p = room_->GetPlayer(m.actor);
          // Changes for an actor not in the room are dropped without a callback.
          if (!p) return;
          MergeInto(*p->customProperties_, m.props);
          Emit("OnPlayerPropertiesUpdate", [&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(p, m.props); });
        } else if constexpr (std::is_same_v<M, RoomFlagsChangedMsg>) {
          if (!room_) return;
          // Flag changes are applied silently; game code has to read them from the room.
          room_->isOpen_ = m.isOpen;
          room_->isVisible_ = m.isVisible;
          room_->maxPlayers_ = m.maxPlayers;
        } else if constexpr (std::is_same_v<M, PlayerNickChangedMsg>) {
          if (!room_) return;
          if (PlayerPtr p = room_->GetPlayer(m.actor)) p->nickName_ = m.nickName;
        } else if constexpr (std::is_same_v<M, InstantiatedMsg>) {
          if (!room_) return;
          CreateNetworked(m.body, m.owner, m.serverTime, false);
        } else if constexpr (std::is_same_v<M, DestroyedMsg>) {
          NetworkView* view = GetView(m.viewId);
          if (!view) return;
          // The notice goes out while the view is still registered. The id is then dropped at
          // once, since the engine's destroy is deferred and later messages in this pump must not
          // reach the dying object.
          view->NotifyPreDestroy();
          views_.erase(m.viewId);
          view->registered_ = false;
          world_->Destroy(view->gameObject());
        } else if constexpr (std::is_same_v<M, RpcRelayMsg>) {
          NetworkView* view = GetView(m.body.viewId);
          // A call can arrive for a view that was destroyed earlier; it is logged and dropped, not
          // kept for later.
          if (!view) {
            Debug::Log(Prefix() + "RPC '" + m.body.method + "' for unknown view " + std::to_string(m.body.viewId));
            return;
          }
          view->InvokeRpc(m.body.method, m.body.args, InfoFrom(m.sender, m.serverTime, view));
        } else if constexpr (std::is_same_v<M, SerializeRelayMsg>) {
          for (StreamEntry& entry : m.entries) {
            NetworkView* view = GetView(entry.viewId);
            // This client is the source of values for its own views, so incoming ones must not
            // overwrite them. Unknown views are skipped without a log line, unlike calls.
            if (!view || view->IsMine()) continue;
            // One stream is shared by the view's observed components, which read from it in the
            // order ObservedComponents() lists them.
            NetworkStream stream(false, std::move(entry.values));
            NetworkMessageInfo info = InfoFrom(m.sender, m.serverTime, view);
            view->ObservedComponents(observedIn_);
            for (Component* c : observedIn_)
              if (auto* o = dynamic_cast<INetworkObservable*>(c))
                world_->Guard("OnSerializeView", c, [&] { o->OnSerializeView(stream, info); });
            // The entry belongs to the kept inbound message, so the moved-out list has to be
            // returned for its capacity to be reused.
            entry.values = std::move(stream.values());  // its storage serves the next pass
          }
        } else if constexpr (std::is_same_v<M, KickedMsg>) {
          // Just logs the reason. The teardown follows from the transport's Closed event, which
          // leads to Lost().
          Debug::LogWarning(Prefix() + "the server closes the connection: " + m.reason);
        }
      },
      message);
}

}  // namespace platform::room
