// The room server executable under hostile clients and load, over loopback
// TCP: descriptors running out, half messages and silence, more connections
// than it takes, a member that never reads and a room written past its
// limits. Honest clients must go on playing through all of it.
#include <gtest/gtest.h>

#include <memory>

#include "RoomTestSupport.h"
#include "ServerProcess.h"
#include "platform/room/TcpTransport.h"

namespace {

using namespace roomtest;

#if defined(__SANITIZE_ADDRESS__)
// Puts the server under one kind of pressure per test and checks that clients which behave still
// get service. Each test starts its own server process, often with a limit lowered by a flag so
// that it is reached quickly. RawTcpPeer misbehaves by sending partial data, staying silent or
// leaving its socket unread, while GameClient and HonestPair go through the real client code.
// Outcomes are read from the messages received, the process's memory and its log.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Two game worlds that connect, meet in `room` and get a remote call through.
class HonestPair {
 public:
  explicit HonestPair(uint16_t port)
      : a_("A", TcpTransport::Connector("127.0.0.1", port)), b_("B", TcpTransport::Connector("127.0.0.1", port)) {}

  ::testing::AssertionResult Play(const std::string& room) {
    // Play may be repeated on one pair: clients already connected or in a room skip those steps,
    // and a client in a room stays there whatever `room` says.
    for (GameClient* g : {&a_, &b_})
      if (!g->client().IsConnectedAndReady() && !g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }))
        return ::testing::AssertionFailure() << "connect refused";
    if (!Step([&] { return a_.client().IsConnectedAndReady() && b_.client().IsConnectedAndReady(); }))
      return ::testing::AssertionFailure() << "the pair did not connect";
    // One client at a time: the second asks only when the first is inside, so it finds the room
    // instead of racing to create it.
    for (GameClient* g : {&a_, &b_}) {
      if (g->client().InRoom()) continue;
      g->Do([&](RoomClient& rc) { return rc.JoinOrCreateRoom(room, {}, {}); });
      if (!Step([&] { return g->client().InRoom(); })) return ::testing::AssertionFailure() << "no room for the pair";
    }
    int id = a_.Do([](RoomClient& rc) {
      return rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
    });
    if (!Step([&] { return b_.Unit(id) != nullptr; })) return ::testing::AssertionFailure() << "no object relayed";
    a_.Do([&](RoomClient& rc) {
      return rc.GetView(id)->RPC(&TestUnit::OnTransform, Vector3(0, 1, 0), Quaternion::identity());
    });
    // Each Play creates a new object, so its counter starts at zero and exactly one call is
    // expected on a repeat too.
    if (!Step([&] { return b_.Unit(id)->r5Calls == 1; })) return ::testing::AssertionFailure() << "no call relayed";
    return ::testing::AssertionSuccess();
  }
  bool Step(const std::function<bool()>& done) { return StepUntil({&a_, &b_}, done, true); }
  GameClient& a() { return a_; }

 private:
  GameClient a_, b_;
};

TEST(RoomServerUnderLoad, AfterDescriptorsRanOutANewPairJoinsAndRelays) {
  // The connection cap is set far above the 80 peers of the flood, so that descriptors run out
  // first.
  ServerProcess server({"--max-connections", "100000"});
  ASSERT_NE(server.port(), 0) << "the server did not start";
  // Lowered only once the server is listening, so its start-up is not affected; descriptors it
  // already holds count towards the 40.
  ASSERT_TRUE(server.LimitDescriptors(40));
  {
    std::vector<std::unique_ptr<RawTcpPeer>> flood;
    for (int i = 0; i < 80; ++i) flood.push_back(std::make_unique<RawTcpPeer>(server.port()));
    // A connect can complete in the kernel's listen queue before the server accepts it, so the
    // server needs time to work through the flood.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(server.Alive());
  }  // the flood goes; its descriptors come free in the server
  HonestPair pair(server.port());
  EXPECT_TRUE(pair.Play("AfterFlood"));
  EXPECT_NE(server.Log().find("cannot accept a connection"), std::string::npos) << "descriptors never ran out";
}

