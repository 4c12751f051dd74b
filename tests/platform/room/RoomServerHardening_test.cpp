// The server against clients that do not follow the rules: forged, broken,
// oversized, out-of-order and flooding input, and members reaching for
// things that are not theirs.
#include <gtest/gtest.h>

#include <random>

#include "RoomTestSupport.h"
#include "platform/room/Wire.h"

namespace {

using namespace roomtest;

// A connection that speaks the protocol by hand.
class RawPeer {
 public:
  // The callbacks capture the shared State and not this, because the class has no destructor that
  // disconnects: the server may still hold them after a RawPeer is gone.
  explicit RawPeer(RoomServer& server) : server_(server) {
    state_ = std::make_shared<State>();
    auto state = state_;
    // The server can call back before Connect returns, as it does when it refuses a connection, so
    // neither callback may rely on id_.
    id_ = server.Connect(
        [state](const Bytes& frame) {
          // The first four bytes are the length prefix, which the decoder does not take. A frame
          // that fails to decode is left out of received.
          auto m = DecodeServer(frame.data() + 4, frame.size() - 4);
          if (m.ok()) state->received.push_back(std::move(*m));
        },
        [state] { state->closed = true; });
  }
  // The increment comes first, so a new peer's first message carries sequence number 1.
  void Send(const ClientMessage& m) { SendBytes(EncodeClient(++seq_, m)); }
  // Bytes go out exactly as given, with no framing added, so one call may carry half a message or
  // a bare length prefix.
  void SendBytes(const Bytes& b) { server_.Receive(id_, b.data(), b.size()); }
  bool closed() const { return state_->closed; }
  // Sets closed by hand, so that closed() is true at once whether or not the server answers
  // Disconnect with its callback.
  void Drop() {
    server_.Disconnect(id_);
    state_->closed = true;
  }
  // Returns copies in order of arrival, which stay usable after Forget or further traffic.
  template <class M>
  std::vector<M> All() const {
    std::vector<M> out;
    for (const auto& m : state_->received)
      if (auto* one = std::get_if<M>(&m)) out.push_back(*one);
    return out;
  }
  void Forget() { state_->received.clear(); }
  // Searches from the newest message back and gives null if there is none. The pointer leads into
  // received, so the next message to arrive, or Forget, can invalidate it.
  template <class M>
  const M* Last() const {
    for (auto it = state_->received.rbegin(); it != state_->received.rend(); ++it)
      if (auto* m = std::get_if<M>(&*it)) return m;
    return nullptr;
  }
  // Writable, so a test can encode frames itself and stay in sequence with ++seq(), or set the
  // counter back to repeat a number.
  uint32_t& seq() { return seq_; }

 private:
  struct State {
    std::vector<ServerMessage> received;
    bool closed = false;
  };
  RoomServer& server_;
  std::shared_ptr<State> state_;
  RoomServer::PeerId id_;
  uint32_t seq_ = 0;
};

class RoomServerHardening : public ::testing::Test {
 protected:
  RoomServerHardening() {
    RoomServerSettings s;
    s.clock = [this] { return clock_; };
    // The comparison adds 1 for any level other than Info and 0 for Info.
    s.log = [this](ServerLogLevel level, const std::string&) { warnings_ += level != ServerLogLevel::Info; };
    s.maxMessageBytes = 4096;
    server_ = std::make_unique<RoomServer>(s);
    a_ = std::make_unique<GameClient>("A", InProcessTransport::Connector(*server_));
    b_ = std::make_unique<GameClient>("B", InProcessTransport::Connector(*server_));
  }

