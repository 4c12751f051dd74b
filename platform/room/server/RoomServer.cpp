/*
 * Runs the rooms, lobbies and connections of a multiplayer server in memory. Bytes from a
 * connection pass through its frame assembler to HandleFrame, which checks rate, order and hello;
 * remote calls and streams then go to Relay nearly untouched, and the rest is decoded for Handle,
 * which changes rooms and answers the sender. AfterMessage pushes lobby lists and counts once the
 * bytes are handled. The connection and room maps and the scan and broadcast buffers are shared,
 * so the entry points lock mutex_ and the helpers expect it held. Room and player sizes are
 * tracked in encoded bytes, and a change that would outgrow its limit is refused before anything
 * is altered.
 */
#include "platform/room/server/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/room/server/LobbyFilter.h"

namespace platform::room {
namespace {

// Steady time cannot jump when the system clock is set, so timeouts and token refills do not see
// time run backwards.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr int32_t kMaxActor = 2'000'000;  // keeps actor * 1000 + 999 inside int32
// Actor n owns the view ids n * 1000 + 1 to n * 1000 + 999, and ids 1 to 999 belong to the room
// itself. Actor 3 may therefore use 3001 to 3999, and no two actors can pick the same id.
constexpr int32_t kViewsPerActor = 1000;
// What a join adds to the room state and one message: its header, flags and counts.
constexpr size_t kJoinOverheadBytes = 64;

// Encoded sizes, as the wire writes them, for the room and player state limits.
size_t ValueBytes(const Value& v) {
  // These sizes must stay equal to what the encoder writes, or the state limits stop guaranteeing
  // that a join fits a frame. A string costs 5 bytes and its length, so "abc" counts as 8. The
  // switch has no default, which lets a compiler warn when a new value type lacks a size.
  switch (v.type()) {
    case ValueType::Null: return 1;
    case ValueType::Bool:
    case ValueType::Byte: return 2;
    case ValueType::Int32:
    case ValueType::Float: return 5;
    case ValueType::Int64:
    case ValueType::Double: return 9;
    case ValueType::String: return 5 + v.Get<std::string>()->size();
    case ValueType::Vector3: return 13;
    case ValueType::Quaternion: return 17;
  }
  return 1;
}
// The key costs 4 bytes and its length: "hp" holding an Int32 is 4 + 2 + 5 = 11.
size_t EntryBytes(const std::string& key, const Value& v) { return 4 + key.size() + ValueBytes(v); }
// An empty table still costs 4 bytes, which is why the byte counts of a fresh room start at 4.
// With the single entry "hp" as an Int32 the table is 4 + 11 = 15.
size_t TableBytes(const PropertyTable& table) {
  size_t n = 4;
  for (const auto& [key, v] : table) n += EntryBytes(key, v);
  return n;
}
// A member as a join lists it.
size_t InfoBytes(const std::string& nickName, const std::string& userId, const PropertyTable& props) {
  // Nickname "Ann", user id "u1" and no properties give 4 + 4 + 3 + 4 + 2 + 4 = 21 bytes. The
  // result is never below 16, a fact JoinProblem relies on.
  return 4 + 4 + nickName.size() + 4 + userId.size() + TableBytes(props);
}
// A live object as a join replays it (InstantiatedMsg).
size_t ViewBytes(const InstantiateMsg& m) {
  // The fixed parts add up to 54 bytes, so a path of 10 characters with one Int32 in data makes 54
  // + 10 + 5 = 69. A change to the encoding of an instantiation has to be repeated here.
  size_t n = 4 + 8 + 4 + 4 + m.path.size() + 12 + 16 + 1 + 4 + 1;
  for (const Value& v : m.data) n += ValueBytes(v);
  return n;
}
// How much merging `changes` into `current` grows (or shrinks) its encoding.
int64_t MergeGrowth(const PropertyTable& current, const PropertyTable& changes) {
  // Follows the rules of Merge: a replaced entry gives back its old size, and a null value adds
  // nothing because it removes the key. Turning "hp" from Int32 to Int64 gives 15 - 11 = 4,
  // removing it gives -11, and a null for an absent key gives 0. It must run before Merge, while
  // the old values are still there to be measured.
  int64_t growth = 0;
  for (const auto& [key, value] : changes) {
    auto it = current.find(key);
    if (it != current.end()) growth -= static_cast<int64_t>(EntryBytes(key, it->second));
    if (!value.IsNull()) growth += static_cast<int64_t>(EntryBytes(key, value));
  }
  return growth;
}

}  // namespace

// A live object of a room. The whole creation message is kept, so a late joiner receives what the
// members got when the object was made, including its original time and creator.
struct RoomServer::View {
  int32_t owner = 0;  // creator; 0 for room-owned views
  // Creation order, taken from a server-wide counter. The views map is sorted by view id, which
  // says nothing about age, so replays and snapshots sort by this.
  uint64_t seq = 0;
  InstantiatedMsg created;
  // The size added to the room state at creation; the same number is subtracted on removal, so the
  // sum cannot drift.
  size_t bytes = 0;  // counted in the room state
};

// A room exists only while it has members: OnCreate puts its creator in at once, and LeaveRoom
// erases it with the last one. Peers point at it directly, which works because the map holds it by
// pointer and its address stays put.
struct RoomServer::Room {
  std::string name;
  std::string appVersion;
  TypedLobby lobby;
  RoomOptions options;  // flags, lobby keys, clean-up; customRoomProperties unused after creation
  PropertyTable props;
  std::map<int32_t, PeerId> actors;
  // Raw pointers, valid because RemovePeer makes a peer leave its room before the peer is
  // destroyed. EnterRoom and LeaveRoom must change this list and actors together.
  std::vector<Peer*> members;  // the same peers in actor order, for broadcasts
  // Numbers are handed out once and not reused after a leave, so an old view id or message cannot
  // be mistaken for a newer member's.
  int32_t nextActor = 1;
  // The actor that controls room-owned views; 0 only until the first member enters.
  int32_t master = 0;
  std::map<int32_t, View> views;
  // Creation order among rooms, used by random joins to fill the oldest match first.
  uint64_t seq = 0;
  // Encoded size of props, and of everything a join carries: props, every
  // member's entry and every live object's instantiation.
  size_t propsBytes = 4;
  // Kept up to date by adding and subtracting rather than recounting. Every member entry and view
  // remembers the size it put in, and any new code that alters props, members or views has to
  // adjust this in the same step.
  size_t stateBytes = 4;
};

// One connection, from Connect until RemovePeer. Nickname and user id outlast a room; actor
// number, properties and infoBytes mean something only inside one and are reset by LeaveRoom.
struct RoomServer::Peer {
  explicit Peer(size_t maxBody) : assembler(maxBody) {}
  PeerId id = 0;
  Sink sink;
  CloseFn close;
  FrameAssembler assembler;
  bool hello = false;
  bool anySeq = false;
  // Sequence number of the last accepted message; it counts only once anySeq is set, so a client
  // may start at any number.
  uint32_t lastSeq = 0;
  std::string appVersion, nickName, userId;
  // The token bucket of the rate limit: one token per message, refilled by elapsed time in
  // HandleFrame.
  double tokens = 0, lastRefill = 0;
  int strikes = 0;
  // Set once the connection has been told to close. The peer may stay in the maps a little longer,
  // so the handlers and the broadcasts test this and skip it.
  bool closing = false;
  std::optional<TypedLobby> lobby;
  std::string room;    // empty: not in a room
  Room* in = nullptr;  // that room
  int32_t actor = 0;
  PropertyTable props;   // player properties while in a room
  size_t infoBytes = 0;  // its entry in the room state while in a room
  double connectedAt = 0, lastHeard = 0;
  bool framed = false;  // a whole message arrived
};

// Fills in a clock and a log when the caller gave none, then lowers the size limits until they fit
// together. The log has to be in place first, because the lowering writes warnings.
RoomServer::RoomServer(RoomServerSettings settings) : settings_(std::move(settings)) {
  startSteady_ = SteadySeconds();
  if (!settings_.clock) {
    steadyClock_ = true;  // Now() reads it without the call through settings_.clock
    double start = startSteady_;
    settings_.clock = [start] { return SteadySeconds() - start; };
  }
  if (!settings_.log) {
    // The default log drops Info lines, which ordinary refused operations produce, and prints the
    // rest to stderr.
    settings_.log = [](ServerLogLevel level, const std::string& line) {
      if (level == ServerLogLevel::Info) return;
      std::fprintf(stderr, "[room server] %s: %s\n", level == ServerLogLevel::Error ? "Error" : "Warning",
                   line.c_str());
    };
  }
  // Whatever the server sends must fit the clients' frame limit: a relay is
  // one message and a little, a join the room state and one message.
  const size_t frame = kMaxServerFrameBytes - kJoinOverheadBytes;
  // The message limit is settled first because the room state limit is derived from it. If frame
  // were 1000, a message limit of 700 would drop to 500 and the room state could then have at most
  // 1000 - 500 = 500. Capping messages at half keeps at least half of the frame for the room
  // state.
  if (settings_.maxMessageBytes > frame / 2) {
    Log(ServerLogLevel::Warning, "largest message lowered to " + std::to_string(frame / 2) + " bytes");
    settings_.maxMessageBytes = frame / 2;
  }
  if (settings_.maxRoomStateBytes > frame - settings_.maxMessageBytes) {
    settings_.maxRoomStateBytes = frame - settings_.maxMessageBytes;
    Log(ServerLogLevel::Warning,
        "room state limit lowered to " + std::to_string(settings_.maxRoomStateBytes) + " bytes");
  }
}

RoomServer::~RoomServer() = default;

// Seconds since construction with the built-in clock; with a supplied clock, whatever that
// returns. Both branches agree for the built-in one, so the shortcut changes only the cost.
double RoomServer::Now() const { return steadyClock_ ? SteadySeconds() - startSteady_ : settings_.clock(); }

void RoomServer::Log(ServerLogLevel level, const std::string& line) const { settings_.log(level, line); }

// Names the actor and room only while the peer is in one, so a line about a leaving peer must be
// built before LeaveRoom clears them.
std::string RoomServer::Who(const Peer& peer) const {
  std::string s = "connection " + std::to_string(peer.id);
  if (!peer.room.empty()) s += " (actor " + std::to_string(peer.actor) + " in '" + peer.room + "')";
  return s;
}

// Returns the new id, or 0 when the server is full; a refused caller is sent the reason and closed
// without ever becoming a peer. The callbacks run with mutex_ held, so they must not call back
// into the server.
RoomServer::PeerId RoomServer::Connect(Sink sink, CloseFn close) {
  std::lock_guard lock(mutex_);
  if (peers_.size() >= settings_.maxConnections) {
    Log(ServerLogLevel::Warning, "refused a connection: " + std::to_string(peers_.size()) + " are open already");
    ++stats_.framesSent;
    if (sink) sink(EncodeServer(KickedMsg{"the server is full"}));
    if (close) close();
    return 0;
  }
  auto peer = std::make_unique<Peer>(settings_.maxMessageBytes);
  peer->id = nextPeer_++;
  peer->sink = std::move(sink);
  peer->close = std::move(close);
  // Starting with a full bucket lets a client send its opening burst without being struck.
  peer->tokens = settings_.burstMessages;
  peer->lastRefill = Now();
  peer->connectedAt = peer->lastHeard = peer->lastRefill;
  PeerId id = peer->id;
  peers_.emplace(id, std::move(peer));
  return id;
}

void RoomServer::Receive(PeerId id, const uint8_t* data, size_t size) {
  std::lock_guard lock(mutex_);
  ReceiveLocked(id, data, size, Now());
}

// Takes consecutive pieces of one buffer under a single lock and clock reading; sizes says where
// each piece ends. It stops at the first piece that finds the peer gone or closes it, since the
// rest would have no receiver.
void RoomServer::ReceiveEach(PeerId id, const uint8_t* data, const std::vector<size_t>& sizes) {
  std::lock_guard lock(mutex_);
  const double now = Now();  // what arrives together arrives at one time
  for (size_t size : sizes) {
    if (!ReceiveLocked(id, data, size, now)) return;
    data += size;
  }
}

// Feeds bytes that may hold part of a message, one, or several. Returns false when the id is
// unknown or the connection is closing, which tells ReceiveEach to stop.
bool RoomServer::ReceiveLocked(PeerId id, const uint8_t* data, size_t size, double now) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return false;
  Peer& peer = *it->second;
  if (peer.closing) return false;
  // Assumed true until HandleFrame decodes a message for Handle. Strikes leave it alone, as a
  // dropped message changes no room.
  onlyRelays_ = true;
  // One captured reference keeps the frame handler inside the function's own storage.
  struct Frames {
    RoomServer* server;
    Peer* peer;
    double now;
  } frames{this, &peer, now};
  // One call can yield several frames, and an early one may get the peer kicked. Both callbacks
  // therefore test closing, so that nothing after the kick is handled or struck.
  peer.assembler.Feed(
      data, size,
      [&frames](const uint8_t* body, size_t n) {
        if (!frames.peer->closing) frames.server->HandleFrame(*frames.peer, body, n, frames.now);
      },
      [&](uint32_t length) {
        if (!peer.closing) Strike(peer, "oversized message of " + std::to_string(length) + " bytes");
      });
  // Copied because RemovePeer destroys the peer. The removal waits until Feed has returned, since
  // the assembler running it is part of the peer.
  const bool closing = peer.closing;
  if (closing) RemovePeer(id);
  // Relays change no lobby list or count: AfterMessage would find nothing to push.
  if (!onlyRelays_ || closing) AfterMessage();
  return !closing;
}

