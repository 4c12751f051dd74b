#include "platform/room/RoomClient.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::room {
namespace {

constexpr int kViewsPerActor = 1000;

void MergeInto(PropertyTable& into, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNull()) into.erase(key);
    else into[key] = value;
  }
}

}  // namespace

RoomClient& RoomClient::Of(World& world) {
  RoomClient& client = world.Slot<RoomClient>();
  if (!client.world_) client.Attach(world);
  return client;
}

RoomClient& RoomClient::Current() { return Of(World::Current()); }

RoomClient::RoomClient() {
  link_->client = this;
  local_ = std::make_shared<Player>();
  local_->isLocal_ = true;
  local_->link_ = link_;
}

RoomClient::~RoomClient() {
  link_->client = nullptr;
  if (transport_) transport_->Close();
}

void RoomClient::Attach(World& world) {
  world_ = &world;
  // Pump first, so that everything else in the frame sees what arrived.
  world.AddFrameHook(FramePhase::FrameStart, [this] { Service(); }, -1000);
  world.AddFrameHook(FramePhase::EndOfFrame, [this] {
    StreamPass();
    Flush();
  }, 1000);
}

std::string RoomClient::Prefix() const { return "[Room] "; }

// --- plumbing ------------------------------------------------------------------

bool RoomClient::Send(const ClientMessage& message) {
  if (!transport_) return false;
  transport_->Send(EncodeClient(++seq_, message));
  return true;
}

void RoomClient::Flush() {
  if (transport_) transport_->Flush();
}

void RoomClient::Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }

void RoomClient::SetState(ClientState state) {
  ClientState previous = state_;
  if (previous == state) return;
  state_ = state;
  // Listeners hear of it in the pump, like every other report.
  Defer([this, previous, state] {
    auto listeners = stateListeners_;
    for (auto& [id, listener] : listeners) {
      if (!stateListeners_.count(id) || !listener) continue;
      world_->Guard("StateChanged", listener.owner().object(), [&] { listener(previous, state); });
    }
    ForgetDeadListeners();
  });
}

uint64_t RoomClient::AddStateChangedListener(StateListener listener) {
  ForgetDeadListeners();
  stateListeners_.emplace(++lastListenerId_, std::move(listener));
  return lastListenerId_;
}

void RoomClient::RemoveStateChangedListener(uint64_t id) { stateListeners_.erase(id); }

// A dead target's address may come back as a new target's: it must not be
// taken for that one, so dead entries go before any lookup by address.
void RoomClient::ForgetDeadListeners() {
  std::erase_if(targets_, [](const Target& t) { return !t.owner.alive(); });
  std::erase_if(stateListeners_, [](const auto& entry) { return !entry.second.owner().alive(); });
}

void RoomClient::AddCallbackTarget(RoomCallbacks* target, Owner owner) {
  if (!target) return;
  ForgetDeadListeners();
  for (auto& t : targets_)
    if (t.callbacks == target) return;
  if (!owner.owned()) owner = Owner(dynamic_cast<const Object*>(target));
  if (!owner.alive()) return;
  targets_.push_back(Target{target, std::move(owner)});
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks* target) {
  ForgetDeadListeners();
  std::erase_if(targets_, [&](const Target& t) { return t.callbacks == target; });
}

void RoomClient::Emit(const char* hook, const std::function<void(RoomCallbacks&)>& call) {
  auto targets = targets_;
  for (auto& t : targets) {
    if (!t.owner.alive()) continue;
    // Removed meanwhile (or removed and added again: then it is called once, here).
    bool still = std::any_of(targets_.begin(), targets_.end(), [&](const Target& x) { return x.callbacks == t.callbacks; });
    if (!still) continue;
    world_->Guard(hook, t.owner.object(), [&] { call(*t.callbacks); });
  }
}

void RoomClient::Service() {
  if (!world_) return;
  World::Scope scope(*world_);
  double now = world_->time().realtime;
  if (transport_ && lastServiceRealtime_ >= 0 &&
      now - lastServiceRealtime_ > std::max(0.0, keepAliveInBackground_) + disconnectTimeout_) {
    Debug::LogWarning(Prefix() + "connection timed out after " + std::to_string(now - lastServiceRealtime_) +
                      " s without service");
    Lost(DisconnectCause::ClientTimeout);
  }
  lastServiceRealtime_ = now;

  std::deque<std::function<void()>> work;
  work.swap(deferred_);
  for (auto& w : work) w();

  if (transport_) transport_->Flush();
  if (inbox_) {
    auto events = inbox_->Drain();
    for (auto& e : events) {
      HandleEvent(e);
      if (!inbox_) break;  // the connection ended; the rest is stale
    }
  }
  // Reports queued while handling (state changes) go out in this same pump;
  // whatever those queue waits for the next one.
  work.clear();
  work.swap(deferred_);
  for (auto& w : work) w();
}

