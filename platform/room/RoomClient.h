#pragma once
// The room-service client of one world (its Slot): connection, lobbies,
// matchmaking, the current room with players and cached properties,
// networked objects, remote calls, streams, network time and offline mode.
// Everything it reports (callbacks, state changes, remote calls, stream
// values, remote objects) reaches the game on the world's main thread in the
// world's FrameStart pump, in the order the server sent it. Requests answer
// at once whether they could be sent; their outcome arrives as callbacks.
// Wiring: the owner of the world sets a connector (which server) and an
// instantiate function (how a template path becomes an object).
// Callback targets and state listeners may name an owner (an engine object or
// a Lifetime); a target that is itself an engine object is its own owner.
// They are skipped, and forgotten, once the owner is gone.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/OwnerBound.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/room/NetworkView.h"
#include "platform/room/Player.h"
#include "platform/room/Protocol.h"
#include "platform/room/Room.h"
#include "platform/room/RoomCallbacks.h"
#include "platform/room/RoomTransport.h"
#include "platform/room/RoomTypes.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace platform::room {

// The project's connection settings.
struct AppSettings {
  std::string appVersion = "1.0";  // clients of different versions never meet
};

// Creates the local object of a network instantiation; null when it cannot.
using InstantiateFunction =
    std::function<GameObject*(const std::string& path, const Vector3& position, const Quaternion& rotation)>;

struct JoinRandomParams {
  PropertyTable expectedCustomRoomProperties;  // lobby-visible properties that must be equal
  int expectedMaxPlayers = 0;                  // 0: any
  MatchmakingMode matchingType = MatchmakingMode::FillRoom;
  TypedLobby typedLobby;
  std::string sqlLobbyFilter;  // SQL lobbies only
};

class RoomClient {
 public:
  // The world's client, hooked into its frame loop on first use.
  static RoomClient& Of(World& world);
  // The client of the current world.
  static RoomClient& Current();

  RoomClient();
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  // --- wiring --------------------------------------------------------------
  void SetConnector(RoomConnector connector) { connector_ = std::move(connector); }
  void SetInstantiateFunction(InstantiateFunction fn) { instantiate_ = std::move(fn); }
  void SetAppSettings(AppSettings settings) { settings_ = std::move(settings); }
  const AppSettings& appSettings() const { return settings_; }

  // --- connection ----------------------------------------------------------
  // Connects with the app settings; ends offline mode first. False when a
  // connection exists or is under way, or when no connector is set.
  bool ConnectUsingSettings();
  bool ConnectUsingSettings(const AppSettings& settings);
  // Disconnecting at once, Disconnected (with OnLeftRoom when in a room, then
  // OnDisconnected) at the next pump.
  void Disconnect();
  bool IsConnected() const;
  bool IsConnectedAndReady() const;
  ClientState NetworkClientState() const { return state_; }
  DisconnectCause disconnectCause() const { return cause_; }
  // Offline: one-player rooms without a server, with the same callbacks.
  // Refused (false) while connected. Offline never counts as connected.
  bool OfflineMode() const { return offline_; }
  bool SetOfflineMode(bool offline);
  // Seconds the connection survives without frames (the app in the
  // background) before the disconnect time-out starts counting.
  double KeepAliveInBackground() const { return keepAliveInBackground_; }
  void SetKeepAliveInBackground(double seconds) { keepAliveInBackground_ = seconds; }
  double DisconnectTimeout() const { return disconnectTimeout_; }
  void SetDisconnectTimeout(double seconds) { disconnectTimeout_ = seconds; }
  // Stream passes per second.
  int SerializationRate() const { return serializationRate_; }
  void SetSerializationRate(int perSecond) { serializationRate_ = perSecond > 0 ? perSecond : 1; }

  using StateListener = OwnerBound<void(ClientState previous, ClientState current)>;
  uint64_t AddStateChangedListener(StateListener listener);
  // Owned: AddStateChangedListener(this, &T::OnClientState).
  template <OwnerLike O, class F>
  uint64_t AddStateChangedListener(O&& owner, F&& listener) {
    return AddStateChangedListener(StateListener(owner, std::forward<F>(listener)));
  }
  void RemoveStateChangedListener(uint64_t id);

  // Adding a target twice keeps one entry. `owner` defaults to the target
  // itself when that is an engine object; otherwise the target is ownerless
  // and stays until removed.
  void AddCallbackTarget(RoomCallbacks* target, Owner owner = {});
  void RemoveCallbackTarget(RoomCallbacks* target);

  // --- local player ----------------------------------------------------------
  const std::string& NickName() const { return local_->nickName_; }
  void SetNickName(const std::string& name);
  const std::string& UserId() const { return local_->userId_; }
  void SetUserId(const std::string& id);  // sent with the next connect
  const PlayerPtr& LocalPlayer() const { return local_; }