TEST(RoomServerUnderLoad, HalfAMessageThenSilenceIsClosedAfterTheTimeOut) {
  ServerProcess server({"--hello-timeout", "0.5", "--idle-timeout", "1"});
  ASSERT_NE(server.port(), 0) << "the server did not start";
  RawTcpPeer half(server.port()), quiet(server.port());
  const Bytes hello = EncodeClient(1, HelloMsg{"1.0", "h", "h"});
  ASSERT_TRUE(half.SendBytes(Bytes(hello.begin(), hello.begin() + 6)));
  ASSERT_TRUE(quiet.Send(HelloMsg{"1.0", "q", "q"}));
  auto start = std::chrono::steady_clock::now();
  // The clock started after the bytes were sent, slightly later than the server's own count could
  // begin, hence a lower bound of 0.4 s for a 0.5 s time-out.
  EXPECT_TRUE(half.WaitClosed(5));
  double halfAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(halfAfter, 0.4);
  // A connection that said hello and nothing since goes after the idle time-out.
  EXPECT_TRUE(quiet.WaitClosed(5));
  ASSERT_NE(quiet.Last<WelcomeMsg>(), nullptr);
  EXPECT_DOUBLE_EQ(quiet.Last<WelcomeMsg>()->keepAliveSeconds, 0.25);
  // An honest client with nothing to say keeps its connection by keep-alives.
  GameClient idle("Idle", TcpTransport::Connector("127.0.0.1", server.port()));
  ASSERT_TRUE(idle.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(StepUntil(
      {&idle}, [&] { return idle.client().IsConnectedAndReady(); }, true));
  idle.Do([](RoomClient& rc) { return rc.JoinOrCreateRoom("Quiet", {}, {}); });
  ASSERT_TRUE(StepUntil(
      {&idle}, [&] { return idle.client().InRoom(); }, true));
  // Two and a half idle time-outs of 1 s, yet well inside StepUntil's own 15 s bound; the client
  // is stepped throughout so that it can keep the connection alive.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  StepUntil(
      {&idle}, [&] { return std::chrono::steady_clock::now() > until; }, true);
  EXPECT_TRUE(idle.client().InRoom());
}

TEST(RoomServerUnderLoad, ConnectionsPastTheCapAreRefusedWhileAnHonestPairPlays) {
  ServerProcess server({"--max-connections", "4"});
  ASSERT_NE(server.port(), 0) << "the server did not start";
  HonestPair pair(server.port());
  // The pair must be connected first: it takes two of the four places, which leaves two for the
  // six extra peers and makes four refusals.
  ASSERT_TRUE(pair.Play("Capped"));
  std::vector<std::unique_ptr<RawTcpPeer>> extra;
  for (int i = 0; i < 6; ++i) extra.push_back(std::make_unique<RawTcpPeer>(server.port()));
  int refused = 0;
  for (auto& peer : extra) {
    // An accepted peer stays open through the wait and is skipped; a refused one has its kick
    // message stored by the same reads that notice the close.
    if (!peer->WaitClosed(0.5)) continue;
    ++refused;
    ASSERT_NE(peer->Last<KickedMsg>(), nullptr);
    EXPECT_EQ(peer->Last<KickedMsg>()->reason, "the server is full");
  }
  EXPECT_EQ(refused, 4);
  EXPECT_TRUE(pair.Play("Capped"));
}