  // A and B in a room named "Honest" with properties and an object of A's.
  void OpenHonestRoom(bool open) {
    // Must finish before CreateRoom, and A must be in the room before B joins by name, hence a
    // Settle after each step.
    for (GameClient* g : {a_.get(), b_.get()}) g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); });
    ASSERT_TRUE(Settle([&] { return a_->client().IsConnectedAndReady() && b_->client().IsConnectedAndReady(); }));
    RoomOptions options;
    options.customRoomProperties = {{"C0", Value("Personal")}};
    ASSERT_TRUE(a_->Do([&](RoomClient& rc) { return rc.CreateRoom("Honest", options); }));
    ASSERT_TRUE(Settle([&] { return a_->client().InRoom(); }));
    ASSERT_TRUE(b_->Do([](RoomClient& rc) { return rc.JoinRoom("Honest"); }));
    ASSERT_TRUE(Settle([&] { return b_->client().InRoom(); }));
    a_->Do([&](RoomClient& rc) {
      view_ = rc.Instantiate("Unit/PlayerUnit", Vector3(1, 1, 1), Quaternion::identity())
                  ->GetComponent<NetworkView>()
                  ->viewID();
      rc.LocalPlayer()->SetCustomProperties({{"team", Value(uint8_t(1))}});
      // The room is closed only now, with B already inside; closing it earlier would stand in the
      // way of B's join.
      rc.CurrentRoom()->SetIsOpen(open);
      return 0;
    });
    ASSERT_TRUE(Settle([&] { return b_->Unit(view_) != nullptr && b_->client().CurrentRoom()->IsOpen() == open; }));
  }

  // Steps A and B alone. Raw peers need no stepping, since the server answers them inside the call
  // that hands it their bytes.
  bool Settle(const std::function<bool()>& done) { return StepUntil({a_.get(), b_.get()}, done, false); }

  // clock_ and warnings_ are declared before server_, whose callbacks use them, and the clients
  // after it. Members are destroyed in reverse, so the server outlives its clients and the values
  // outlive the server.
  double clock_ = 0;
  int warnings_ = 0;
  std::unique_ptr<RoomServer> server_;
  std::unique_ptr<GameClient> a_, b_;
  // Set by OpenHonestRoom; 0 until then.
  int view_ = 0;
};

