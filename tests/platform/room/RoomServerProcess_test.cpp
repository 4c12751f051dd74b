// Two game worlds meet through the room server executable, as two game
// processes would.
#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "ServerProcess.h"
#include "platform/room/TcpTransport.h"

namespace {

using namespace roomtest;

// Takes two clients from connecting to a delivered remote call, waiting for each effect before the
// step that relies on it. StepUntil advances both worlds in every round, so replies and relayed
// messages reach either side whichever one the condition looks at.
TEST(RoomServerProcess, TwoWorldsMeetAndCallEachOther) {
  ServerProcess server;
  ASSERT_NE(server.port(), 0) << "the server did not start";
  GameClient a("A", TcpTransport::Connector("127.0.0.1", server.port()));
  GameClient b("B", TcpTransport::Connector("127.0.0.1", server.port()));
  for (GameClient* g : {&a, &b}) ASSERT_TRUE(g->Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return a.client().IsConnectedAndReady() && b.client().IsConnectedAndReady(); }, true));
  // B asks only after A is in its room, so a room carrying the same C0 and C1 properties already
  // exists when B's filter is applied.
  a.Do([](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams("Team"), "", MatchOptions("Team")); });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return a.client().InRoom(); }, true));
  b.Do([](RoomClient& rc) { return rc.JoinRandomOrCreateRoom(MatchParams("Team"), "", MatchOptions("Team")); });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.client().InRoom(); }, true));
  EXPECT_EQ(a.client().CurrentRoom()->name(), b.client().CurrentRoom()->name());
  int id = a.Do([](RoomClient& rc) {
    return rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
  });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.Unit(id) != nullptr; }, true));
  // The view ID made in A's world names the object in both, so B's copy must exist before the call
  // is sent.
  a.Do([&](RoomClient& rc) {
    return rc.GetView(id)->RPC(&TestUnit::OnTransform, Vector3(0, 1, 0), Quaternion::identity());
  });
  ASSERT_TRUE(StepUntil(
      {&a, &b}, [&] { return b.Unit(id)->r5Calls == 1; }, true));
  EXPECT_EQ(b.Unit(id)->r5Sender, a.actor());
}

}  // namespace
