// The network manager: the request queue's spacing on scaled time, the
// shop-building purchase through it, the current connection's hooks, and
// ConnectGame connecting the world's room client once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "NetworkFixtures.h"
#include "SourceContentHarness.h"
#include "TestWorld.h"
#include "backend/FunctionContext.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "platform/core/Time.h"

namespace {

// A connection that only records its hooks in call order. It has no proxy or stub, so it serves
// for switching and events, not for sending.
class HookedConnect : public BaseNetworkConnect {
 public:
  BaseNetworkProxy* BaseProxy() override { return nullptr; }
  BaseNetworkStub* BaseStub() override { return nullptr; }
  void OnConnect() override { hooks.push_back("connect"); }
  void OnDisconnect() override { hooks.push_back("disconnect"); }
  void OnEvent(Zindle::EventMessage*) override { hooks.push_back("event"); }
  std::vector<std::string> hooks;
};

class NetworkQueueTest : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so summed frames do not drift. It is also the tolerance
  // of the time checks, as an action can only run on a frame.
  static constexpr double kFrame = 0.25;
  void Seconds(double s) {
    // The small margin keeps rounding from adding a frame: 5.5 s are exactly 22 steps.
    for (double t = 0; t < s - 1e-9; t += kFrame) w->Step(kFrame);
  }
  // The action keeps a reference to the vector, which must live until the queue has run it.
  std::function<void()> Stamp(std::vector<double>& at) {
    return [&at] { at.push_back(platform::Time::timeAsDouble()); };
  }
  test::TestWorld w;
  // Declared after w, so the test world is built before Instance() is called.
  NetworkManager* manager = NetworkManager::Instance();
};

TEST_F(NetworkQueueTest, QueuedActionsRunTwoSecondsApartAndTheRoutineEndsTwoSecondsAfterTheLast) {
  std::vector<double> at;
  manager->ReqEnqueue(Stamp(at));
  manager->ReqEnqueue(Stamp(at));
  manager->ReqEnqueue(Stamp(at));
  ASSERT_EQ(at.size(), 1u) << "an action enqueued while idle runs at once";
  EXPECT_TRUE(manager->IsRequesting());
  // The actions run at 0, 2 and 4 s. At 5.5 s the last wait, which ends at 6 s, is still on.
  Seconds(5.5);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 2, kFrame);
  EXPECT_NEAR(at[2] - at[0], 4, kFrame);
  EXPECT_TRUE(manager->IsRequesting()) << "the wait after the last action";
  EXPECT_TRUE(platform::IsRoutineRunning(manager->corRequest));
  Seconds(1);
  EXPECT_FALSE(manager->IsRequesting()) << "ended at 6 s";
  EXPECT_FALSE(platform::IsRoutineRunning(manager->corRequest));
  EXPECT_TRUE(manager->reqQueue.empty());

  // Idle again: runs at once.
  manager->ReqEnqueue(Stamp(at));
  EXPECT_EQ(at.size(), 4u);
}

TEST_F(NetworkQueueTest, AnActionEnqueuedDuringTheWaitRunsTwoSecondsAfterTheOneBefore) {
  std::vector<double> at;
  manager->ReqEnqueue(Stamp(at));
  // Halfway through the wait: the second action is due at 2 s, counted from the first action and
  // not from its own enqueueing at 1 s.
  Seconds(1);
  manager->ReqEnqueue(Stamp(at));
  EXPECT_EQ(at.size(), 1u) << "not at once";
  Seconds(1.5);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1] - at[0], 2, kFrame);

  // An action that enqueues another does not start a second routine.
  at.clear();
  // The second action ran at 2 s, so its wait ends at 4 s. This goes on to 5.5 s and leaves the
  // queue idle.
  Seconds(3);
  ASSERT_FALSE(manager->IsRequesting());
  manager->ReqEnqueue([&] {
    at.push_back(platform::Time::timeAsDouble());
    // Enqueued while the outer action is still running, so it counts as a request during the wait
    // and runs 2 s later.
    manager->ReqEnqueue(Stamp(at));
  });
  EXPECT_EQ(at.size(), 1u);
  Seconds(2.5);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1] - at[0], 2, kFrame);
}

