// The matchmaking-to-race scenario across several worlds, once with the
// in-process server and once over loopback TCP.
#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "platform/room/TcpTransport.h"
#include "platform/room/server/TcpRoomServer.h"

namespace {

using namespace roomtest;

enum class Wire { InProcess, Tcp };

class RoomScenario : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override {
    RoomServerSettings settings;
    settings.clock = [this] { return clock_; };
    settings.log = [](ServerLogLevel, const std::string&) {};
    server_ = std::make_unique<RoomServer>(settings);
    if (tcp()) {
      tcpServer_ = std::make_unique<TcpRoomServer>(*server_);
      auto port = tcpServer_->Start("127.0.0.1", 0);
      ASSERT_TRUE(port.ok()) << port.message();
      connector_ = TcpTransport::Connector("127.0.0.1", *port);
    } else {
      connector_ = InProcessTransport::Connector(*server_);
    }
  }
  void TearDown() override {
    clients_.clear();
    if (tcpServer_) tcpServer_->Stop();
  }

  bool tcp() const { return GetParam() == Wire::Tcp; }
  GameClient& Add(const std::string& name) {
    clients_.push_back(std::make_unique<GameClient>(name, connector_));
    return *clients_.back();
  }
  std::vector<GameClient*> All() {
    std::vector<GameClient*> out;
    for (auto& c : clients_) out.push_back(c.get());
    return out;
  }
  bool Until(const std::function<bool()>& done) { return StepUntil(All(), done, tcp()); }

  double clock_ = 1000.0;  // the server's network time in the in-process run
  std::unique_ptr<RoomServer> server_;
  std::unique_ptr<TcpRoomServer> tcpServer_;
  RoomConnector connector_;
  std::vector<std::unique_ptr<GameClient>> clients_;
};

