// Remote calls declared in a class's ZCLASS, between two worlds on the
// in-process server: sent with the declared parameter types, run on every
// component of the view's object whose class or registered base declares
// them, dropped when the arguments do not fit the declaration.
#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "platform/core/Log.h"

namespace remotetest {

using namespace platform;
using namespace platform::room;

class Booster : public Component {
 public:
  std::vector<std::string> heard;
  float lastPower = 0;
  void OnBoost(float power, uint8_t lane, const std::string& who, const NetworkMessageInfo& info) {
    lastPower = power;
    heard.push_back(std::to_string(lane) + " " + who + " from " + std::to_string(info.Sender->actorNumber()));
  }
  void NotACall(int) {}
};
ZCLASS(Booster, Component, RPCS(RPC("Boost", &Booster::OnBoost)))

// Takes "Boost" through its registered base.
class RocketBooster : public Booster {};
ZCLASS(RocketBooster, Booster)

// Hears "Relay" n; one that relays calls "Relay" n - 1 on its own view from
// inside the handler.
class Relay : public Component {
 public:
  std::vector<std::string>* heard = nullptr;
  bool relays = false;
  void OnRelay(int32_t n) {
    heard->push_back("relay " + std::to_string(n));
    if (relays && n > 0) gameObject()->GetComponent<NetworkView>()->RPC(&Relay::OnRelay, n - 1);
  }
};
ZCLASS(Relay, Component, RPCS(RPC("Relay", &Relay::OnRelay)))

// Declares its call only after it was looked for.
class LateCaller : public Component {
 public:
  void OnLate() {}
};

}  // namespace remotetest

namespace {

using namespace roomtest;
using remotetest::Booster;
using remotetest::RocketBooster;

class RemoteCallTest : public InProcessRoomTest {};

TEST_F(RemoteCallTest, ACallArrivesInAnotherWorldWithItsDeclaredTypes) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  a.Do([](RoomClient& rc) { return rc.CreateRoom("Race"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  b.Do([](RoomClient& rc) { return rc.JoinRoom("Race"); });
  ASSERT_TRUE(Settle([&] { return b.client().InRoom(); }));
  int id = a.Do([](RoomClient& rc) {
    return rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
  });
  ASSERT_TRUE(Settle([&] { return b.Unit(id) != nullptr; }));
  for (GameClient* g : {&a, &b}) {
    GameObject* unit = g->client().GetView(id)->gameObject();
    unit->AddComponent<Booster>();
    unit->AddComponent<RocketBooster>();
  }
  auto boosters = [&](GameClient& g) { return g.client().GetView(id)->GetComponents<Booster>(); };

  // A double for the float and an int for the byte go out as the declared kinds.
  a.Do([&](RoomClient& rc) { return rc.GetView(id)->RPC(&Booster::OnBoost, 0.1, 3, "A"); });
  for (Booster* booster : boosters(a)) {
    EXPECT_EQ(booster->heard, std::vector<std::string>{"3 A from 1"});  // the sender's own copy, at once
  }
  ASSERT_TRUE(Settle([&] { return boosters(b).back()->heard.size() == 1; }));
  for (Booster* booster : boosters(b)) {
    EXPECT_EQ(booster->heard, std::vector<std::string>{"3 A from 1"});
    EXPECT_EQ(booster->lastPower, 0.1f);
  }

  // The same call with the double as it is does not fit the declaration anywhere.
  auto capture = [](GameClient& g) {
    World::Scope scope(g.world());
    return std::make_unique<LogCapture>();
  };
  auto logA = capture(a), logB = capture(b);
  a.Do([&](RoomClient& rc) {
    return rc.GetView(id)->RpcWithArgs("Boost", {Value(0.1), Value(uint8_t(3)), Value("A")});
  });
  Settle([] { return false; });
  for (auto* log : {logA.get(), logB.get()}) {
    EXPECT_EQ(log->Count(LogType::Warning, "(double, byte, string) of 'Boost'"), 2);  // one per component
    EXPECT_EQ(log->Count(LogType::Warning, "do not fit Booster.Boost(float, byte, string)"), 2);
  }
  for (GameClient* g : {&a, &b})
    for (Booster* booster : boosters(*g)) EXPECT_EQ(booster->heard.size(), 1u);

  // A method that is not a declared call is not sent.
  a.Do([&](RoomClient& rc) {
    EXPECT_FALSE(rc.GetView(id)->RPC(&Booster::NotACall, 1));
    return 0;
  });
  EXPECT_EQ(logA->Count(LogType::Error, "not a remote call declared by Booster"), 1);
}

// A call made from inside a handler runs at once on every component, and the
// outer call then goes on to the components after the first.
TEST_F(RemoteCallTest, ACallFromInsideAHandlerReachesEveryComponentAndTheOuterCallGoesOn) {
  using remotetest::Relay;
  GameClient& a = Add("A");
  a.Do([](RoomClient& rc) { return rc.CreateRoom("Race"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  std::vector<std::string> first, second;
  a.Do([&](RoomClient& rc) {
    GameObject* unit = rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity());
    Relay* relay = unit->AddComponent<Relay>();
    relay->heard = &first;
    relay->relays = true;
    unit->AddComponent<Relay>()->heard = &second;
    return unit->GetComponent<NetworkView>()->RPC(&Relay::OnRelay, 2);
  });
  EXPECT_EQ(first, (std::vector<std::string>{"relay 2", "relay 1", "relay 0"}));
  EXPECT_EQ(second, (std::vector<std::string>{"relay 0", "relay 1", "relay 2"}));
}

// Lookups are remembered, misses too; a call declared later is still found.
TEST(RemoteCalls, ACallDeclaredAfterAMissIsFound) {
  using remotetest::LateCaller;
  EXPECT_NE(RemoteCalls::Find(typeid(RocketBooster), "Boost"), nullptr);
  EXPECT_EQ(RemoteCalls::Find(typeid(LateCaller), "Late"), nullptr);
  EXPECT_EQ(RemoteCalls::Find(typeid(LateCaller), "Late"), nullptr);
  ASSERT_TRUE(RemoteCalls::Register<LateCaller>("Late", &LateCaller::OnLate));
  const RemoteCallInfo* late = RemoteCalls::Find(typeid(LateCaller), "Late");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->name, "Late");
  EXPECT_EQ(RemoteCalls::Find(typeid(RocketBooster), "Boost"), RemoteCalls::Find(typeid(Booster), "Boost"));
}

}  // namespace