void RoomClient::HandleEvent(TransportEvent& event) {
  switch (event.kind) {
    case TransportEvent::Kind::Opened: return;
    case TransportEvent::Kind::Failed:
      Debug::LogWarning(Prefix() + "could not connect: " + event.reason);
      Lost(DisconnectCause::ExceptionOnConnect);
      return;
    case TransportEvent::Kind::Closed:
      Lost(event.byServer ? DisconnectCause::DisconnectByServerLogic : DisconnectCause::ServerTimeout);
      return;
    case TransportEvent::Kind::Frame: {
      auto message = DecodeServer(event.body.data(), event.body.size());
      if (!message) {
        Debug::LogError(Prefix() + "dropped a bad message from the server: " + message.message());
        return;
      }
      Handle(*message);
      return;
    }
  }
}

void RoomClient::Lost(DisconnectCause cause) {
  if (transport_) transport_->Close();
  transport_.reset();
  inbox_.reset();
  if (state_ == ClientState::Disconnected || state_ == ClientState::PeerCreated) return;
  cause_ = cause;
  bool wasInRoom = room_ != nullptr;
  LeaveRoomLocally();
  inLobby_ = false;
  synced_ = false;
  stats_ = {};
  SetState(ClientState::Disconnected);
  if (wasInRoom) Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); });
  Emit("OnDisconnected", [cause](RoomCallbacks& c) { c.OnDisconnected(cause); });
}

// --- connection ------------------------------------------------------------------

bool RoomClient::ConnectUsingSettings() { return ConnectUsingSettings(settings_); }

bool RoomClient::ConnectUsingSettings(const AppSettings& settings) {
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
  settings_ = settings;
  transport_ = std::move(transport);
  inbox_ = std::make_shared<TransportInbox>();
  cause_ = DisconnectCause::None;
  seq_ = 0;
  SetState(ClientState::ConnectingToMasterServer);
  transport_->Open(inbox_);
  Send(HelloMsg{settings_.appVersion, local_->nickName_, local_->userId_});
  lastServiceRealtime_ = world_ ? world_->time().realtime : 0;
  return true;
}

void RoomClient::Disconnect() {
  if (!transport_) return;
  transport_->Close();
  transport_.reset();
  inbox_.reset();
  SetState(ClientState::Disconnecting);
  Defer([this] {
    // Lost() skips clients that are already Disconnected; this one is Disconnecting.
    Lost(DisconnectCause::DisconnectByClientLogic);
  });
}

bool RoomClient::IsConnected() const {
  if (offline_) return false;
  return state_ != ClientState::PeerCreated && state_ != ClientState::ConnectingToMasterServer &&
         state_ != ClientState::Disconnected;
}

bool RoomClient::IsConnectedAndReady() const {
  if (offline_) return false;
  return state_ == ClientState::ConnectedToMasterServer || state_ == ClientState::JoinedLobby ||
         state_ == ClientState::Joined;
}

bool RoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return true;
  if (offline) {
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
  if (hadRoom) Defer([this] { Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); }); });
  return true;
}

// --- local player ------------------------------------------------------------

void RoomClient::SetNickName(const std::string& name) {
  if (local_->nickName_ == name) return;
  local_->nickName_ = name;
  if (synced_) Send(SetNickNameMsg{name});
}

void RoomClient::SetUserId(const std::string& id) { local_->userId_ = id; }

// --- lobbies -------------------------------------------------------------------

bool RoomClient::CanMatchmake(const char* what) const {
  if (IsConnectedAndReady() && !room_ && state_ != ClientState::Joining) return true;
  Debug::LogWarning(Prefix() + what + " refused: client is " + ClientStateName(state_) +
                    (offline_ ? " (offline)" : "") + (room_ ? " in a room" : ""));
  return false;
}

bool RoomClient::JoinLobby(const TypedLobby& lobby) {
  if (!CanMatchmake("JoinLobby")) return false;
  Send(JoinLobbyMsg{lobby});
  SetState(ClientState::JoiningLobby);
  return true;
}

bool RoomClient::LeaveLobby() {
  if (!inLobby_ || !transport_) return false;
  return Send(LeaveLobbyMsg{});
}