// Two ordinary members sit in a closed room while a raw peer sends 6000 rounds of random, valid
// and mutated frames. The room's state and the members' event records are then compared with what
// they were before.
TEST_F(RoomServerHardening, FuzzedInputNeverCrashesAndNeverReachesAClosedRoom) {
  OpenHonestRoom(false);
  auto before = server_->FindRoom("Honest");
  ASSERT_TRUE(before);
  size_t linesA = a_->rec().lines.size(), linesB = b_->rec().lines.size();

  // Valid messages aimed at the room, to mutate.
  RoomOptions options;
  options.maxPlayers = 2;
  // The values differ from the room's own, so a message that got through would show: C0 is "Team"
  // against "Personal", team is 2 against 1, and the stream carries (7, 7, 7), which the end of
  // the test looks for. The room list filter stops at an open bracket to give the filter parser
  // unfinished input.
  std::vector<ClientMessage> corpus = {
      HelloMsg{"1.0", "x", "y"},
      JoinRoomMsg{"Honest", {}},
      JoinOrCreateRoomMsg{"Honest", options, {}, {}},
      JoinRandomRoomMsg{},
      SetRoomPropertiesMsg{{{"C0", Value("Team")}}, {}},
      SetPlayerPropertiesMsg{1, {{"team", Value(uint8_t(2))}}, {}},
      SetRoomFlagsMsg{SetRoomFlagsMsg::Open, true, true, 0},
      RpcMsg{view_, "R5", {Value(Vector3(0, 0, 0)), Value(Quaternion::identity())}},
      DestroyMsg{view_},
      SerializeMsg{{StreamEntry{view_, {Value(Vector3(7, 7, 7)), Value(Quaternion::identity())}}}},
      InstantiateMsg{1001, "Unit/X", {}, Quaternion::identity(), 0, {}, false},
      GetRoomListMsg{{"Lobby", LobbyType::SqlLobby}, "C0 = 'Personal' AND ("},
      CreateRoomMsg{"", options, {}, {}},
      LeaveRoomMsg{true},
  };
  // The fixed seed gives the same random numbers on each run, so a failure can be repeated.
  std::mt19937 rng(2024);
  auto peer = std::make_unique<RawPeer>(*server_);
  int reconnects = 0;
  for (int i = 0; i < 6000; ++i) {
    // The peer may have been closed by the server or by Drop further down. Either way a new one
    // replaces it, starts its sequence afresh and counts as a reconnect.
    if (peer->closed()) {
      peer = std::make_unique<RawPeer>(*server_);
      ++reconnects;
    }
    if (rng() % 8 == 0) peer->Send(HelloMsg{"1.0", "h", "h"});  // a valid start now and then
    Bytes frame;
    // Two of the four values fall to default, so about half the rounds send a mutated message and
    // a quarter each of the other kinds.
    switch (rng() % 4) {
      case 0: {  // random body behind a right length
        // Between 0 and 79 bytes; an empty body makes a frame that is nothing but its prefix.
        Bytes body(rng() % 80);
        for (auto& b : body) b = static_cast<uint8_t>(rng());
        // With the right version in the first byte, the random rest can get further than a version
        // check.
        if (!body.empty()) body[0] = kProtocolVersion;
        WireWriter w;
        w.U32(static_cast<uint32_t>(body.size()));
        frame = w.bytes();
        frame.insert(frame.end(), body.begin(), body.end());
        break;
      }
      case 1:  // a valid message, in sequence
        frame = EncodeClient(++peer->seq(), corpus[rng() % corpus.size()]);
        break;
      default: {  // a mutated one, sometimes with a broken length prefix
        frame = EncodeClient(++peer->seq(), corpus[rng() % corpus.size()]);
        int edits = 1 + rng() % 3;
        // The index starts at 4, which keeps the length prefix whole: in a 20-byte frame it falls
        // on 4 to 19. The XOR value is 1 to 255, never 0, so each edit does change its byte.
        for (int e = 0; e < edits; ++e) frame[4 + rng() % (frame.size() - 4)] ^= static_cast<uint8_t>(1 + rng() % 255);
        if (rng() % 6 == 0) {
          // A broken length desynchronises the stream for good: end that connection after it.
          frame[rng() % 4] = static_cast<uint8_t>(rng());
          // Sent in one piece; continue then goes to the next round of the outer loop, which skips
          // the chunked send and so avoids sending the frame twice.
          peer->SendBytes(frame);
          peer->Drop();
          continue;
        }
        break;
      }
    }
    // Any chunking.
    size_t pos = 0;
    // Pieces are 1 to 40 bytes, cut to what is left, so a 100-byte frame might go as 40, 40 and
    // 20. If the server closes the peer midway the rest is still sent, which also tries Receive on
    // a connection that has ended.
    while (pos < frame.size()) {
      size_t n = std::min<size_t>(1 + rng() % 40, frame.size() - pos);
      peer->SendBytes(Bytes(frame.begin() + pos, frame.begin() + pos + n));
      pos += n;
    }
  }
  EXPECT_GT(reconnects, 10);  // abuse closes connections
  EXPECT_GT(server_->stats().messagesDropped, 1000u);

  auto after = server_->FindRoom("Honest");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->props, before->props);
  EXPECT_EQ(after->actors, before->actors);
  EXPECT_EQ(after->playerProps, before->playerProps);
  EXPECT_EQ(after->viewIds, before->viewIds);
  EXPECT_EQ(after->masterActor, before->masterActor);
  EXPECT_FALSE(after->isOpen);
  // A and B were not stepped during the fuzzing, so anything queued for them would show up only
  // now. Without these steps the line counts would match even if something had been relayed.
  for (int i = 0; i < 5; ++i) {
    a_->Step();
    b_->Step();
  }
  EXPECT_EQ(a_->rec().lines.size(), linesA);
  EXPECT_EQ(b_->rec().lines.size(), linesB);
  EXPECT_EQ(b_->Unit(view_)->r5Calls, 0);
  EXPECT_NE(b_->Unit(view_)->streamed, Vector3(7, 7, 7));

  // The room still works for its members.
  b_->Do([](RoomClient& rc) { return rc.CurrentRoom()->SetCustomProperties({{"k", Value(1.5)}}); });
  ASSERT_TRUE(Settle([&] { return a_->rec().Has("roomprops:k"); }));
}