// An id already removed by a kick or a timeout is ignored by RemovePeer, so the transport may
// report the end of a connection the server closed itself.
void RoomServer::Disconnect(PeerId id) {
  std::lock_guard lock(mutex_);
  RemovePeer(id);
  AfterMessage();
}

// Closes connections that never completed a message or have gone silent; it acts only when called,
// so the owner has to call it regularly. A timeout of 0 or less turns that check off.
void RoomServer::Sweep() {
  std::lock_guard lock(mutex_);
  const double now = Now();
  // Gathered first and closed afterwards, because RemovePeer erases from peers_ and would
  // invalidate the iterator of the loop.
  std::vector<std::pair<PeerId, std::string>> expired;
  for (auto& [id, peer] : peers_) {
    if (peer->closing) continue;
    if (!peer->framed && settings_.helloTimeoutSeconds > 0 && now - peer->connectedAt > settings_.helloTimeoutSeconds)
      expired.emplace_back(id, "no whole message within " + std::to_string(settings_.helloTimeoutSeconds) + " s");
    else if (settings_.idleTimeoutSeconds > 0 && now - peer->lastHeard > settings_.idleTimeoutSeconds)
      expired.emplace_back(id, "silent for " + std::to_string(settings_.idleTimeoutSeconds) + " s");
  }
  for (auto& [id, why] : expired) {
    Peer& peer = *peers_.at(id);
    Log(ServerLogLevel::Warning, "closing " + Who(peer) + ": " + why);
    Send(peer, KickedMsg{"timed out"});
    peer.closing = true;
    ++stats_.connectionsClosed;
    if (peer.close) peer.close();
    RemovePeer(id);
  }
  if (!expired.empty()) AfterMessage();
}