bool RoomClient::GetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter) {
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

// --- rooms -----------------------------------------------------------------------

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
  return room_ && (room_->offline_ || (state_ == ClientState::Joined && room_->masterClientId_ == local_->actorNumber_));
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

// --- properties ------------------------------------------------------------------

bool RoomClient::SendRoomProperties(const PropertyTable& props, const PropertyTable& expected) {
  if (!room_ || props.empty()) return false;
  if (room_->offline_) {
    MergeInto(room_->customProperties_, props);
    Defer([this, props] { Emit("OnRoomPropertiesUpdate", [&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(props); }); });
    return true;
  }
  if (!InRoom()) return false;
  if (expected.empty()) MergeInto(room_->customProperties_, props);  // checked writes wait for the server
  return Send(SetRoomPropertiesMsg{props, expected});
}

bool RoomClient::SendPlayerProperties(Player& player, const PropertyTable& props, const PropertyTable& expected) {
  if (props.empty()) return false;
  if (!room_) {
    if (!player.isLocal_) return false;
    MergeInto(*player.customProperties_, props);  // goes with the next join
    return true;
  }
  PlayerPtr target = player.isLocal_ ? local_ : room_->GetPlayer(player.actorNumber_);
  if (!target || target.get() != &player) return false;
  if (room_->offline_) {
    MergeInto(*player.customProperties_, props);
    Defer([this, target, props] {
      Emit("OnPlayerPropertiesUpdate", [&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(target, props); });
    });
    return true;
  }
  if (!InRoom()) return false;
  if (expected.empty()) MergeInto(*player.customProperties_, props);
  return Send(SetPlayerPropertiesMsg{player.actorNumber_, props, expected});
}

bool RoomClient::SendRoomFlags(uint8_t mask) {
  if (!room_) return false;
  if (room_->offline_) return true;
  if (!InRoom()) return false;
  return Send(SetRoomFlagsMsg{mask, room_->isOpen_, room_->isVisible_, room_->maxPlayers_});
}

// --- networked objects -------------------------------------------------------------

int RoomClient::NextViewId(bool roomOwned) {
  int base = roomOwned ? 0 : local_->actorNumber_ * kViewsPerActor;
  int& next = roomOwned ? nextRoomViewSlot_ : nextViewSlot_;
  for (int i = 0; i < kViewsPerActor - 1; ++i) {
    int slot = (next - 1 + i) % (kViewsPerActor - 1) + 1;
    int id = base + slot;
    auto it = views_.find(id);
    if (it == views_.end() || !it->second) {
      next = slot + 1;
      return id;
    }
  }
  return 0;
}

GameObject* RoomClient::Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                                    uint8_t group, std::vector<Value> data) {
  if (!InRoom()) {
    Debug::LogError(Prefix() + "Instantiate of '" + path + "' refused: not in a room");
    return nullptr;
  }
  int id = NextViewId(false);
  if (id == 0) {
    Debug::LogError(Prefix() + "Instantiate of '" + path + "' refused: no free view id");
    return nullptr;
  }
  return CreateNetworked(InstantiateMsg{id, path, position, rotation, group, std::move(data), false},
                         local_->actorNumber_, Time(), true);
}

GameObject* RoomClient::InstantiateRoomObject(const std::string& path, const Vector3& position,
                                              const Quaternion& rotation, uint8_t group, std::vector<Value> data) {
  if (!InRoom() || !IsMasterClient()) {
    Debug::LogError(Prefix() + "InstantiateRoomObject of '" + path + "' refused: only the master client in a room");
    return nullptr;
  }
  int id = NextViewId(true);
  if (id == 0) {
    Debug::LogError(Prefix() + "InstantiateRoomObject of '" + path + "' refused: no free view id");
    return nullptr;
  }
  return CreateNetworked(InstantiateMsg{id, path, position, rotation, group, std::move(data), true},
                         local_->actorNumber_, Time(), true);
}