// First a connection in no room, then a real member who is neither owner nor master, tries to
// change A's room and object. The room is left open so that the member can join.
TEST_F(RoomServerHardening, OnlyOwnersStreamOrDestroyAndOnlyMembersWrite) {
  OpenHonestRoom(true);
  RawPeer outsider(*server_);
  outsider.Send(HelloMsg{"1.0", "out", "out"});
  outsider.Send(SetRoomPropertiesMsg{{{"C0", Value("Team")}}, {}});
  ASSERT_NE(outsider.Last<OpFailedMsg>(), nullptr);
  EXPECT_EQ(outsider.Last<OpFailedMsg>()->op, ClientOp::SetRoomProperties);
  outsider.Send(RpcMsg{view_, "R5", {Value(Vector3(3, 3, 3)), Value(Quaternion::identity())}});
  outsider.Send(DestroyMsg{view_});

  // A member that is not the owner.
  RawPeer member(*server_);
  member.Send(HelloMsg{"1.0", "m", "m"});
  member.Send(JoinRoomMsg{"Honest", {}});
  ASSERT_NE(member.Last<JoinedRoomMsg>(), nullptr);
  int actor = member.Last<JoinedRoomMsg>()->localActor;
  member.Send(DestroyMsg{view_});
  member.Send(SerializeMsg{{StreamEntry{view_, {Value(Vector3(8, 8, 8)), Value(Quaternion::identity())}}}});
  // Views outside its own id range, or room objects from a non-master.
  member.Send(InstantiateMsg{2001, "Unit/X", {}, Quaternion::identity(), 0, {}, false});
  member.Send(InstantiateMsg{5, "Unit/X", {}, Quaternion::identity(), 0, {}, true});
  ASSERT_NE(member.Last<DestroyedMsg>(), nullptr);  // told to drop its refused copies
  // Both objects were refused; Last sees the later refusal, hence 5 and not 2001.
  EXPECT_EQ(member.Last<DestroyedMsg>()->viewId, 5);
  // Its remote calls carry its own actor number, whatever it claims.
  member.Send(RpcMsg{view_, "R5", {Value(Vector3(4, 4, 4)), Value(Quaternion::identity())}});

  // Exactly one call: the outsider's earlier R5 would have been counted here too, had it been
  // relayed.
  ASSERT_TRUE(Settle([&] { return b_->Unit(view_)->r5Calls == 1; }));
  EXPECT_EQ(b_->Unit(view_)->r5Sender, actor);
  EXPECT_NE(b_->Unit(view_)->streamed, Vector3(8, 8, 8));
  auto room = server_->FindRoom("Honest");
  EXPECT_EQ(room->viewIds, std::vector<int32_t>{view_});
  EXPECT_EQ(room->props.at("C0"), Value("Personal"));
  EXPECT_NE(a_->client().GetView(view_), nullptr);
  EXPECT_NE(b_->client().GetView(view_), nullptr);
}

// Three raw members of one room: the master (actor 1), a member (2) and a
// watcher (3) that only listens.
struct RawRoomOfThree {
  // The peers join one after another, which is what fixes the actor numbers 1, 2 and 3 the tests
  // rely on.
  explicit RawRoomOfThree(RoomServer& server) : master(server), member(server), watcher(server) {
    master.Send(HelloMsg{"1.0", "master", "master"});
    master.Send(CreateRoomMsg{"Raw", {}, {}, {}});
    for (RawPeer* p : {&member, &watcher}) {
      p->Send(HelloMsg{"1.0", "p", "p"});
      p->Send(JoinRoomMsg{"Raw", {}});
    }
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(master.Last<JoinedRoomMsg>()->localActor, 1);
    EXPECT_EQ(member.Last<JoinedRoomMsg>()->localActor, 2);
    EXPECT_EQ(watcher.Last<JoinedRoomMsg>()->localActor, 3);
    // Clears the traffic of joining, so later counts cover only what the test itself sets off.
    for (RawPeer* p : {&master, &member, &watcher}) p->Forget();
  }
  static InstantiateMsg Object(int32_t viewId, bool roomOwned) {
    return InstantiateMsg{viewId, "Unit/X", {}, Quaternion::identity(), 0, {}, roomOwned};
  }
  // Each value is made from its view id, so 2001 carries (2001, 0, 0) and a relay that paired an
  // entry with another's values would be noticed.
  static SerializeMsg Stream(std::vector<int32_t> viewIds) {
    SerializeMsg m;
    for (int32_t id : viewIds) m.entries.push_back(StreamEntry{id, {Value(Vector3(id, 0, 0))}});
    return m;
  }
  RawPeer master, member, watcher;
};