// Leaving comes before erasing: the room holds a raw pointer to the peer, and the other members
// must be told. The caller runs AfterMessage afterwards to push the changed lists and counts.
void RoomServer::RemovePeer(PeerId id) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  LeaveRoom(*it->second);
  peers_.erase(it);
}

// Counts a bad message and, at maxStrikes, kicks the sender. It only marks the peer as closing and
// does not erase it, because it runs inside the peer's own assembler; ReceiveLocked removes it
// later. Strikes are not forgiven over time.
void RoomServer::Strike(Peer& peer, const std::string& why) {
  ++stats_.messagesDropped;
  ++peer.strikes;
  Log(ServerLogLevel::Warning, "dropped from " + Who(peer) + ": " + why);
  if (peer.strikes >= settings_.maxStrikes && !peer.closing) {
    Log(ServerLogLevel::Warning, "closing " + Who(peer) + " after " + std::to_string(peer.strikes) + " bad messages");
    Send(peer, KickedMsg{"too many bad messages"});
    peer.closing = true;
    ++stats_.connectionsClosed;
    if (peer.close) peer.close();
  }
}

void RoomServer::HandleFrame(Peer& peer, const uint8_t* body, size_t size, double now) {
  // Rate first, so a flood costs no decoding.
  peer.framed = true;
  peer.lastHeard = now;
  // With a rate of 10 per second and a burst of 20, an empty bucket holds 5 tokens after half a
  // second and stops at 20 after two. A message refused here costs no token but does add a strike.
  peer.tokens =
      std::min(settings_.burstMessages, peer.tokens + (now - peer.lastRefill) * settings_.maxMessagesPerSecond);
  peer.lastRefill = now;
  if (peer.tokens < 1) {
    Strike(peer, "over the message rate");
    return;
  }
  peer.tokens -= 1;

  // Remote calls and stream messages, the bulk of the traffic, are checked
  // where they lie and relayed as they came; the rest is decoded.
  std::optional<DecodedClient> decoded;
  // Both paths fill in seq and op, so the order and hello checks below are written once for
  // relayed and decoded messages.
  uint32_t seq = 0;
  ClientOp op = ClientOp::Rpc;
  if (ScanRelayed(body, size, scan_)) {
    seq = scan_.seq;
    op = scan_.op;
  } else {
    auto full = DecodeClient(body, size);
    if (!full) {
      Strike(peer, full.message());
      return;
    }
    decoded.emplace(std::move(*full));
    seq = decoded->seq;
    op = OpOf(decoded->message);
  }
  // Numbers must rise but may skip: after 7, another 7 is struck and 9 is accepted.
  if (peer.anySeq && seq <= peer.lastSeq) {
    Strike(peer, "out-of-order sequence " + std::to_string(seq) + " after " + std::to_string(peer.lastSeq));
    return;
  }
  // Equal sides are the two wrong cases: hello already done and another arrives, or not done and
  // something else arrives. Past this point the peer has introduced itself or is doing so now.
  if (peer.hello == (op == ClientOp::Hello)) {
    Strike(peer, peer.hello ? "second hello" : std::string(ClientOpName(op)) + " before hello");
    return;
  }
  // Recorded only after all checks, so a rejected message does not move the sequence forward.
  peer.anySeq = true;
  peer.lastSeq = seq;
  ++stats_.messagesReceived;
  if (decoded) {
    onlyRelays_ = false;
    Handle(peer, decoded->message);
  } else {
    Relay(peer, body, size, now);
  }
}