TEST_F(NetworkQueueTest, SettingTheConnectionRunsTheHooksAlsoForTheSameOne) {
  HookedConnect a, b;
  NetworkManager::SetConnect(&a);
  // Setting the same connection again still disconnects and connects it, which gives a its second
  // pair of hooks.
  NetworkManager::SetConnect(&a);
  NetworkManager::SetConnect(&b);
  // Goes to the current connection only, so b records both events and a none.
  manager->OnEvent(nullptr);
  manager->OnEvent(nullptr);
  // Runs b's last hook, and also leaves no pointer to these two local objects behind.
  NetworkManager::SetConnect(nullptr);
  EXPECT_EQ(a.hooks, (std::vector<std::string>{"connect", "disconnect", "connect", "disconnect"}));
  EXPECT_EQ(b.hooks, (std::vector<std::string>{"connect", "event", "event", "disconnect"}));
  EXPECT_EQ(NetworkManager::Connect(), nullptr);
  EXPECT_EQ(NetworkManager::Proxy(), nullptr);
  EXPECT_NE(NetworkManager::GameProxy(), nullptr) << "a proxy even before Initialize";
}

class NetworkConnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
  }
  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(NetworkConnectTest, ConnectGameMakesTheGameConnectionCurrentAndConnectsTheRoomClientOnce) {
  harness::HarnessWorld& a = h->world(0);
  a.Do([] {
    NetworkManager::Instance()->Initialize();
    NetworkManager::Instance()->ConnectGame();
    EXPECT_EQ(NetworkManager::Connect(), NetworkManager::Instance()->Game.get());
    EXPECT_EQ(NetworkManager::Proxy(), &NetworkManager::Instance()->Game->Proxy);
    EXPECT_EQ(NetworkManager::Stub(), &NetworkManager::Instance()->Game->Stub);
    EXPECT_EQ(NetworkManager::GameProxy(), &NetworkManager::Instance()->Game->Proxy);
  });
  ASSERT_TRUE(h->StepUntil([&] { return a.room().IsConnectedAndReady(); }, 10, "the room client connected"));
  // Closed by hand, so that a second connect would be visible as a change of state.
  a.Do([&] { a.room().Disconnect(); });
  ASSERT_TRUE(h->StepUntil([&] { return !a.room().IsConnected(); }, 10, "disconnected"));
  a.Do([] { NetworkManager::Instance()->ConnectGame(); });
  // Time for a connection attempt to show, since the first one also needed steps to complete.
  h->StepRounds(20);
  EXPECT_FALSE(a.room().IsConnected()) << "a second ConnectGame does not connect again";
}

TEST_F(NetworkConnectTest, ABuildingPurchaseWaitsItsTurnInTheQueue) {
  harness::HarnessWorld& a = h->world(0);
  std::vector<double> sentAt;
  h->backend().Register("PurchaseBuilding", [&](platform::FunctionContext&, const platform::JsonValue&) {
    // Stamped when the backend runs the function, so it measures the actual sending and not the
    // call to REQ_PurchaseBuilding.
    sentAt.push_back(platform::Time::timeAsDouble());
    return platform::FunctionOutcome::Return(*platform::ParseJson(R"({"ret":0})"));
  });
  // Entries of earlier tests would otherwise count towards the three awaited below.
  nettest::Journal().clear();
  a.Do([] {
    Data::Instance()->Initialize();
    NetworkManager::Instance()->Initialize();
    // After Initialize, which makes the connection whose handlers are replaced, and before the
    // login, whose reply is the first expected entry.
    nettest::InstallFixtures();
    NetworkManager::GameProxy()->REQ_Login("building");
  });
  ASSERT_TRUE(h->StepUntil([&] { return a.backend().IsClientLoggedIn(); }, 10, "logged in"));
  double first = 0;
  a.Do([&] {
    // Runs at once and occupies the queue, so the purchase after it has to wait for the 2 s
    // spacing.
    NetworkManager::Instance()->ReqEnqueue([&] { first = platform::Time::timeAsDouble(); });
    NetworkManager::GameProxy()->REQ_PurchaseBuilding(
        "T1", "B1", [](const auto&) { nettest::Note("success"); }, nullptr);
  });
  h->StepSeconds(1);
  EXPECT_TRUE(sentAt.empty()) << "its turn has not come";
  // Three entries are the login, the purchase's handler and the caller's callback.
  ASSERT_TRUE(h->StepUntil([&] { return nettest::Journal().size() >= 3; }, 10, "the purchase"));
  ASSERT_EQ(sentAt.size(), 1u);
  EXPECT_NEAR(sentAt[0] - first, 2, 0.1);
  // The order is part of the check: the packet's handler runs before the callback given with the
  // request.
  EXPECT_EQ(nettest::Journal(), (std::vector<std::string>{"A:RES_Login", "A:RES_PurchaseBuilding 0", "A:success"}));
}

}  // namespace