TEST_F(RoomServerHardening, OnlyTheMasterStreamsOrDestroysRoomObjects) {
  RawRoomOfThree room(*server_);
  room.master.Send(RawRoomOfThree::Object(5, true));
  room.member.Send(RawRoomOfThree::Object(2001, false));
  ASSERT_EQ(server_->FindRoom("Raw")->viewIds, (std::vector<int32_t>{5, 2001}));
  room.watcher.Forget();
  // The server's own count also catches a relay to someone whose messages are not looked at.
  uint64_t relayed = server_->stats().relayed;

  // The member streams the room object and destroys it: nothing reaches anyone.
  room.member.Send(RawRoomOfThree::Stream({5}));
  room.member.Send(DestroyMsg{5});
  EXPECT_TRUE(room.watcher.All<SerializeRelayMsg>().empty());
  EXPECT_TRUE(room.watcher.All<DestroyedMsg>().empty());
  EXPECT_TRUE(room.master.All<SerializeRelayMsg>().empty());
  EXPECT_TRUE(room.master.All<DestroyedMsg>().empty());
  EXPECT_EQ(server_->stats().relayed, relayed);
  EXPECT_EQ(server_->FindRoom("Raw")->viewIds, (std::vector<int32_t>{5, 2001}));

  // A mixed stream keeps only the entries the sender controls.
  room.member.Send(RawRoomOfThree::Stream({5, 2001}));
  auto mixed = room.watcher.All<SerializeRelayMsg>();
  ASSERT_EQ(mixed.size(), 1u);
  ASSERT_EQ(mixed[0].entries.size(), 1u);
  EXPECT_EQ(mixed[0].entries[0].viewId, 2001);
  EXPECT_EQ(mixed[0].entries[0].values, RawRoomOfThree::Stream({2001}).entries[0].values);
  EXPECT_EQ(mixed[0].sender, 2);
  room.watcher.Forget();
  // The refused entry sits between two good ones, so the last must keep its own values when it
  // moves up to index 1. It also shows that a view listed twice is relayed twice.
  room.member.Send(RawRoomOfThree::Stream({2001, 5, 2001}));
  mixed = room.watcher.All<SerializeRelayMsg>();
  ASSERT_EQ(mixed.size(), 1u);
  ASSERT_EQ(mixed[0].entries.size(), 2u);
  EXPECT_EQ(mixed[0].entries[1].viewId, 2001);
  EXPECT_EQ(mixed[0].entries[1].values, RawRoomOfThree::Stream({2001}).entries[0].values);
  room.watcher.Forget();

  // The master does both.
  room.master.Send(RawRoomOfThree::Stream({5}));
  auto streamed = room.watcher.All<SerializeRelayMsg>();
  ASSERT_EQ(streamed.size(), 1u);
  EXPECT_EQ(streamed[0].entries.at(0).viewId, 5);
  EXPECT_EQ(streamed[0].sender, 1);
  room.master.Send(DestroyMsg{5});
  ASSERT_EQ(room.watcher.All<DestroyedMsg>().size(), 1u);
  EXPECT_EQ(room.watcher.Last<DestroyedMsg>()->viewId, 5);
  EXPECT_EQ(server_->FindRoom("Raw")->viewIds, (std::vector<int32_t>{2001}));
}