TEST(RoomServerUnderLoad, AMemberThatNeverReadsIsCutOffAndTheMemoryReturns) {
  ServerProcess server({"--max-queued-bytes", "1000000"});
  ASSERT_NE(server.port(), 0) << "the server did not start";
  // The small receive buffer makes unread data back up into the server sooner instead of resting
  // in the sleeper's socket.
  RawTcpPeer sender(server.port()), sleeper(server.port(), 4096);
  sender.Send(HelloMsg{"1.0", "s", "s"});
  sender.Send(CreateRoomMsg{"Slow", {}, {}, {}});
  // Created before the sleeper joins, so the InstantiatedMsg awaited below shows that the sleeper
  // has caught up with the room. It reads nothing after that.
  sender.Send(InstantiateMsg{1001, "Unit/X", {}, Quaternion::identity(), 0, {}, false});
  ASSERT_TRUE(sender.ReadUntil([&] { return sender.Last<JoinedRoomMsg>() != nullptr; }));
  sleeper.Send(HelloMsg{"1.0", "z", "z"});
  sleeper.Send(JoinRoomMsg{"Slow", {}});
  ASSERT_TRUE(sleeper.ReadUntil([&] { return sleeper.Last<InstantiatedMsg>() != nullptr; }));
  const int sleeperActor = sleeper.Last<JoinedRoomMsg>()->localActor;
  ASSERT_TRUE(sender.ReadUntil([&] { return sender.Last<PlayerJoinedMsg>() != nullptr; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const long before = server.RssKb();

  // 60 MB of remote calls for a member that reads none of them.
  const RpcMsg call{1001, "R5", {Value(std::string(60000, 'r'))}};
  auto cut = [&] { return sender.Last<PlayerLeftMsg>() && sender.Last<PlayerLeftMsg>()->actor == sleeperActor; };
  // 1000 calls of 60,000 bytes far exceed the 1,000,000 bytes allowed in the queue, so the loop
  // normally ends early through `cut`.
  for (int i = 0; i < 1000 && !cut(); ++i) {
    ASSERT_TRUE(sender.Send(call));
    // Takes in whatever has arrived without waiting, which lets `cut` see the departure and keeps
    // the sender from becoming a slow reader itself.
    sender.Pump(0);
  }
  EXPECT_TRUE(sender.ReadUntil(cut)) << "the member that does not read was never cut off";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const long after = server.RssKb();
  // The bound is 16 MiB, or 64 MiB under AddressSanitizer, which holds on to freed blocks for a
  // while; keeping the whole 60 MB would exceed the normal bound.
  EXPECT_LT(after - before, kSanitized ? 64 * 1024 : 16 * 1024) << before << " KiB before, " << after << " after";
  EXPECT_TRUE(server.Alive());
}

TEST(RoomServerUnderLoad, AnOversizedPropertyWriteIsRefusedAndALateJoinerStillJoins) {
  ServerProcess server;
  ASSERT_NE(server.port(), 0) << "the server did not start";
  RawTcpPeer writer(server.port());
  writer.Send(HelloMsg{"1.0", "w", "w"});
  writer.Send(CreateRoomMsg{"Big", {}, {}, {}});
  ASSERT_TRUE(writer.ReadUntil([&] { return writer.Last<JoinedRoomMsg>() != nullptr; }));
  // 18 MB of room properties in all: more than a join may carry.
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(writer.Send(SetRoomPropertiesMsg{{{"k" + std::to_string(i), Value(std::string(60000, 'p'))}}, {}}));
    writer.Pump(0);
  }
  // Each write is answered by a failure or a change notice, so a sum of 300 means that the server
  // has dealt with them all and the accepted count is final.
  ASSERT_TRUE(writer.ReadUntil(
      [&] { return writer.Count<OpFailedMsg>() + writer.Count<RoomPropertiesChangedMsg>() == 300; }, 20));
  const int accepted = writer.Count<RoomPropertiesChangedMsg>();
  EXPECT_GT(writer.Count<OpFailedMsg>(), 0);
  EXPECT_EQ(writer.Last<OpFailedMsg>()->op, ClientOp::SetRoomProperties);

  GameClient late("Late", TcpTransport::Connector("127.0.0.1", server.port()));
  ASSERT_TRUE(late.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(StepUntil(
      {&late}, [&] { return late.client().IsConnectedAndReady(); }, true));
  late.Do([](RoomClient& rc) { return rc.JoinRoom("Big"); });
  ASSERT_TRUE(StepUntil(
      {&late}, [&] { return late.client().InRoom(); }, true))
      << "the late joiner did not join";
  // Every write used a key of its own, so the late joiner must hold exactly one property for each
  // accepted write.
  EXPECT_EQ(static_cast<int>(late.client().CurrentRoom()->CustomProperties().size()), accepted);
}

}  // namespace
