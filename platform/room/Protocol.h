#pragma once
// The room protocol: one message set shared by server and clients, over any
// byte stream. A frame is a u32 little-endian body length, then the body:
// u8 protocol version, u8 message type, for client messages a u32 sequence
// number (strictly increasing per connection), then the message's fields in
// declaration order (integers little-endian, reals IEEE, strings and lists
// as a u32 count then the items, values as a type tag then the data).
// Decoding is total: a short, long, mistyped or unknown body is an Error,
// never a crash, and nothing is allocated for counts the body cannot hold.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Result.h"
#include "platform/room/RoomTypes.h"
#include "platform/room/Value.h"

namespace platform::room {

inline constexpr uint8_t kProtocolVersion = 1;
// The largest frame body a client takes from the server; the server keeps
// what it sends (a join with the whole room state included) below it.
inline constexpr size_t kMaxServerFrameBytes = 16 * 1024 * 1024;

// --- client to server ------------------------------------------------------
enum class ClientOp : uint8_t {
  Hello = 1,
  SetNickName,
  JoinLobby,
  LeaveLobby,
  GetRoomList,
  CreateRoom,
  JoinRoom,
  JoinOrCreateRoom,
  JoinRandomRoom,
  LeaveRoom,
  SetRoomProperties,
  SetPlayerProperties,
  SetRoomFlags,
  Instantiate,
  Destroy,
  Rpc,
  Serialize,
  KeepAlive,
};
const char* ClientOpName(ClientOp op);

struct HelloMsg {
  std::string appVersion, nickName, userId;
  template <class IO>
  void Io(IO& io) {
    io(appVersion), io(nickName), io(userId);
  }
};
struct SetNickNameMsg {
  std::string nickName;
  template <class IO>
  void Io(IO& io) {
    io(nickName);
  }
};
struct JoinLobbyMsg {
  TypedLobby lobby;
  template <class IO>
  void Io(IO& io) {
    io(lobby);
  }
};
struct LeaveLobbyMsg {
  template <class IO>
  void Io(IO&) {}
};
struct GetRoomListMsg {
  TypedLobby lobby;
  std::string filter;
  template <class IO>
  void Io(IO& io) {
    io(lobby), io(filter);
  }
};
// Every request that enters a room carries the joiner's own player properties.
struct CreateRoomMsg {
  std::string name;  // empty: the server makes one up
  RoomOptions options;
  TypedLobby lobby;
  PropertyTable playerProps;
  template <class IO>
  void Io(IO& io) {
    io(name), io(options), io(lobby), io(playerProps);
  }
};
struct JoinRoomMsg {
  std::string name;
  PropertyTable playerProps;
  template <class IO>
  void Io(IO& io) {
    io(name), io(playerProps);
  }
};
struct JoinOrCreateRoomMsg {
  std::string name;
  RoomOptions options;
  TypedLobby lobby;
  PropertyTable playerProps;
  template <class IO>
  void Io(IO& io) {
    io(name), io(options), io(lobby), io(playerProps);
  }
};
struct JoinRandomRoomMsg {
  TypedLobby lobby;
  std::string filter;      // SQL lobbies only
  PropertyTable expected;  // lobby-visible properties that must be equal
  int32_t expectedMaxPlayers = 0;
  MatchmakingMode mode = MatchmakingMode::FillRoom;
  bool createIfNone = false;
  std::string name;     // of the room to create
  RoomOptions options;  // of the room to create
  PropertyTable playerProps;
  template <class IO>
  void Io(IO& io) {
    io(lobby), io(filter), io(expected), io(expectedMaxPlayers), io(mode), io(createIfNone), io(name), io(options),
        io(playerProps);
  }
};
struct LeaveRoomMsg {
  bool becomeInactive = false;
  template <class IO>
  void Io(IO& io) {
    io(becomeInactive);
  }
};
struct SetRoomPropertiesMsg {
  PropertyTable props;     // null values remove keys
  PropertyTable expected;  // compare-and-set: each key must hold this value (null: be absent)
  template <class IO>
  void Io(IO& io) {
    io(props), io(expected);
  }
};
struct SetPlayerPropertiesMsg {
  int32_t actor = 0;
  PropertyTable props, expected;
  template <class IO>
  void Io(IO& io) {
    io(actor), io(props), io(expected);
  }
};
struct SetRoomFlagsMsg {
  enum : uint8_t { Open = 1, Visible = 2, MaxPlayers = 4 };
  uint8_t mask = 0;
  bool isOpen = true, isVisible = true;
  int32_t maxPlayers = 0;
  template <class IO>
  void Io(IO& io) {
    io(mask), io(isOpen), io(isVisible), io(maxPlayers);
  }
};
struct InstantiateMsg {
  int32_t viewId = 0;
  std::string path;
  platform::Vector3 position;
  platform::Quaternion rotation;
  uint8_t group = 0;
  std::vector<Value> data;
  bool roomOwned = false;
  template <class IO>
  void Io(IO& io) {
    io(viewId), io(path), io(position), io(rotation), io(group), io(data), io(roomOwned);
  }
};
struct DestroyMsg {
  int32_t viewId = 0;
  template <class IO>
  void Io(IO& io) {
    io(viewId);
  }
};
struct RpcMsg {
  int32_t viewId = 0;
  std::string method;
  std::vector<Value> args;
  template <class IO>
  void Io(IO& io) {
    io(viewId), io(method), io(args);
  }
};
struct StreamEntry {
  int32_t viewId = 0;
  std::vector<Value> values;
  template <class IO>
  void Io(IO& io) {
    io(viewId), io(values);
  }
};
struct SerializeMsg {
  std::vector<StreamEntry> entries;
  template <class IO>
  void Io(IO& io) {
    io(entries);
  }
};
// Sent when the client has had nothing to say for the server's keep-alive
// interval, so that the server's idle time-out only ends silent connections.
struct KeepAliveMsg {
  template <class IO>
  void Io(IO&) {}
};

// Alternatives in ClientOp order (index + 1 == op).
using ClientMessage =
    std::variant<HelloMsg, SetNickNameMsg, JoinLobbyMsg, LeaveLobbyMsg, GetRoomListMsg, CreateRoomMsg, JoinRoomMsg,
                 JoinOrCreateRoomMsg, JoinRandomRoomMsg, LeaveRoomMsg, SetRoomPropertiesMsg, SetPlayerPropertiesMsg,
                 SetRoomFlagsMsg, InstantiateMsg, DestroyMsg, RpcMsg, SerializeMsg, KeepAliveMsg>;

inline ClientOp OpOf(const ClientMessage& m) { return static_cast<ClientOp>(m.index() + 1); }

// --- server to client ------------------------------------------------------
enum class ServerOp : uint8_t {
  Welcome = 1,
  OpFailed,
  AppStats,
  JoinedLobby,
  LeftLobby,
  RoomList,
  JoinedRoom,
  LeftRoom,
  PlayerJoined,
  PlayerLeft,
  MasterChanged,
  RoomPropertiesChanged,
  PlayerPropertiesChanged,
  RoomFlagsChanged,
  PlayerNickChanged,
  Instantiated,
  Destroyed,
  Rpc,
  Serialize,
  Kicked,
};

struct WelcomeMsg {
  double serverTime = 0;
  double keepAliveSeconds = 0;  // how often a quiet client says something; 0: never needed
  std::string userId;           // the client's own, or the one the server gave it
  template <class IO>
  void Io(IO& io) {
    io(serverTime), io(keepAliveSeconds), io(userId);
  }
};
struct OpFailedMsg {
  ClientOp op = ClientOp::Hello;
  int32_t code = 0;
  std::string message;
  template <class IO>
  void Io(IO& io) {
    io(op), io(code), io(message);
  }
};
struct AppStatsMsg {
  int32_t playersOnMaster = 0, playersInRooms = 0, rooms = 0;
  template <class IO>
  void Io(IO& io) {
    io(playersOnMaster), io(playersInRooms), io(rooms);
  }
};
struct JoinedLobbyMsg {
  TypedLobby lobby;
  template <class IO>
  void Io(IO& io) {
    io(lobby);
  }
};
struct LeftLobbyMsg {
  template <class IO>
  void Io(IO&) {}
};
struct RoomListMsg {
  TypedLobby lobby;
  bool requested = false;  // the answer to a room-list request (else a pushed update)
  std::vector<RoomInfo> rooms;
  template <class IO>
  void Io(IO& io) {
    io(lobby), io(requested), io(rooms);
  }
};
struct PlayerInfo {
  int32_t actor = 0;
  std::string nickName, userId;
  PropertyTable props;
  template <class IO>
  void Io(IO& io) {
    io(actor), io(nickName), io(userId), io(props);
  }
};
struct JoinedRoomMsg {
  bool created = false;
  std::string name;
  TypedLobby lobby;
  bool isOpen = true, isVisible = true;
  int32_t maxPlayers = 0;
  bool cleanupCacheOnLeave = true;
  PropertyTable props;
  std::vector<std::string> lobbyKeys;
  int32_t masterActor = 0, localActor = 0;
  std::vector<PlayerInfo> players;
  template <class IO>
  void Io(IO& io) {
    io(created), io(name), io(lobby), io(isOpen), io(isVisible), io(maxPlayers), io(cleanupCacheOnLeave), io(props),
        io(lobbyKeys), io(masterActor), io(localActor), io(players);
  }
};
struct LeftRoomMsg {
  template <class IO>
  void Io(IO&) {}
};
struct PlayerJoinedMsg {
  PlayerInfo player;
  template <class IO>
  void Io(IO& io) {
    io(player);
  }
};
struct PlayerLeftMsg {
  int32_t actor = 0;
  template <class IO>
  void Io(IO& io) {
    io(actor);
  }
};
struct MasterChangedMsg {
  int32_t actor = 0;
  template <class IO>
  void Io(IO& io) {
    io(actor);
  }
};
struct RoomPropertiesChangedMsg {
  int32_t sender = 0;
  PropertyTable props;
  template <class IO>
  void Io(IO& io) {
    io(sender), io(props);
  }
};
struct PlayerPropertiesChangedMsg {
  int32_t sender = 0, actor = 0;
  PropertyTable props;
  template <class IO>
  void Io(IO& io) {
    io(sender), io(actor), io(props);
  }
};
struct RoomFlagsChangedMsg {
  int32_t sender = 0;
  bool isOpen = true, isVisible = true;
  int32_t maxPlayers = 0;
  template <class IO>
  void Io(IO& io) {
    io(sender), io(isOpen), io(isVisible), io(maxPlayers);
  }
};
struct PlayerNickChangedMsg {
  int32_t actor = 0;
  std::string nickName;
  template <class IO>
  void Io(IO& io) {
    io(actor), io(nickName);
  }
};
struct InstantiatedMsg {
  int32_t owner = 0;  // the creator's actor number
  double serverTime = 0;
  InstantiateMsg body;
  template <class IO>
  void Io(IO& io) {
    io(owner), io(serverTime), io(body);
  }
};
struct DestroyedMsg {
  int32_t viewId = 0;
  template <class IO>
  void Io(IO& io) {
    io(viewId);
  }
};
struct RpcRelayMsg {
  int32_t sender = 0;
  double serverTime = 0;
  RpcMsg body;
  template <class IO>
  void Io(IO& io) {
    io(sender), io(serverTime), io(body);
  }
};
struct SerializeRelayMsg {
  int32_t sender = 0;
  double serverTime = 0;
  std::vector<StreamEntry> entries;
  template <class IO>
  void Io(IO& io) {
    io(sender), io(serverTime), io(entries);
  }
};
struct KickedMsg {
  std::string reason;
  template <class IO>
  void Io(IO& io) {
    io(reason);
  }
};

using ServerMessage =
    std::variant<WelcomeMsg, OpFailedMsg, AppStatsMsg, JoinedLobbyMsg, LeftLobbyMsg, RoomListMsg, JoinedRoomMsg,
                 LeftRoomMsg, PlayerJoinedMsg, PlayerLeftMsg, MasterChangedMsg, RoomPropertiesChangedMsg,
                 PlayerPropertiesChangedMsg, RoomFlagsChangedMsg, PlayerNickChangedMsg, InstantiatedMsg, DestroyedMsg,
                 RpcRelayMsg, SerializeRelayMsg, KickedMsg>;

inline ServerOp OpOf(const ServerMessage& m) { return static_cast<ServerOp>(m.index() + 1); }

// --- frames ------------------------------------------------------------------
using Bytes = std::vector<uint8_t>;

// Whole frames, length prefix included.
Bytes EncodeClient(uint32_t seq, const ClientMessage& message);
Bytes EncodeServer(const ServerMessage& message);
// The same into `into`, whose capacity is reused.
void EncodeServer(const ServerMessage& message, Bytes& into);

struct DecodedClient {
  uint32_t seq = 0;
  ClientMessage message;
};
// `body` is a frame without its length prefix.
Result<DecodedClient> DecodeClient(const uint8_t* body, size_t size);
Result<ServerMessage> DecodeServer(const uint8_t* body, size_t size);
// The same into `into`; a relayed call or stream pass that `into` already
// holds is decoded over it, reusing its lists. On failure `into` holds no
// message worth reading.
Result<void> DecodeServer(const uint8_t* body, size_t size, ServerMessage& into);

// A remote call or stream message as the server relays it: checked where it
// lies, as DecodeClient checks it, but not decoded, so that its fields go on
// byte for byte behind the server's own header.
struct RelayScan {
  struct Entry {
    int32_t viewId = 0;
    size_t offset = 0, size = 0;  // the whole entry in the body
  };
  ClientOp op = ClientOp::Rpc;
  uint32_t seq = 0;
  size_t fields = 0;           // where the message's fields start in the body
  int32_t viewId = 0;          // Rpc
  std::vector<Entry> entries;  // Serialize; the capacity is kept from scan to scan
};
// True when `body` is an Rpc or Serialize message that DecodeClient accepts;
// false for anything else, which the caller decodes as usual.
bool ScanRelayed(const uint8_t* body, size_t size, RelayScan& into);
// The whole relay frame (RpcRelayMsg or SerializeRelayMsg) of `fields`, a
// client message's fields as ScanRelayed found them, into `into`.
void EncodeRelay(ServerOp op, int32_t sender, double serverTime, const uint8_t* fields, size_t size, Bytes& into);

// Cuts a byte stream into frame bodies. A frame longer than the limit is
// skipped as it streams by (never buffered) and reported once.
class FrameAssembler {
 public:
  explicit FrameAssembler(size_t maxBody) : maxBody_(maxBody) {}
  void Feed(const uint8_t* data, size_t size, const std::function<void(const uint8_t*, size_t)>& onFrame,
            const std::function<void(uint32_t length)>& onOversized);
  size_t buffered() const { return buffer_.size(); }

 private:
  size_t maxBody_;
  Bytes buffer_;
  uint8_t header_[4] = {};
  size_t headerHave_ = 0;
  uint32_t need_ = 0;  // body bytes still expected for the current frame
  bool inBody_ = false;
  bool skipping_ = false;
};

}  // namespace platform::room