GameObject* RoomClient::CreateNetworked(const InstantiateMsg& m, int creator, double serverTime, bool local) {
  if (!instantiate_) {
    Debug::LogError(Prefix() + "no instantiate function set: '" + m.path + "' not created");
    return nullptr;
  }
  if (auto it = views_.find(m.viewId); it != views_.end() && it->second) {
    Debug::LogWarning(Prefix() + "view " + std::to_string(m.viewId) + " exists already: '" + m.path + "' not created");
    return nullptr;
  }
  GameObject* object = nullptr;
  world_->Guard("Instantiate", nullptr, [&] { object = instantiate_(m.path, m.position, m.rotation); });
  if (IsNull(object)) {
    Debug::LogError(Prefix() + "could not create '" + m.path + "' for view " + std::to_string(m.viewId));
    return nullptr;
  }
  NetworkView* view = object->GetComponent<NetworkView>();
  if (!view) view = object->AddComponent<NetworkView>();
  view->viewId_ = m.viewId;
  view->ownerActorNr_ = m.roomOwned ? 0 : creator;
  view->roomView_ = m.roomOwned;
  view->path_ = m.path;
  view->group_ = m.group;
  view->data_ = m.data;
  view->link_ = link_;
  view->registered_ = true;
  view->CollectObservables();
  views_[m.viewId] = Ref<NetworkView>(view);
  // Sent before the creation callbacks, which may already call methods on it.
  if (local && !room_->offline_) Send(m);
  NetworkMessageInfo info = InfoFrom(creator, serverTime, view);
  for (Component* c : object->GetComponents<Component>())
    if (auto* cb = dynamic_cast<INetworkInstantiateCallback*>(c))
      world_->Guard("OnNetworkInstantiate", c, [&] { cb->OnNetworkInstantiate(info); });
  return object;
}

bool RoomClient::Destroy(NetworkView* view) {
  if (IsNull(view) || !view->registered_ || GetView(view->viewId_) != view) return false;
  if (!view->IsMine()) {
    Debug::LogError(Prefix() + "Destroy of view " + std::to_string(view->viewId_) + " refused: not mine");
    return false;
  }
  view->NotifyPreDestroy();
  views_.erase(view->viewId_);
  view->registered_ = false;
  if (room_ && !room_->offline_) Send(DestroyMsg{view->viewId_});
  world_->Destroy(view->gameObject());
  return true;
}

bool RoomClient::Destroy(GameObject* object) {
  if (IsNull(object)) return false;
  return Destroy(object->GetComponent<NetworkView>());
}

NetworkView* RoomClient::GetView(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.get();
}

void RoomClient::ForgetView(NetworkView* view) {
  auto it = views_.find(view->viewId_);
  if (it != views_.end() && (!it->second || it->second == view)) views_.erase(it);
}

bool RoomClient::SendRpc(NetworkView& view, const std::string& method, std::vector<Value> args) {
  if (!InRoom()) {
    Debug::LogError(Prefix() + "RPC '" + method + "' refused: not in a room");
    return false;
  }
  if (GetView(view.viewId_) != &view) {
    Debug::LogError(Prefix() + "RPC '" + method + "' refused: view " + std::to_string(view.viewId_) +
                    " is not networked here");
    return false;
  }
  // Sent first, so that calls a handler makes follow this one everywhere.
  if (!room_->offline_) Send(RpcMsg{view.viewId_, method, args});
  view.InvokeRpc(method, args, InfoFrom(local_->actorNumber_, Time(), &view));
  return true;
}

void RoomClient::StreamPass() {
  if (!world_ || !room_ || room_->offline_ || !InRoom()) return;
  double now = world_->time().unscaledTime;
  if (now - lastStreamTime_ < 1.0 / serializationRate_ - 1e-9) return;
  lastStreamTime_ = now;
  World::Scope scope(*world_);
  SerializeMsg message;
  for (auto& [id, ref] : views_) {
    NetworkView* view = ref.get();
    if (!view || !view->IsMine()) continue;
    auto observed = view->observedComponents();
    if (observed.empty()) continue;
    NetworkStream stream(true);
    NetworkMessageInfo info = InfoFrom(local_->actorNumber_, Time(), view);
    for (Component* c : observed)
      if (auto* o = dynamic_cast<INetworkObservable*>(c))
        world_->Guard("OnSerializeView", c, [&] { o->OnSerializeView(stream, info); });
    if (stream.Count() > 0) message.entries.push_back(StreamEntry{id, std::move(stream.values())});
  }
  if (!message.entries.empty()) Send(message);
}

NetworkMessageInfo RoomClient::InfoFrom(int actor, double serverTime, NetworkView* view) const {
  NetworkMessageInfo info;
  info.Sender = actor == local_->actorNumber_ ? local_ : (room_ ? room_->GetPlayer(actor) : nullptr);
  info.SentServerTime = serverTime;
  info.view = view;
  return info;
}

// --- time ----------------------------------------------------------------------

double RoomClient::Time() const {
  double local = world_ ? world_->time().realtime : 0;
  return synced_ ? syncServerTime_ + (local - syncLocalTime_) : local;
}

int32_t RoomClient::ServerTimestamp() const {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(Time() * 1000.0)));
}

// --- what the server says ----------------------------------------------------------