// The cases try both ends of each range and the ids just outside: 2001 and 2999 are taken from the
// member, 2000 and 3000 are not. They share one room and run in order, so objects taken earlier
// are still there in later cases.
TEST_F(RoomServerHardening, ViewIdsAreTakenExactlyInsideTheSendersRange) {
  // Actor 2 owns 2001-2999; room objects, from the master only, take 1-999.
  const struct {
    bool fromMaster;
    int32_t viewId;
    bool roomOwned;
    bool taken;
  } cases[] = {
      {false, 2000, false, false}, {false, 2001, false, true}, {false, 2999, false, true}, {false, 3000, false, false},
      {false, 1001, false, false}, {true, 0, true, false},     {true, 1, true, true},      {true, 999, true, true},
      {true, 1000, true, false},   {true, 1999, false, true},  {true, 2000, false, false},
  };
  RawRoomOfThree room(*server_);
  std::vector<int32_t> live;
  for (const auto& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.viewId) + (c.roomOwned ? " (room)" : "") +
                 (c.fromMaster ? " from the master" : " from the member"));
    RawPeer& sender = c.fromMaster ? room.master : room.member;
    sender.Forget();
    room.watcher.Forget();
    sender.Send(RawRoomOfThree::Object(c.viewId, c.roomOwned));
    // Grows only when a case is taken, so after a refusal the comparison also proves that the
    // earlier objects were left alone.
    if (c.taken) live.push_back(c.viewId);
    EXPECT_EQ(server_->FindRoom("Raw")->viewIds, live);
    EXPECT_EQ(room.watcher.All<InstantiatedMsg>().size(), c.taken ? 1u : 0u);
    // A refused sender is told to drop the copy it made.
    ASSERT_EQ(sender.All<DestroyedMsg>().size(), c.taken ? 0u : 1u);
    if (!c.taken) {
      EXPECT_EQ(sender.Last<DestroyedMsg>()->viewId, c.viewId);
    }
  }
}

TEST_F(RoomServerHardening, OversizedOutOfOrderAndFloodingInputIsDroppedThenDisconnected) {
  RawPeer peer(*server_);
  peer.Send(HelloMsg{"1.0", "p", "p"});
  ASSERT_NE(peer.Last<WelcomeMsg>(), nullptr);
  // Oversized: announced beyond the 4096-byte limit, skipped while it streams.
  WireWriter w;
  w.U32(100000);
  peer.SendBytes(w.bytes());
  // Exactly as many bytes as the prefix announced. One more or fewer and the next message would be
  // read from the wrong place.
  peer.SendBytes(Bytes(100000, 0x41));
  EXPECT_FALSE(peer.closed());
  // The stream is in step again afterwards.
  peer.Send(CreateRoomMsg{"Mine", {}, {}, {}});
  ASSERT_NE(peer.Last<JoinedRoomMsg>(), nullptr);
  // Out of order: a repeated sequence number is dropped.
  peer.seq() = 1;
  peer.Send(SetRoomPropertiesMsg{{{"k", Value(1)}}, {}});
  EXPECT_FALSE(server_->FindRoom("Mine")->props.count("k"));
  // Moves past the numbers used so far, so that the flood is not dropped as repeats.
  peer.seq() = 100;
  // Flooding: past the burst, messages are dropped and the connection closed.
  for (int i = 0; i < 3000 && !peer.closed(); ++i) peer.Send(SetRoomPropertiesMsg{{{"n", Value(i)}}, {}});
  EXPECT_TRUE(peer.closed());
  EXPECT_NE(peer.Last<KickedMsg>(), nullptr);
  EXPECT_FALSE(server_->FindRoom("Mine"));  // its only player is gone
  EXPECT_EQ(server_->stats().connectionsClosed, 1u);
  EXPECT_GT(warnings_, 0);
}

// Sends 5000 property writes over ten seconds of test time, more than the 3000 at most that the
// flooding test needs to be cut off with a still clock. It passes only if the allowance grows as
// the clock moves.
TEST_F(RoomServerHardening, RateRefillsWithTheClock) {
  RawPeer peer(*server_);
  peer.Send(HelloMsg{"1.0", "p", "p"});
  peer.Send(CreateRoomMsg{"Steady", {}, {}, {}});
  for (int second = 0; second < 10; ++second) {
    for (int i = 0; i < 500; ++i) peer.Send(SetRoomPropertiesMsg{{{"n", Value(i)}}, {}});
    clock_ += 1.0;
  }
  EXPECT_FALSE(peer.closed());  // 500 a second stays under the default 600
  // 499 is the final write of the last round, so the peer was still being served at the end.
  EXPECT_EQ(server_->FindRoom("Steady")->props.at("n"), Value(499));
}

}  // namespace

// A server of its own settings on a clock the test moves.
struct LimitedServer {
  // tune runs after the clock and log are set and before the server is built, so it can override
  // either. The clock callback holds this, so the struct must stay where it was made and not be
  // copied or moved.
  explicit LimitedServer(const std::function<void(RoomServerSettings&)>& tune) {
    RoomServerSettings s;
    s.clock = [this] { return clock; };
    s.log = [](ServerLogLevel, const std::string&) {};
    tune(s);
    server = std::make_unique<RoomServer>(s);
  }
  double clock = 0;
  std::unique_ptr<RoomServer> server;
};