TEST_P(RoomScenario, MatchPropertiesObjectsCallsStreamsHandOverAndLateJoiner) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  GameClient& c = Add("C");
  GameClient& d = Add("D");
  for (auto* g : All()) ASSERT_TRUE(g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(Until([&] {
    for (auto* g : All())
      if (!g->client().IsConnectedAndReady()) return false;
    return true;
  }));
  if (!tcp()) {  // synchronised at connect, then carried on by the world's clock
    EXPECT_NEAR(a.client().Time(), 1000.0, 0.1);
    EXPECT_NEAR(a.client().Time(), d.client().Time(), 0.1);
  }

  // Three "Personal" players meet in one room; the "Team" player gets its own.
  for (GameClient* g : {&a, &b, &c, &d}) {
    std::string code = g == &d ? "Team" : "Personal";
    ASSERT_TRUE(
        g->Do([&](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams(code), "", MatchOptions(code)); }));
    if (tcp()) {  // a fixed join order
      ASSERT_TRUE(Until([&] { return g->client().InRoom(); }));
    }
  }
  ASSERT_TRUE(Until([&] {
    for (auto* g : All())
      if (!g->client().InRoom()) return false;
    return a.client().CurrentRoom()->PlayerCount() == 3;
  }));
  std::string roomName = a.client().CurrentRoom()->name();
  EXPECT_EQ(b.client().CurrentRoom()->name(), roomName);
  EXPECT_EQ(c.client().CurrentRoom()->name(), roomName);
  EXPECT_NE(d.client().CurrentRoom()->name(), roomName);
  EXPECT_TRUE(a.rec().Has("created") && a.rec().Has("joined"));
  EXPECT_TRUE(b.rec().Has("joined") && !b.rec().Has("created"));
  EXPECT_TRUE(c.rec().Has("joined") && !c.rec().Has("created"));
  EXPECT_TRUE(d.rec().Has("created"));
  EXPECT_TRUE(a.rec().Has("entered:2") && a.rec().Has("entered:3"));
  EXPECT_TRUE(a.client().IsMasterClient());
  EXPECT_EQ(a.client().PlayerList().size(), 3u);
  EXPECT_EQ(c.client().CurrentRoom()->GetPlayer(2)->nickName(), "B");
  EXPECT_EQ(c.client().CurrentRoom()->GetPlayer(2)->userId(), "user-B");

  // A room property written by B reaches all three, B included, each cache
  // already holding it when its callback runs; a player property likewise.
  ASSERT_TRUE(b.Do([](RoomClient& rc) {
    return rc.CurrentRoom()->SetCustomProperties({{"rsn", Value("PvPScene_2")}});
  }));
  ASSERT_TRUE(c.Do([](RoomClient& rc) { return rc.LocalPlayer()->SetCustomProperties({{"lv", Value("3")}}); }));
  ASSERT_TRUE(Until([&] {
    for (GameClient* g : {&a, &b, &c})
      if (!g->rec().Has("roomprops:rsn") || !g->rec().Has("playerprops:3:lv")) return false;
    return true;
  }));
  for (GameClient* g : {&a, &b, &c}) {
    EXPECT_FALSE(g->rec().cacheBehind) << g->world().name();
    EXPECT_EQ(g->client().CurrentRoom()->CustomProperties().at("rsn").ToString(), "PvPScene_2");
    EXPECT_EQ(g->client().CurrentRoom()->GetPlayer(3)->CustomProperties().at("lv"), Value("3"));
  }
  EXPECT_FALSE(d.rec().Has("roomprops:rsn"));

  // B's object appears everywhere under one view id; A's room object too.
  int unitId = 0, aiId = 0;
  b.Do([&](RoomClient& rc) {
    GameObject* go =
        rc.Instantiate("Unit/PlayerUnit", Vector3(1, 2, 3), Quaternion::identity(), 0, {Value(int32_t(7))});
    ASSERT_NE(go, nullptr);
    unitId = go->GetComponent<NetworkView>()->viewID();
    EXPECT_TRUE(go->GetComponent<TestUnit>()->instantiated);  // inside the call
  });
  a.Do([&](RoomClient& rc) {
    GameObject* go = rc.InstantiateRoomObject("Unit/PlayerAIUnit", Vector3(0, 0, 5), Quaternion::identity());
    ASSERT_NE(go, nullptr);
    aiId = go->GetComponent<NetworkView>()->viewID();
  });
  EXPECT_EQ(unitId, 2001);
  EXPECT_EQ(aiId, 1);
  ASSERT_TRUE(Until([&] { return a.Unit(unitId) && c.Unit(unitId) && b.Unit(aiId) && c.Unit(aiId); }));
  for (GameClient* g : {&a, &b, &c}) {
    NetworkView* view = g->client().GetView(unitId);
    EXPECT_EQ(view->ownerActorNr(), 2);
    EXPECT_EQ(view->owner()->nickName(), "B");
    EXPECT_EQ(view->IsMine(), g == &b);
    EXPECT_EQ(view->instantiationData(), std::vector<Value>{Value(int32_t(7))});
    EXPECT_TRUE(g->Unit(unitId)->instantiated);
    EXPECT_EQ(g->Unit(unitId)->creatorActor, 2);
    NetworkView* ai = g->client().GetView(aiId);
    EXPECT_TRUE(ai->IsRoomView());
    EXPECT_EQ(ai->ownerActorNr(), 0);
    EXPECT_EQ(ai->IsMine(), g == &a);
  }
  EXPECT_EQ(d.client().GetView(unitId), nullptr);

  // A remote call runs at once on the caller, on the others at their next pump.
  b.Do([&](RoomClient& rc) {
    EXPECT_TRUE(rc.GetView(unitId)->RPC(&TestUnit::OnTransform, Vector3(5, 0, 0), Quaternion::identity()));
  });
  EXPECT_EQ(b.Unit(unitId)->r5Calls, 1);
  EXPECT_EQ(a.Unit(unitId)->r5Calls, 0);
  if (!tcp()) {
    b.Step();  // B's frame hands the call to the server
    EXPECT_EQ(a.Unit(unitId)->r5Calls, 0);
    a.Step();
    EXPECT_EQ(a.Unit(unitId)->r5Calls, 1);
    EXPECT_EQ(c.Unit(unitId)->r5Calls, 0);
    c.Step();
    EXPECT_EQ(c.Unit(unitId)->r5Calls, 1);
  }
  ASSERT_TRUE(Until([&] { return a.Unit(unitId)->r5Calls == 1 && c.Unit(unitId)->r5Calls == 1; }));
  EXPECT_EQ(a.Unit(unitId)->r5Sender, 2);
  EXPECT_EQ(c.Unit(unitId)->transform()->position(), Vector3(5, 0, 0));

  // B's stream reaches the copies.
  b.Do([&](RoomClient& rc) { rc.GetView(unitId)->transform()->SetPosition(Vector3(9, 9, 9)); });
  ASSERT_TRUE(Until(
      [&] { return a.Unit(unitId)->streamed == Vector3(9, 9, 9) && c.Unit(unitId)->streamed == Vector3(9, 9, 9); }));
  EXPECT_EQ(b.Unit(unitId)->streamReads, 0);  // the owner only writes
  // A pass in which the view writes nothing sends nothing for it, and once
  // it writes again the copies read the new pose alone.
  b.Unit(unitId)->silent = true;
  b.Do([&](RoomClient& rc) { rc.GetView(unitId)->transform()->SetPosition(Vector3(4, 4, 4)); });
  const int readsBeforeSilence = c.Unit(unitId)->streamCalls;
  StepUntil(
      All(), [] { return false; }, false, 40);                     // about six passes
  EXPECT_LE(c.Unit(unitId)->streamCalls, readsBeforeSilence + 1);  // one pass may have been under way
  EXPECT_EQ(c.Unit(unitId)->streamed, Vector3(9, 9, 9));
  b.Unit(unitId)->silent = false;
  ASSERT_TRUE(Until([&] { return c.Unit(unitId)->streamed == Vector3(4, 4, 4); }));

  // The master leaves: the others are told who took over, and the room
  // object follows the new master; A's own copies go with it.
  ASSERT_TRUE(a.Do([](RoomClient& rc) { return rc.LeaveRoom(true); }));
  ASSERT_TRUE(Until([&] { return b.rec().Has("master:2") && c.rec().Has("master:2") && a.rec().Has("left"); }));
  EXPECT_TRUE(b.rec().Has("playerleft:1"));
  EXPECT_TRUE(b.client().IsMasterClient());
  EXPECT_FALSE(c.client().IsMasterClient());
  EXPECT_TRUE(b.client().GetView(aiId)->IsMine());
  EXPECT_FALSE(c.client().GetView(aiId)->IsMine());
  EXPECT_EQ(a.client().CurrentRoom(), nullptr);
  EXPECT_EQ(a.client().GetView(unitId), nullptr);
  EXPECT_TRUE(a.client().IsConnectedAndReady());

  // A late joiner finds the room by the same filter and sees its properties
  // and live objects, but no earlier remote call.
  GameClient& e = Add("E");
  ASSERT_TRUE(e.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(Until([&] { return e.client().IsConnectedAndReady(); }));
  ASSERT_TRUE(e.Do(
      [](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams("Personal"), "", MatchOptions("Personal")); }));
  ASSERT_TRUE(Until([&] { return e.Unit(unitId) && e.Unit(aiId); }));
  EXPECT_EQ(e.client().CurrentRoom()->name(), roomName);
  EXPECT_FALSE(e.rec().Has("created"));
  EXPECT_EQ(e.actor(), 4);
  EXPECT_EQ(e.client().CurrentRoom()->CustomProperties().at("rsn"), Value("PvPScene_2"));
  EXPECT_EQ(e.client().CurrentRoom()->GetPlayer(3)->CustomProperties().at("lv"), Value("3"));
  EXPECT_EQ(e.client().CurrentRoom()->masterClientId(), 2);
  EXPECT_EQ(e.Unit(unitId)->r5Calls, 0);
  EXPECT_EQ(e.client().GetView(unitId)->ownerActorNr(), 2);
  EXPECT_TRUE(Until([&] { return b.rec().Has("entered:4") && c.rec().Has("entered:4"); }));
}

}  // namespace