void RoomClient::Handle(ServerMessage& message) {
  std::visit(
      [&](auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, WelcomeMsg>) {
          synced_ = true;
          syncServerTime_ = m.serverTime;
          syncLocalTime_ = world_->time().realtime;
          SetState(ClientState::ConnectedToMasterServer);
          Emit("OnConnected", [](RoomCallbacks& c) { c.OnConnected(); });
          Emit("OnConnectedToMaster", [](RoomCallbacks& c) { c.OnConnectedToMaster(); });
        } else if constexpr (std::is_same_v<M, OpFailedMsg>) {
          const std::string& text = m.message;
          int32_t code = m.code;
          auto back = [&] {
            if (state_ == ClientState::Joining || state_ == ClientState::JoiningLobby)
              SetState(inLobby_ ? ClientState::JoinedLobby : ClientState::ConnectedToMasterServer);
          };
          switch (m.op) {
            case ClientOp::CreateRoom:
              back();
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
          stats_ = m;
        } else if constexpr (std::is_same_v<M, JoinedLobbyMsg>) {
          inLobby_ = true;
          lobby_ = m.lobby;
          SetState(ClientState::JoinedLobby);
          Emit("OnJoinedLobby", [](RoomCallbacks& c) { c.OnJoinedLobby(); });
        } else if constexpr (std::is_same_v<M, LeftLobbyMsg>) {
          inLobby_ = false;
          lobby_ = {};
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
          for (const PlayerInfo& info : m.players)
            room_->players_[info.actor] = info.actor == m.localActor ? local_ : MakePlayer(info);
          SetMaster(m.masterActor);
          inLobby_ = false;
          lobby_ = {};
          SetState(ClientState::Joined);
          if (m.created) Emit("OnCreatedRoom", [](RoomCallbacks& c) { c.OnCreatedRoom(); });
          Emit("OnJoinedRoom", [](RoomCallbacks& c) { c.OnJoinedRoom(); });
        } else if constexpr (std::is_same_v<M, LeftRoomMsg>) {
          LeaveRoomLocally();
          SetState(ClientState::ConnectedToMasterServer);
          Emit("OnLeftRoom", [](RoomCallbacks& c) { c.OnLeftRoom(); });
        } else if constexpr (std::is_same_v<M, PlayerJoinedMsg>) {
          if (!room_ || room_->players_.count(m.player.actor)) return;
          PlayerPtr p = MakePlayer(m.player);
          room_->players_[p->actorNumber_] = p;
          Emit("OnPlayerEnteredRoom", [&](RoomCallbacks& c) { c.OnPlayerEnteredRoom(p); });
        } else if constexpr (std::is_same_v<M, PlayerLeftMsg>) {
          if (!room_) return;
          auto it = room_->players_.find(m.actor);
          if (it == room_->players_.end() || it->second == local_) return;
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
          MergeInto(room_->customProperties_, m.props);
          Emit("OnRoomPropertiesUpdate", [&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(m.props); });
        } else if constexpr (std::is_same_v<M, PlayerPropertiesChangedMsg>) {
          if (!room_) return;
          PlayerPtr p = room_->GetPlayer(m.actor);
          if (!p) return;
          MergeInto(*p->customProperties_, m.props);
          Emit("OnPlayerPropertiesUpdate", [&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(p, m.props); });
        } else if constexpr (std::is_same_v<M, RoomFlagsChangedMsg>) {
          if (!room_) return;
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
          view->NotifyPreDestroy();
          views_.erase(m.viewId);
          view->registered_ = false;
          world_->Destroy(view->gameObject());
        } else if constexpr (std::is_same_v<M, RpcRelayMsg>) {
          NetworkView* view = GetView(m.body.viewId);
          if (!view) {
            Debug::Log(Prefix() + "RPC '" + m.body.method + "' for unknown view " + std::to_string(m.body.viewId));
            return;
          }
          view->InvokeRpc(m.body.method, m.body.args, InfoFrom(m.sender, m.serverTime, view));
        } else if constexpr (std::is_same_v<M, SerializeRelayMsg>) {
          for (StreamEntry& entry : m.entries) {
            NetworkView* view = GetView(entry.viewId);
            if (!view || view->IsMine()) continue;
            NetworkStream stream(false, std::move(entry.values));
            NetworkMessageInfo info = InfoFrom(m.sender, m.serverTime, view);
            for (Component* c : view->observedComponents())
              if (auto* o = dynamic_cast<INetworkObservable*>(c))
                world_->Guard("OnSerializeView", c, [&] { o->OnSerializeView(stream, info); });
          }
        } else if constexpr (std::is_same_v<M, KickedMsg>) {
          Debug::LogWarning(Prefix() + "the server closes the connection: " + m.reason);
        }
      },
      message);
}

}  // namespace platform::room