TEST(RoomServerLimits, ConnectionsPastTheCapAreRefusedAtOnce) {
  LimitedServer l([](RoomServerSettings& s) { s.maxConnections = 2; });
  RawPeer a(*l.server), b(*l.server);
  // The third connection against a cap of 2. It is closed during construction, before it has sent
  // anything.
  RawPeer refused(*l.server);
  EXPECT_TRUE(refused.closed());
  ASSERT_NE(refused.Last<KickedMsg>(), nullptr);
  EXPECT_EQ(refused.Last<KickedMsg>()->reason, "the server is full");
  EXPECT_EQ(l.server->PeerCount(), 2u);
  a.Send(HelloMsg{"1.0", "a", "a"});
  EXPECT_NE(a.Last<WelcomeMsg>(), nullptr);
  // A freed place takes the next one.
  b.Drop();
  RawPeer next(*l.server);
  EXPECT_FALSE(next.closed());
  next.Send(HelloMsg{"1.0", "n", "n"});
  EXPECT_NE(next.Last<WelcomeMsg>(), nullptr);
}

// Time passes only when the test sets the clock, and the time-outs are checked by calling Sweep.
// half never completes a greeting and meets the 10-second limit; the other two have greeted and
// fall under the 60-second one.
TEST(RoomServerLimits, HalfAMessageOrSilencePastItsTimeOutIsClosed) {
  LimitedServer l([](RoomServerSettings& s) {
    s.helloTimeoutSeconds = 10;
    s.idleTimeoutSeconds = 60;
  });
  RawPeer half(*l.server), silent(*l.server), talker(*l.server);
  const Bytes hello = EncodeClient(1, HelloMsg{"1.0", "h", "h"});
  // Five bytes are the four-byte length prefix and one byte of the body, so the server has a
  // message begun but not finished.
  half.SendBytes(Bytes(hello.begin(), hello.begin() + 5));
  silent.Send(HelloMsg{"1.0", "s", "s"});
  talker.Send(HelloMsg{"1.0", "t", "t"});
  ASSERT_NE(talker.Last<WelcomeMsg>(), nullptr);
  EXPECT_EQ(talker.Last<WelcomeMsg>()->keepAliveSeconds, 15);  // a quarter of the idle time-out

  l.clock = 9.5;
  l.server->Sweep();
  EXPECT_FALSE(half.closed());
  l.clock = 10.5;
  l.server->Sweep();
  EXPECT_TRUE(half.closed());
  EXPECT_FALSE(silent.closed());

  // Restarts the talker's idle time at 40. At 60.5 it has been quiet for 20.5 seconds, the silent
  // peer for 60.5; at 100.5 the talker reaches 60.5 as well.
  l.clock = 40;
  talker.Send(KeepAliveMsg{});
  l.clock = 60.5;
  l.server->Sweep();
  EXPECT_TRUE(silent.closed());
  EXPECT_FALSE(talker.closed());
  EXPECT_EQ(l.server->PeerCount(), 1u);
  EXPECT_EQ(l.server->stats().connectionsClosed, 2u);
  l.clock = 100.5;
  l.server->Sweep();
  EXPECT_TRUE(talker.closed());
}

