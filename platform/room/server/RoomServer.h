#pragma once
// The room server: rooms, lobbies, matchmaking, properties, networked
// objects, remote calls and streams, for clients of any transport. It lives
// outside the worlds; every entry point is thread-safe (one lock). A transport
// hands it raw bytes per connection; the server answers through the sink it
// was given at Connect, which must not call back into the server. Input from
// a connection is never trusted: malformed, oversized, out-of-order or
// over-rate messages are dropped and logged, and repeated abuse closes the
// connection. The server stamps every relayed message with the sender's
// actor number and enforces ownership and membership itself. What one
// client can make it hold is bounded: connections, time without a message,
// unread output (the transport's part) and room and player state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/room/Protocol.h"
#include "platform/room/RoomTypes.h"

namespace platform::room {

enum class ServerLogLevel { Info, Warning, Error };

struct RoomServerSettings {
  size_t maxMessageBytes = 64 * 1024;  // body size of one incoming frame
  double maxMessagesPerSecond = 600;   // sustained rate per connection
  double burstMessages = 1200;         // messages allowed in one burst
  int maxStrikes = 16;                 // dropped bad messages before the connection is closed
  size_t maxFilterLength = 2048;
  size_t maxConnections = 1024;             // a connection past it is refused at once
  double helloTimeoutSeconds = 10;          // for a connection's first complete message (0: none)
  double idleTimeoutSeconds = 60;           // silence that ends a connection (0: none)
  size_t maxQueuedBytes = 8 * 1024 * 1024;  // output waiting for a client that does not read
  // Encoded bytes a room holds (its properties, its members' names and
  // properties, its live objects' instantiations) and one member may hold.
  // A join carries the whole room, so room state plus one message stays
  // below the clients' frame limit.
  size_t maxRoomStateBytes = 4 * 1024 * 1024;
  size_t maxPlayerStateBytes = 64 * 1024;
  // Server clock in seconds (network time). Default: a steady clock from
  // construction. Tests pass a clock they advance themselves.
  std::function<double()> clock;
  // Log lines; default: warnings and errors to stderr.
  std::function<void(ServerLogLevel, const std::string&)> log;
};

// What the server holds for a room, for tests and tools.
struct RoomSnapshot {
  std::string name;
  TypedLobby lobby;
  bool isOpen = true, isVisible = true;
  int32_t maxPlayers = 0;
  PropertyTable props;
  std::vector<int32_t> actors;
  std::map<int32_t, PropertyTable> playerProps;
  int32_t masterActor = 0;
  std::vector<int32_t> viewIds;  // creation order
};

struct RoomServerStats {
  uint64_t messagesReceived = 0;  // decoded and accepted for handling
  uint64_t messagesDropped = 0;   // malformed, oversized, out of order, over rate
  uint64_t framesSent = 0;
  uint64_t relayed = 0;            // remote calls and stream messages delivered to a member
  uint64_t connectionsClosed = 0;  // for abuse
};

class RoomServer {
 public:
  using PeerId = uint64_t;
  using Sink = std::function<void(const Bytes& frame)>;
  using CloseFn = std::function<void()>;

  explicit RoomServer(RoomServerSettings settings = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // A new connection. `close` is how the server drops it (for abuse); after
  // calling it the server forgets the peer by itself. Past the connection
  // cap the reason goes to `sink`, `close` is called and the answer is 0.
  PeerId Connect(Sink sink, CloseFn close);
  // Bytes from the connection, in any chunking.
  void Receive(PeerId peer, const uint8_t* data, size_t size);
  // The same for consecutive chunks of `data` of the given sizes, each
  // handled as Receive would handle it, under one taking of the lock and at
  // one time.
  void ReceiveEach(PeerId peer, const uint8_t* data, const std::vector<size_t>& sizes);
  // The connection is gone: the peer leaves its room.
  void Disconnect(PeerId peer);
  // Closes the connections that sent no first message, or nothing at all,
  // within their time-outs. A transport calls it now and then.
  void Sweep();

  double Now() const;
  const RoomServerSettings& settings() const { return settings_; }

  std::optional<RoomSnapshot> FindRoom(const std::string& name) const;
  std::vector<std::string> RoomNames() const;
  size_t PeerCount() const;
  RoomServerStats stats() const;

 private:
  struct Peer;
  struct Room;
  struct View;

  // Under the lock, with the time the bytes arrived; false once the peer is gone.
  bool ReceiveLocked(PeerId id, const uint8_t* data, size_t size, double now);
  void HandleFrame(Peer& peer, const uint8_t* body, size_t size, double now);
  void Strike(Peer& peer, const std::string& why);
  void Handle(Peer& peer, ClientMessage& message);
  // A remote call or stream message as scan_ found it in `body`.
  void Relay(Peer& peer, const uint8_t* body, size_t size, double now);
  void Send(Peer& peer, const ServerMessage& message);
  void SendFrame(Peer& peer, const Bytes& frame);
  void Broadcast(Room& room, const ServerMessage& message, int32_t exceptActor = 0);
  void BroadcastFrame(Room& room, bool relay, int32_t exceptActor);  // broadcast_, as it is
  void Fail(Peer& peer, ClientOp op, int32_t code, const std::string& message);
  void Log(ServerLogLevel level, const std::string& line) const;
  std::string Who(const Peer& peer) const;

  void OnCreate(Peer& peer, ClientOp op, std::string name, const RoomOptions& options, const TypedLobby& lobby,
                const PropertyTable& playerProps);
  void OnJoin(Peer& peer, ClientOp op, Room& room, const PropertyTable& playerProps);
  void OnJoinRandom(Peer& peer, JoinRandomRoomMsg& m);
  void OnGetRoomList(Peer& peer, const GetRoomListMsg& m);
  void EnterRoom(Peer& peer, Room& room, bool created, const PropertyTable& playerProps);
  void LeaveRoom(Peer& peer);
  Room* RoomOf(const Peer& peer);
  bool CheckExpected(const PropertyTable& current, const PropertyTable& expected) const;
  static void Merge(PropertyTable& into, const PropertyTable& changes);
  PropertyTable LobbyProps(const Room& room) const;
  RoomInfo InfoOf(const Room& room) const;
  std::string OptionsProblem(const RoomOptions& options) const;
  // Why a member's entry may not grow from `oldBytes` to `newBytes` (empty: it may).
  std::string StateProblem(const Room& room, size_t oldBytes, size_t newBytes) const;
  std::string JoinProblem(const Peer& peer, const Room& room, const PropertyTable& playerProps) const;
  void MarkListed(const Room& room);
  void AfterMessage();  // pushes lobby lists and app stats that changed
  void RemovePeer(PeerId id);

  RoomServerSettings settings_;
  mutable std::mutex mutex_;
  std::map<PeerId, std::unique_ptr<Peer>> peers_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;
  std::vector<TypedLobby> dirtyLobbies_;
  PeerId nextPeer_ = 1;
  uint64_t nextRoomSeq_ = 1;
  uint64_t nextViewSeq_ = 1;
  uint64_t generatedNames_ = 0;
  std::mt19937_64 userIds_{std::random_device{}()};  // for clients that bring no user id
  AppStatsMsg lastStats_{-1, -1, -1};
  RoomServerStats stats_;
  Bytes broadcast_;          // the frame being broadcast
  RelayScan scan_;           // of the message being relayed
  Bytes relayFields_;        // a stream's fields without the entries it may not send
  bool onlyRelays_ = false;  // the current Receive has handled nothing but relays
  double startSteady_ = 0;
  bool steadyClock_ = false;  // no clock was given
};

}  // namespace platform::room