// Passes on a message that HandleFrame has scanned into scan_, reusing its encoded fields and
// putting the sender's actor number and the server time with them. The offsets in scan_ refer to
// this body, so nothing may scan another message in between.
void RoomServer::Relay(Peer& peer, const uint8_t* body, size_t size, double now) {
  Room* room = RoomOf(peer);
  if (!room) return Fail(peer, scan_.op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
  const uint8_t* fields = body + scan_.fields;
  if (scan_.op == ClientOp::Rpc) {
    // Any member may call on any live view. An unknown one is only logged and not struck, since
    // the view may have been destroyed while the call was on its way.
    if (!room->views.count(scan_.viewId)) {
      Log(ServerLogLevel::Info, "remote call on unknown view " + std::to_string(scan_.viewId) + " from " + Who(peer));
      return;
    }
    EncodeRelay(ServerOp::Rpc, peer.actor, now, fields, size - scan_.fields, broadcast_);
    return BroadcastFrame(*room, true, peer.actor);
  }
  // A stream goes on with the entries of the views the sender controls.
  size_t kept = 0;
  bool dropped = false;
  for (RelayScan::Entry& entry : scan_.entries) {
    auto it = room->views.find(entry.viewId);
    bool controls = it != room->views.end() &&
                    (it->second.owner == 0 ? room->master == peer.actor : it->second.owner == peer.actor);
    if (!controls && it != room->views.end())
      Log(ServerLogLevel::Info,
          "stream of view " + std::to_string(entry.viewId) + " from " + Who(peer) + " dropped: not its owner");
    if (controls)
      scan_.entries[kept++] = entry;
    else
      dropped = true;
  }
  // Sending nothing is better than an empty stream message to everyone.
  if (kept == 0) return;
  if (!dropped) {
    EncodeRelay(ServerOp::Serialize, peer.actor, now, fields, size - scan_.fields, broadcast_);
  } else {
    Bytes& keptFields = relayFields_;
    // Room for the entry count, written below as four bytes, lowest first, once kept is known: 300
    // becomes 44, 1, 0, 0. The encoded entries follow as they came.
    keptFields.assign(4, 0);
    for (size_t i = 0; i < kept; ++i)
      keptFields.insert(keptFields.end(), body + scan_.entries[i].offset,
                        body + scan_.entries[i].offset + scan_.entries[i].size);
    for (int i = 0; i < 4; ++i) keptFields[i] = static_cast<uint8_t>(kept >> (8 * i));
    EncodeRelay(ServerOp::Serialize, peer.actor, now, keptFields.data(), keptFields.size(), broadcast_);
  }
  BroadcastFrame(*room, true, peer.actor);
}

// A peer without a sink is skipped and not counted in framesSent.
void RoomServer::SendFrame(Peer& peer, const Bytes& frame) {
  if (!peer.sink) return;
  ++stats_.framesSent;
  peer.sink(frame);
}

void RoomServer::Send(Peer& peer, const ServerMessage& message) { SendFrame(peer, EncodeServer(message)); }

void RoomServer::Broadcast(Room& room, const ServerMessage& message, int32_t exceptActor) {
  // Sinks copy the frame and never call back, so one buffer serves every broadcast.
  EncodeServer(message, broadcast_);
  bool relay = std::holds_alternative<RpcRelayMsg>(message) || std::holds_alternative<SerializeRelayMsg>(message);
  BroadcastFrame(room, relay, exceptActor);
}

// Sends what broadcast_ holds now, so the caller must have encoded into it just before. Closing
// members are passed over because they have had their last message already.
void RoomServer::BroadcastFrame(Room& room, bool relay, int32_t exceptActor) {
  for (Peer* member : room.members) {
    if (member->actor == exceptActor || member->closing) continue;
    SendFrame(*member, broadcast_);
    if (relay) ++stats_.relayed;
  }
}

// Answers a request that was understood but not allowed. Unlike Strike it does not count against
// the client, which may simply have been overtaken by another member's change.
void RoomServer::Fail(Peer& peer, ClientOp op, int32_t code, const std::string& message) {
  Log(ServerLogLevel::Info, std::string(ClientOpName(op)) + " refused for " + Who(peer) + ": " + message);
  Send(peer, OpFailedMsg{op, code, message});
}

RoomServer::Room* RoomServer::RoomOf(const Peer& peer) { return peer.in; }

// Compare-and-set for properties: every expected key must hold exactly that value, and an expected
// null means the key must be absent. An empty expected table always passes.
bool RoomServer::CheckExpected(const PropertyTable& current, const PropertyTable& expected) const {
  for (const auto& [key, want] : expected) {
    auto it = current.find(key);
    if (want.IsNull()) {
      if (it != current.end()) return false;
    } else if (it == current.end() || !(it->second == want)) {
      return false;
    }
  }
  return true;
}

// A null value removes its key, so a table built only through here never stores a null. The size
// sums depend on that.
void RoomServer::Merge(PropertyTable& into, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNull())
      into.erase(key);
    else
      into[key] = value;
  }
}

// Picks the properties the room has chosen to show in the lobby. Listed keys that are not set are
// left out.
PropertyTable RoomServer::LobbyProps(const Room& room) const {
  PropertyTable out;
  for (const auto& key : room.options.customRoomPropertiesForLobby) {
    auto it = room.props.find(key);
    if (it != room.props.end()) out.emplace(key, it->second);
  }
  return out;
}

RoomInfo RoomServer::InfoOf(const Room& room) const {
  RoomInfo info;
  info.name = room.name;
  info.customProperties = LobbyProps(room);
  info.playerCount = static_cast<int32_t>(room.actors.size());
  info.maxPlayers = room.options.maxPlayers;
  info.isOpen = room.options.isOpen;
  return info;
}

// Only notes the lobby, once however often it is marked; AfterMessage then sends one list for all
// the changes of a batch.
void RoomServer::MarkListed(const Room& room) {
  if (room.lobby.type != LobbyType::Default) return;  // SQL lobbies push no lists
  if (std::find(dirtyLobbies_.begin(), dirtyLobbies_.end(), room.lobby) == dirtyLobbies_.end())
    dirtyLobbies_.push_back(room.lobby);
}

// Returns the problem as text, or an empty string if there is none. A limit of 0 means unlimited.
// Nulls are refused because OnCreate copies these properties directly, without Merge to drop them.
std::string RoomServer::OptionsProblem(const RoomOptions& options) const {
  if (options.maxPlayers < 0 || options.maxPlayers > 1000) return "max players out of range 0-1000";
  for (const auto& [key, value] : options.customRoomProperties)
    if (value.IsNull()) return "null value for room property '" + key + "'";
  return {};
}