TEST(RoomServerLimits, WritesPastTheStateLimitsAreRefusedAndAJoinStaysSmall) {
  constexpr size_t kRoom = 4000, kPlayer = 600;
  LimitedServer l([](RoomServerSettings& s) {
    s.maxRoomStateBytes = kRoom;
    s.maxPlayerStateBytes = kPlayer;
  });
  RawPeer owner(*l.server), other(*l.server);
  owner.Send(HelloMsg{"1.0", "owner", "u1"});
  owner.Send(CreateRoomMsg{"Full", {}, {}, {}});
  ASSERT_NE(owner.Last<JoinedRoomMsg>(), nullptr);
  other.Send(HelloMsg{"1.0", "other", "u2"});
  other.Send(JoinRoomMsg{"Full", {}});
  ASSERT_NE(other.Last<JoinedRoomMsg>(), nullptr);
  // Gives the latest refused operation, with Hello standing for no refusal; none of the checks
  // expects Hello.
  auto refusedOp = [](RawPeer& p) { return p.Last<OpFailedMsg>() ? p.Last<OpFailedMsg>()->op : ClientOp::Hello; };

  // Room properties: writes fit until the room is full; a removal frees room.
  int accepted = 0;
  // Eight values of 500 characters would alone fill the 4000 bytes, and keys take space too, so
  // fewer than 8 fit. After the first refusal Last keeps finding it, so counting stops there; the
  // comparison with props.size() confirms that no later write got in.
  for (int i = 0; i < 10; ++i) {
    owner.Send(SetRoomPropertiesMsg{{{"k" + std::to_string(i), Value(std::string(500, 'x'))}}, {}});
    if (!owner.Last<OpFailedMsg>()) ++accepted;
  }
  EXPECT_EQ(refusedOp(owner), ClientOp::SetRoomProperties);
  EXPECT_GE(accepted, 5);
  EXPECT_LT(accepted, 8);
  EXPECT_EQ(static_cast<int>(l.server->FindRoom("Full")->props.size()), accepted);
  // An empty Value removes the key. Dropping k0 frees more than 500 bytes, enough for the 400
  // characters the other player writes next.
  owner.Send(SetRoomPropertiesMsg{{{"k0", Value()}}, {}});
  other.Send(SetRoomPropertiesMsg{{{"late", Value(std::string(400, 'y'))}}, {}});
  EXPECT_EQ(other.Last<OpFailedMsg>(), nullptr);
  EXPECT_TRUE(l.server->FindRoom("Full")->props.count("late"));

  // A player's properties, whoever writes them, and its nickname.
  other.Send(SetPlayerPropertiesMsg{1, {{"p", Value(std::string(kPlayer, 'p'))}}, {}});
  EXPECT_EQ(refusedOp(other), ClientOp::SetPlayerProperties);
  EXPECT_TRUE(l.server->FindRoom("Full")->playerProps.at(1).empty());
  owner.Send(SetNickNameMsg{std::string(kPlayer, 'n')});
  // The owner's last refusal was SetRoomProperties, so finding SetNickName proves this one is new.
  EXPECT_EQ(refusedOp(owner), ClientOp::SetNickName);

  // An object whose instantiation data would not fit: its creator drops it.
  other.Send(InstantiateMsg{2001, "Unit/X", {}, Quaternion::identity(), 0, {Value(std::string(2000, 'd'))}, false});
  ASSERT_NE(other.Last<DestroyedMsg>(), nullptr);
  EXPECT_EQ(other.Last<DestroyedMsg>()->viewId, 2001);
  EXPECT_TRUE(l.server->FindRoom("Full")->viewIds.empty());

  // A joiner that would not fit is refused; one that fits gets the whole room
  // in one message no bigger than the room limit and the joiner's request.
  RawPeer big(*l.server), small(*l.server);
  big.Send(HelloMsg{"1.0", "big", "u3"});
  big.Send(JoinRoomMsg{"Full", {{"b", Value(std::string(kPlayer, 'b'))}}});
  EXPECT_EQ(big.Last<JoinedRoomMsg>(), nullptr);
  ASSERT_NE(big.Last<OpFailedMsg>(), nullptr);
  EXPECT_EQ(big.Last<OpFailedMsg>()->code, ErrorCode::GameFull);
  // Two removals in one message free over 1000 bytes, making room for the small joiner.
  owner.Send(SetRoomPropertiesMsg{{{"k1", Value()}, {"k2", Value()}}, {}});
  small.Send(HelloMsg{"1.0", "small", "u4"});
  // Kept in a variable because its encoded size is part of the bound checked at the end.
  const JoinRoomMsg join{"Full", {{"s", Value(std::string(100, 's'))}}};
  small.Send(join);
  const JoinedRoomMsg* joined = small.Last<JoinedRoomMsg>();
  ASSERT_NE(joined, nullptr);
  // The owner, the other player and the joiner itself; the refused one left no trace.
  EXPECT_EQ(joined->players.size(), 3u);
  EXPECT_LE(EncodeServer(*joined).size(), kRoom + EncodeClient(1, join).size());
}