  // --- lobbies ---------------------------------------------------------------
  bool InLobby() const { return inLobby_; }
  const TypedLobby& CurrentLobby() const { return lobby_; }
  bool JoinLobby(const TypedLobby& lobby = {});
  bool LeaveLobby();
  // The rooms of an SQL lobby that match the filter, as OnRoomListUpdate.
  bool GetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter);
  int CountOfPlayersOnMaster() const { return stats_.playersOnMaster; }
  int CountOfPlayersInRooms() const { return stats_.playersInRooms; }
  int CountOfPlayers() const { return stats_.playersOnMaster + stats_.playersInRooms; }
  int CountOfRooms() const { return stats_.rooms; }

  // --- rooms -------------------------------------------------------------------
  bool CreateRoom(const std::string& name, const RoomOptions& options = {}, const TypedLobby& lobby = {});
  bool JoinRoom(const std::string& name);
  bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {}, const TypedLobby& lobby = {});
  bool JoinRandomRoom(const JoinRandomParams& params = {});
  bool JoinRandomOrCreateRoom(const JoinRandomParams& params = {}, const std::string& roomName = {},
                              const RoomOptions& options = {});
  // Leaves the current room. Rooms keep no inactive players, so
  // `becomeInactive` leaves for good as well.
  bool LeaveRoom(bool becomeInactive = true);
  bool InRoom() const;
  Room* CurrentRoom() { return room_.get(); }
  bool IsMasterClient() const;
  PlayerPtr MasterClient() const;
  std::vector<PlayerPtr> PlayerList() const;
  std::vector<PlayerPtr> PlayerListOthers() const;

  // --- networked objects -------------------------------------------------------
  // The template at `path` on every member, owned by this client; null when not
  // in a room or when the local object cannot be made.
  GameObject* Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                          uint8_t group = 0, std::vector<Value> data = {});
  // The same, owned by the room (master client only); follows the master.
  GameObject* InstantiateRoomObject(const std::string& path, const Vector3& position, const Quaternion& rotation,
                                    uint8_t group = 0, std::vector<Value> data = {});
  // Destroys a networked object on every member: pre-destroy notice, then the
  // engine's deferred destroy. Only for views that are mine.
  bool Destroy(NetworkView* view);
  bool Destroy(GameObject* object);
  NetworkView* GetView(int viewId) const;

  // --- time ------------------------------------------------------------------
  // Network time: the server's clock in seconds, synchronised at connect and
  // carried on by this world's real-time clock; the local real time when offline.
  double Time() const;
  int32_t ServerTimestamp() const;

  // --- frame work --------------------------------------------------------------
  // Delivers what arrived (FrameStart hook); safe to call by hand between frames.
  void Service();
  // Sends what is queued now (EndOfFrame hook, after the stream pass).
  void Flush();

  // Used by Room, Player and NetworkView.
  bool SendRoomProperties(const PropertyTable& props, const PropertyTable& expected);
  bool SendPlayerProperties(Player& player, const PropertyTable& props, const PropertyTable& expected);
  bool SendRoomFlags(uint8_t mask);
  bool SendRpc(NetworkView& view, const std::string& method, std::vector<Value> args);
  void ForgetView(NetworkView* view);

 private:
  struct Target {
    RoomCallbacks* callbacks;  // used only while the owner lives
    Owner owner;
  };

  void Attach(World& world);
  bool Send(const ClientMessage& message);
  bool CanMatchmake(const char* what) const;
  void SetState(ClientState state);
  void Defer(std::function<void()> work);
  void Emit(const char* hook, const std::function<void(RoomCallbacks&)>& call);
  void ForgetDeadListeners();
  void HandleEvent(const InboxBatch& batch, const InboxBatch::Entry& event);
  void Handle(ServerMessage& message);
  void Lost(DisconnectCause cause);
  void EnterOfflineRoom(const std::string& name, const RoomOptions& options);
  void LeaveRoomLocally();
  PlayerPtr MakePlayer(const PlayerInfo& info);
  void SetMaster(int actor);
  GameObject* CreateNetworked(const InstantiateMsg& m, int creator, double serverTime, bool local);
  int NextViewId(bool roomOwned);
  void StreamPass();
  NetworkMessageInfo InfoFrom(int actor, double serverTime, NetworkView* view) const;
  std::string Prefix() const;

  World* world_ = nullptr;
  std::shared_ptr<ClientLink> link_ = std::make_shared<ClientLink>();
  RoomConnector connector_;
  InstantiateFunction instantiate_;
  AppSettings settings_;
  std::unique_ptr<RoomTransport> transport_;
  std::shared_ptr<TransportInbox> inbox_;
  InboxBatch received_;  // the last pump's, kept for its buffers
  uint32_t seq_ = 0;
  // The server's keep-alive interval (0: none), on the wall clock: the
  // server's idle time-out runs on its own clock, not this world's.
  double keepAliveSeconds_ = 0;
  double lastSentSteady_ = 0;

  ClientState state_ = ClientState::PeerCreated;
  DisconnectCause cause_ = DisconnectCause::None;
  bool offline_ = false;
  bool inLobby_ = false;
  TypedLobby lobby_;
  AppStatsMsg stats_;
  double keepAliveInBackground_ = 60;
  double disconnectTimeout_ = 10;
  int serializationRate_ = 10;
  double lastServiceRealtime_ = -1;
  double lastStreamTime_ = -1e9;
  // Kept from pass to pass (several a second), so that streaming reuses
  // their lists instead of allocating new ones.
  ClientMessage streamMessage_{SerializeMsg{}};
  // The same for what arrives: relayed calls, stream passes and the rest are
  // each decoded into their own kept message, unless a handler of one is
  // still running (then into a message of their own).
  ServerMessage inbound_[3];
  bool inboundBusy_ = false;
  std::vector<Component*> observedOut_, observedIn_;

  bool synced_ = false;
  double syncServerTime_ = 0, syncLocalTime_ = 0;

  PlayerPtr local_;
  std::unique_ptr<Room> room_;
  std::map<int, Ref<NetworkView>> views_;
  int nextViewSlot_ = 1;
  int nextRoomViewSlot_ = 1;

  std::vector<Target> targets_;
  std::map<uint64_t, StateListener> stateListeners_;
  uint64_t lastListenerId_ = 0;
  std::deque<std::function<void()>> deferred_;
};

}  // namespace platform::room