void RoomServer::Handle(Peer& peer, ClientMessage& message) {
  std::visit(
      [&](auto& m) {
        using M = std::decay_t<decltype(m)>;
        ClientOp op = OpOf(message);
        Room* room = RoomOf(peer);
        if constexpr (std::is_same_v<M, HelloMsg>) {
          peer.hello = true;
          peer.appVersion = m.appVersion;
          peer.nickName = m.nickName;
          // Like the hosted service, a client without a user id gets a fresh one
          // (and keeps it), so players tell themselves apart in a room.
          if (!m.userId.empty()) {
            peer.userId = m.userId;
          } else if (peer.userId.empty()) {
            // Two numbers of 16 hex digits each and the terminating zero make 33 characters.
            char id[33];
            std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(userIds_()),
                          static_cast<unsigned long long>(userIds_()));
            peer.userId = id;
          }
          // The client is given a quarter of the idle timeout, so 20 seconds gives 5, or 0 when
          // silence is not limited.
          Send(peer,
               WelcomeMsg{Now(), settings_.idleTimeoutSeconds > 0 ? settings_.idleTimeoutSeconds / 4 : 0, peer.userId});
        } else if constexpr (std::is_same_v<M, SetNickNameMsg>) {
          if (room) {
            // Inside a room the nickname is part of the room state, so a longer one may be
            // refused. Outside a room nothing is counted until EnterRoom measures the whole entry.
            size_t info = InfoBytes(m.nickName, peer.userId, peer.props);
            if (auto problem = StateProblem(*room, peer.infoBytes, info); !problem.empty())
              return Fail(peer, op, ErrorCode::InvalidOperation, problem);
            room->stateBytes = room->stateBytes - peer.infoBytes + info;
            peer.infoBytes = info;
          }
          peer.nickName = m.nickName;
          if (room) Broadcast(*room, PlayerNickChangedMsg{peer.actor, m.nickName}, peer.actor);
        } else if constexpr (std::is_same_v<M, JoinLobbyMsg>) {
          if (room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "in a room");
          peer.lobby = m.lobby;
          Send(peer, JoinedLobbyMsg{m.lobby});
          // Default lobbies get their list at once and a full new one after each change; SQL
          // lobbies are read on request through OnGetRoomList.
          if (m.lobby.type == LobbyType::Default) {
            RoomListMsg list{m.lobby, false, {}};
            for (auto& [name, r] : rooms_)
              if (r->lobby == m.lobby && r->options.isVisible && r->appVersion == peer.appVersion)
                list.rooms.push_back(InfoOf(*r));
            Send(peer, list);
          }
        } else if constexpr (std::is_same_v<M, LeaveLobbyMsg>) {
          if (!peer.lobby) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not in a lobby");
          peer.lobby.reset();
          Send(peer, LeftLobbyMsg{});
        } else if constexpr (std::is_same_v<M, GetRoomListMsg>) {
          OnGetRoomList(peer, m);
        } else if constexpr (std::is_same_v<M, CreateRoomMsg>) {
          if (room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
          OnCreate(peer, op, m.name, m.options, m.lobby, m.playerProps);
        } else if constexpr (std::is_same_v<M, JoinRoomMsg>) {
          if (room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
          // A room of another app version is reported as not existing, although its name is taken:
          // room names are shared by all versions, so creating it would fail.
          auto it = rooms_.find(m.name);
          if (it == rooms_.end() || it->second->appVersion != peer.appVersion)
            return Fail(peer, op, ErrorCode::GameDoesNotExist, "no room '" + m.name + "'");
          OnJoin(peer, op, *it->second, m.playerProps);
        } else if constexpr (std::is_same_v<M, JoinOrCreateRoomMsg>) {
          if (room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
          if (m.name.empty()) return Fail(peer, op, ErrorCode::InvalidOperation, "a room name is needed");
          auto it = rooms_.find(m.name);
          if (it == rooms_.end()) return OnCreate(peer, op, m.name, m.options, m.lobby, m.playerProps);
          if (it->second->appVersion != peer.appVersion)
            return Fail(peer, op, ErrorCode::GameIdAlreadyExists, "room '" + m.name + "' exists");
          OnJoin(peer, op, *it->second, m.playerProps);
        } else if constexpr (std::is_same_v<M, JoinRandomRoomMsg>) {
          if (room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
          OnJoinRandom(peer, m);
        } else if constexpr (std::is_same_v<M, LeaveRoomMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not in a room");
          LeaveRoom(peer);
          Send(peer, LeftRoomMsg{});
        } else if constexpr (std::is_same_v<M, SetRoomPropertiesMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          if (m.props.empty()) return;
          if (!CheckExpected(room->props, m.expected))
            return Fail(peer, op, ErrorCode::PropertiesCheckFailed, "expected room properties did not hold");
          // Measured before the merge, while the old values are still present. The test for growth
          // above 0 lets a shrinking change through at any size and keeps a negative number from
          // being cast to a huge size_t.
          const int64_t growth = MergeGrowth(room->props, m.props);
          if (growth > 0 && room->stateBytes + static_cast<size_t>(growth) > settings_.maxRoomStateBytes)
            return Fail(
                peer, op, ErrorCode::InvalidOperation,
                "the room state would pass its limit of " + std::to_string(settings_.maxRoomStateBytes) + " bytes");
          Merge(room->props, m.props);
          room->propsBytes = static_cast<size_t>(static_cast<int64_t>(room->propsBytes) + growth);
          room->stateBytes = static_cast<size_t>(static_cast<int64_t>(room->stateBytes) + growth);
          // Lobby lists carry only the chosen keys, so other changes cause no push. Removing a
          // chosen key counts as a change too.
          bool listed = false;
          for (const auto& [key, v] : m.props)
            if (std::find(room->options.customRoomPropertiesForLobby.begin(),
                          room->options.customRoomPropertiesForLobby.end(),
                          key) != room->options.customRoomPropertiesForLobby.end())
              listed = true;
          if (listed) MarkListed(*room);
          Broadcast(*room, RoomPropertiesChangedMsg{peer.actor, m.props});
        } else if constexpr (std::is_same_v<M, SetPlayerPropertiesMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          auto target = room->actors.find(m.actor);
          if (target == room->actors.end())
            return Fail(peer, op, ErrorCode::InvalidOperation, "no actor " + std::to_string(m.actor) + " in the room");
          if (m.props.empty()) return;
          // The owner can be another member than the sender, so its table and byte count are the
          // ones to update, and the broadcast names both actors. The lookup cannot fail, as a peer
          // leaves its room before it is erased.
          Peer& owner = *peers_.at(target->second);
          if (!CheckExpected(owner.props, m.expected))
            return Fail(peer, op, ErrorCode::PropertiesCheckFailed, "expected player properties did not hold");
          const size_t info =
              static_cast<size_t>(static_cast<int64_t>(owner.infoBytes) + MergeGrowth(owner.props, m.props));
          if (auto problem = StateProblem(*room, owner.infoBytes, info); !problem.empty())
            return Fail(peer, op, ErrorCode::InvalidOperation, problem);
          Merge(owner.props, m.props);
          room->stateBytes = room->stateBytes - owner.infoBytes + info;
          owner.infoBytes = info;
          Broadcast(*room, PlayerPropertiesChangedMsg{peer.actor, m.actor, m.props});
        } else if constexpr (std::is_same_v<M, SetRoomFlagsMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          // Checked before any flag is set, so a bad limit leaves the other flags untouched as
          // well. Lowering the limit below the present number of members removes nobody; it only
          // stops further joins.
          if ((m.mask & SetRoomFlagsMsg::MaxPlayers) && (m.maxPlayers < 0 || m.maxPlayers > 1000))
            return Fail(peer, op, ErrorCode::InvalidOperation, "max players out of range 0-1000");
          if (m.mask & SetRoomFlagsMsg::Open) room->options.isOpen = m.isOpen;
          if (m.mask & SetRoomFlagsMsg::Visible) room->options.isVisible = m.isVisible;
          if (m.mask & SetRoomFlagsMsg::MaxPlayers) room->options.maxPlayers = m.maxPlayers;
          MarkListed(*room);
          Broadcast(*room, RoomFlagsChangedMsg{peer.actor, room->options.isOpen, room->options.isVisible,
                                               room->options.maxPlayers});
        } else if constexpr (std::is_same_v<M, InstantiateMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          std::string problem;
          // For actor 3 the base is 3000 and ids 3001 to 3999 pass; for room objects it is 0 and 1
          // to 999 pass. The base itself is excluded, so view id 0 is never valid.
          int32_t base = m.roomOwned ? 0 : peer.actor * kViewsPerActor;
          if (m.roomOwned && room->master != peer.actor)
            problem = "only the master client creates room objects";
          else if (m.viewId <= base || m.viewId >= base + kViewsPerActor)
            problem = "view id outside the sender's range";
          else if (room->views.count(m.viewId))
            problem = "view id in use";
          else if (m.path.empty())
            problem = "empty template path";
          const size_t bytes = ViewBytes(m);
          if (problem.empty() && room->stateBytes + bytes > settings_.maxRoomStateBytes)
            problem =
                "the room state would pass its limit of " + std::to_string(settings_.maxRoomStateBytes) + " bytes";
          // When the id is in use no destroy is sent, because it would name the live object that
          // already holds that id.
          if (!problem.empty()) {
            Log(ServerLogLevel::Warning,
                "instantiation of view " + std::to_string(m.viewId) + " by " + Who(peer) + " refused: " + problem);
            // The sender made its copy already; tell it to drop it.
            if (!room->views.count(m.viewId)) Send(peer, DestroyedMsg{m.viewId});
            return;
          }
          View view;
          view.owner = m.roomOwned ? 0 : peer.actor;
          view.seq = nextViewSeq_++;
          view.created = InstantiatedMsg{peer.actor, Now(), m};
          view.bytes = bytes;
          room->stateBytes += bytes;
          // Must come before the emplace below, which moves the view away. The sender is left out
          // because it has its copy already.
          Broadcast(*room, view.created, peer.actor);
          room->views.emplace(m.viewId, std::move(view));
        } else if constexpr (std::is_same_v<M, DestroyMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          auto it = room->views.find(m.viewId);
          if (it == room->views.end()) return;  // raced with another destroy or a leave
          // Room-owned views obey the current master, so control passes on with that role; other
          // views obey only their creator.
          bool controls = it->second.owner == 0 ? room->master == peer.actor : it->second.owner == peer.actor;
          if (!controls) {
            Log(ServerLogLevel::Warning,
                "destroy of view " + std::to_string(m.viewId) + " by " + Who(peer) + " refused: not its owner");
            return;
          }
          room->stateBytes -= it->second.bytes;
          room->views.erase(it);
          Broadcast(*room, DestroyedMsg{m.viewId}, peer.actor);
        } else if constexpr (std::is_same_v<M, RpcMsg>) {
          // Takes a remote call that the scan in HandleFrame passed over but the decoder accepted.
          // It and the stream branch below apply the same checks as Relay, and the two places must
          // be kept in step.
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          if (!room->views.count(m.viewId)) {
            Log(ServerLogLevel::Info, "remote call on unknown view " + std::to_string(m.viewId) + " from " + Who(peer));
            return;
          }
          Broadcast(*room, RpcRelayMsg{peer.actor, Now(), std::move(m)}, peer.actor);
        } else if constexpr (std::is_same_v<M, SerializeMsg>) {
          if (!room) return Fail(peer, op, ErrorCode::OperationNotAllowedInCurrentState, "not a member of a room");
          SerializeRelayMsg relay{peer.actor, Now(), {}};
          relay.entries.reserve(m.entries.size());
          for (auto& entry : m.entries) {
            auto it = room->views.find(entry.viewId);
            if (it == room->views.end()) continue;
            bool controls = it->second.owner == 0 ? room->master == peer.actor : it->second.owner == peer.actor;
            if (!controls) {
              Log(ServerLogLevel::Info,
                  "stream of view " + std::to_string(entry.viewId) + " from " + Who(peer) + " dropped: not its owner");
              continue;
            }
            relay.entries.push_back(std::move(entry));
          }
          if (!relay.entries.empty()) Broadcast(*room, relay, peer.actor);
        } else if constexpr (std::is_same_v<M, KeepAliveMsg>) {
          // Heard from: nothing else to do.
        }
      },
      message);
}

// Lists the visible rooms of an SQL lobby that satisfy the filter. The filter sees only the
// properties shown in the lobby, so one that tests an unlisted property matches nothing on that
// comparison.
void RoomServer::OnGetRoomList(Peer& peer, const GetRoomListMsg& m) {
  if (m.lobby.type != LobbyType::SqlLobby)
    return Fail(peer, ClientOp::GetRoomList, ErrorCode::InvalidOperation, "room lists by filter need an SQL lobby");
  auto filter = LobbyFilter::Parse(m.filter, settings_.maxFilterLength);
  if (!filter) return Fail(peer, ClientOp::GetRoomList, ErrorCode::InvalidOperation, "bad filter: " + filter.message());
  RoomListMsg list{m.lobby, true, {}};
  for (auto& [name, r] : rooms_)
    if (r->lobby == m.lobby && r->options.isVisible && r->appVersion == peer.appVersion &&
        filter->Matches(LobbyProps(*r)))
      list.rooms.push_back(InfoOf(*r));
  Send(peer, list);
}

// Checks everything before the room enters rooms_, so a refused creation leaves nothing behind.
// The creator then enters as the first member and becomes master.
void RoomServer::OnCreate(Peer& peer, ClientOp op, std::string name, const RoomOptions& options,
                          const TypedLobby& lobby, const PropertyTable& playerProps) {
  if (auto problem = OptionsProblem(options); !problem.empty())
    return Fail(peer, op, ErrorCode::InvalidOperation, problem);
  if (name.empty()) {
    // Counts on until a free name turns up, since a client may have chosen a name such as "room-1"
    // itself.
    do name = "room-" + std::to_string(++generatedNames_);
    while (rooms_.count(name));
  } else if (rooms_.count(name)) {
    return Fail(peer, op, ErrorCode::GameIdAlreadyExists, "room '" + name + "' exists");
  }
  auto room = std::make_unique<Room>();
  room->name = name;
  room->appVersion = peer.appVersion;
  room->lobby = lobby;
  room->options = options;
  room->props = options.customRoomProperties;
  room->options.customRoomProperties.clear();
  // Must be set before JoinProblem, which adds the creator's entry to this sum; that is also how
  // initial properties too large for a room are caught.
  room->propsBytes = room->stateBytes = TableBytes(room->props);
  if (auto problem = JoinProblem(peer, *room, playerProps); !problem.empty())
    return Fail(peer, op, ErrorCode::InvalidOperation, problem);
  room->seq = nextRoomSeq_++;
  // Taken before the move: the pointer goes into the map, but the room stays at the same address.
  Room& r = *room;
  rooms_.emplace(name, std::move(room));
  EnterRoom(peer, r, true, playerProps);
}

// Checks replacing one player entry of oldBytes by one of newBytes; an empty string means it fits.
// Shrinking always passes. With 900 bytes in the room, going from 100 to 150 gives 900 - 100 + 150
// = 950, which is compared with the room limit.
std::string RoomServer::StateProblem(const Room& room, size_t oldBytes, size_t newBytes) const {
  if (newBytes <= oldBytes) return {};
  if (newBytes > settings_.maxPlayerStateBytes)
    return "the player state would pass its limit of " + std::to_string(settings_.maxPlayerStateBytes) + " bytes";
  if (room.stateBytes - oldBytes + newBytes > settings_.maxRoomStateBytes)
    return "the room state would pass its limit of " + std::to_string(settings_.maxRoomStateBytes) + " bytes";
  return {};
}

std::string RoomServer::JoinProblem(const Peer& peer, const Room& room, const PropertyTable& playerProps) const {
  // Merging into an empty table drops nulls, so the size measured is the one EnterRoom will store.
  // The old size passed is 0, as the player is not counted yet, and the new one is above 0, so
  // both limits are really tested.
  PropertyTable props;
  Merge(props, playerProps);
  return StateProblem(room, 0, InfoBytes(peer.nickName, peer.userId, props));
}

void RoomServer::OnJoin(Peer& peer, ClientOp op, Room& room, const PropertyTable& playerProps) {
  if (!room.options.isOpen) return Fail(peer, op, ErrorCode::GameClosed, "room '" + room.name + "' is closed");
  if (room.options.maxPlayers > 0 && static_cast<int32_t>(room.actors.size()) >= room.options.maxPlayers)
    return Fail(peer, op, ErrorCode::GameFull, "room '" + room.name + "' is full");
  // Numbers are not reused, so a long-lived room can run out of them with few members inside. Past
  // this limit its view ids would no longer fit an int32.
  if (room.nextActor > kMaxActor) return Fail(peer, op, ErrorCode::GameFull, "room '" + room.name + "' is used up");
  if (auto problem = JoinProblem(peer, room, playerProps); !problem.empty())
    return Fail(peer, op, ErrorCode::GameFull, problem);
  EnterRoom(peer, room, false, playerProps);
}

// Applies the tests of OnJoin to each candidate, so that a room it picks can be entered directly.
// When none fits it creates one if the client asked for that, and fails otherwise.
void RoomServer::OnJoinRandom(Peer& peer, JoinRandomRoomMsg& m) {
  const ClientOp op = ClientOp::JoinRandomRoom;
  std::optional<LobbyFilter> filter;
  if (!m.filter.empty()) {
    if (m.lobby.type != LobbyType::SqlLobby)
      return Fail(peer, op, ErrorCode::InvalidOperation, "a filter needs an SQL lobby");
    auto parsed = LobbyFilter::Parse(m.filter, settings_.maxFilterLength);
    if (!parsed) return Fail(peer, op, ErrorCode::InvalidOperation, "bad filter: " + parsed.message());
    filter = std::move(*parsed);
  }
  Room* best = nullptr;
  for (auto& [name, r] : rooms_) {
    if (r->lobby != m.lobby || r->appVersion != peer.appVersion) continue;
    if (!r->options.isOpen || !r->options.isVisible) continue;
    if (r->options.maxPlayers > 0 && static_cast<int32_t>(r->actors.size()) >= r->options.maxPlayers) continue;
    if (r->nextActor > kMaxActor) continue;
    if (!JoinProblem(peer, *r, m.playerProps).empty()) continue;
    if (m.expectedMaxPlayers > 0 && r->options.maxPlayers != m.expectedMaxPlayers) continue;
    // Expected values and the filter are both held against the lobby properties only. A room whose
    // matching property is not listed is passed over.
    PropertyTable visible = LobbyProps(*r);
    if (!CheckExpected(visible, m.expected)) continue;
    if (filter && !filter->Matches(visible)) continue;
    if (!best || r->seq < best->seq) best = r.get();  // fill mode: oldest first
  }
  if (best) return EnterRoom(peer, *best, false, m.playerProps);
  if (!m.createIfNone) return Fail(peer, op, ErrorCode::NoRandomMatchFound, "no open room matches");
  OnCreate(peer, op, m.name, m.options, m.lobby, m.playerProps);
}

// Adds the peer and brings it up to date. The callers have checked open state, member limit and
// sizes, as nothing here can refuse. The order matters to the client: the room first, then its
// live objects, and only then does anyone else hear of the newcomer.
void RoomServer::EnterRoom(Peer& peer, Room& room, bool created, const PropertyTable& playerProps) {
  peer.lobby.reset();  // entering a room leaves the lobby
  peer.room = room.name;
  peer.in = &room;
  peer.actor = room.nextActor++;
  peer.props.clear();
  Merge(peer.props, playerProps);
  peer.infoBytes = InfoBytes(peer.nickName, peer.userId, peer.props);
  room.stateBytes += peer.infoBytes;
  room.actors.emplace(peer.actor, peer.id);
  room.members.push_back(&peer);  // actor numbers only grow
  // Set before the reply is built, so that the first member learns it is the master.
  if (room.master == 0) room.master = peer.actor;

  JoinedRoomMsg joined;
  joined.created = created;
  joined.name = room.name;
  joined.lobby = room.lobby;
  joined.isOpen = room.options.isOpen;
  joined.isVisible = room.options.isVisible;
  joined.maxPlayers = room.options.maxPlayers;
  joined.cleanupCacheOnLeave = room.options.cleanupCacheOnLeave;
  joined.props = room.props;
  joined.lobbyKeys = room.options.customRoomPropertiesForLobby;
  joined.masterActor = room.master;
  joined.localActor = peer.actor;
  // The newcomer is in actors by now, so the list includes its own entry.
  for (auto& [actor, id] : room.actors) {
    const Peer& p = *peers_.at(id);
    joined.players.push_back(PlayerInfo{actor, p.nickName, p.userId, p.props});
  }
  Send(peer, joined);
  // Live objects in creation order, for a late joiner.
  std::vector<const View*> views;
  for (auto& [id, view] : room.views) views.push_back(&view);
  std::sort(views.begin(), views.end(), [](const View* a, const View* b) { return a->seq < b->seq; });
  for (const View* v : views) Send(peer, v->created);

  Broadcast(room, PlayerJoinedMsg{PlayerInfo{peer.actor, peer.nickName, peer.userId, peer.props}}, peer.actor);
  MarkListed(room);
}

// Takes the peer out of its room, if any, and tells the others. It is removed from members first,
// so the broadcasts below reach only those who stay. The departing client gets its own reply from
// the caller.
void RoomServer::LeaveRoom(Peer& peer) {
  Room* room = RoomOf(peer);
  if (!room) return;
  int32_t actor = peer.actor;
  room->actors.erase(actor);
  room->members.erase(std::find(room->members.begin(), room->members.end(), &peer));
  room->stateBytes -= peer.infoBytes;
  peer.room.clear();
  peer.in = nullptr;
  peer.actor = 0;
  peer.props.clear();
  peer.infoBytes = 0;
  // Done while the room still exists, since its lobby is read here and its removal must show in
  // the list too.
  MarkListed(*room);
  if (room->actors.empty()) {
    // Nobody is left to tell, and the views go with the room; room must not be touched after this.
    rooms_.erase(room->name);
    return;
  }
  // Removes the views the leaver created. Room-owned ones have owner 0, which no actor has, so
  // they stay and pass to the next master. With the option off all views remain and are still
  // replayed to late joiners.
  if (room->options.cleanupCacheOnLeave) {
    for (auto it = room->views.begin(); it != room->views.end();) {
      if (it->second.owner == actor) {
        Broadcast(*room, DestroyedMsg{it->first});
        room->stateBytes -= it->second.bytes;
        it = room->views.erase(it);
      } else {
        ++it;
      }
    }
  }
  Broadcast(*room, PlayerLeftMsg{actor});
  if (room->master == actor) {
    // The map is sorted by actor number, so this is the member who has been in the room longest:
    // if 1 leaves a room of 1, 4 and 6, then 4 takes over.
    room->master = room->actors.begin()->first;  // the lowest actor number left
    Broadcast(*room, MasterChangedMsg{room->master});
  }
}

// Sends what a batch of changes made visible outside the rooms. Each waiting client gets the
// complete list of its lobby for its own app version, so a closed or hidden room vanishes without
// a separate message.
void RoomServer::AfterMessage() {
  for (const TypedLobby& lobby : dirtyLobbies_) {
    for (auto& [id, peer] : peers_) {
      if (peer->closing || !peer->lobby || !(*peer->lobby == lobby)) continue;
      RoomListMsg list{lobby, false, {}};
      for (auto& [name, r] : rooms_)
        if (r->lobby == lobby && r->options.isVisible && r->appVersion == peer->appVersion)
          list.rooms.push_back(InfoOf(*r));
      Send(*peer, list);
    }
  }
  dirtyLobbies_.clear();

  // Counts only peers that have said hello. Everyone is told when a number changed and nobody
  // otherwise; with 5 waiting and 3 playing, one join makes it 4 and 4.
  AppStatsMsg now{0, 0, static_cast<int32_t>(rooms_.size())};
  for (auto& [id, peer] : peers_) {
    if (!peer->hello || peer->closing) continue;
    if (peer->room.empty())
      ++now.playersOnMaster;
    else
      ++now.playersInRooms;
  }
  if (now.playersOnMaster != lastStats_.playersOnMaster || now.playersInRooms != lastStats_.playersInRooms ||
      now.rooms != lastStats_.rooms) {
    lastStats_ = now;
    Bytes frame = EncodeServer(now);
    for (auto& [id, peer] : peers_)
      if (peer->hello && !peer->closing) SendFrame(*peer, frame);
  }
}

// Returns a copy, or nothing for an unknown name, so the caller can read it after the lock is
// released. It may be out of date by then.
std::optional<RoomSnapshot> RoomServer::FindRoom(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = rooms_.find(name);
  if (it == rooms_.end()) return std::nullopt;
  const Room& r = *it->second;
  RoomSnapshot s;
  s.name = r.name;
  s.lobby = r.lobby;
  s.isOpen = r.options.isOpen;
  s.isVisible = r.options.isVisible;
  s.maxPlayers = r.options.maxPlayers;
  s.props = r.props;
  s.masterActor = r.master;
  for (auto& [actor, id] : r.actors) {
    s.actors.push_back(actor);
    s.playerProps[actor] = peers_.at(id)->props;
  }
  // Paired with seq so that sorting puts the ids in creation order, the order in which a joiner
  // receives the objects.
  std::vector<std::pair<uint64_t, int32_t>> views;
  for (auto& [id, v] : r.views) views.emplace_back(v.seq, id);
  std::sort(views.begin(), views.end());
  for (auto& [seq, id] : views) s.viewIds.push_back(id);
  return s;
}

std::vector<std::string> RoomServer::RoomNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& [name, r] : rooms_) out.push_back(name);
  return out;
}

size_t RoomServer::PeerCount() const {
  std::lock_guard lock(mutex_);
  return peers_.size();
}

RoomServerStats RoomServer::stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

}  // namespace platform::room