// A client that brings no user id gets one from the server, as on the hosted
// service: its own, distinct, and what the others see of it in a room.
TEST_P(RoomScenario, AClientWithoutAUserIdIsGivenItsOwn) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  for (GameClient* g : {&a, &b}) g->client().SetUserId("");
  for (auto* g : All()) ASSERT_TRUE(g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(Until([&] { return a.client().IsConnectedAndReady() && b.client().IsConnectedAndReady(); }));
  const std::string idA = a.client().UserId(), idB = b.client().UserId();
  EXPECT_FALSE(idA.empty());
  EXPECT_FALSE(idB.empty());
  EXPECT_NE(idA, idB);
  for (GameClient* g : {&a, &b}) {
    ASSERT_TRUE(g->Do([](RoomClient& rc) {
      return rc.JoinRandomOrCreateRoom(MatchParams("Personal"), "", MatchOptions("Personal"));
    }));
    ASSERT_TRUE(Until([&] { return g->client().InRoom(); }));
  }
  ASSERT_TRUE(Until([&] { return a.client().CurrentRoom()->PlayerCount() == 2; }));
  EXPECT_EQ(a.client().CurrentRoom()->GetPlayer(b.client().LocalPlayer()->actorNumber())->userId(), idB);
  EXPECT_EQ(b.client().CurrentRoom()->GetPlayer(a.client().LocalPlayer()->actorNumber())->userId(), idA);
}

INSTANTIATE_TEST_SUITE_P(Wires, RoomScenario, ::testing::Values(Wire::InProcess, Wire::Tcp),
                         [](const auto& info) { return info.param == Wire::Tcp ? "Tcp" : "InProcess"; });
