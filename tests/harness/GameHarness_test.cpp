// The game harness: worlds meeting through each room wire, the backend and
// kit wiring of every world, the driver's rounds and its time-out report, and
// the life of the data directories.
#include "GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/ObjectFields.h"
#include "platform/backend/CountryCode.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "platform/room/server/RoomServer.h"
#include "platform/room/server/TcpRoomServer.h"
#include "platform/sdk/GameServicesKit.h"

namespace harnesstest {

// The networked template's component: takes "Pass" calls and keeps what it heard.
class Courier : public platform::Component {
 public:
  // The caller passes the text alone; the call info is supplied on arrival. The sender's actor
  // number is added to the text, as in "hello from 2", and -1 stands for a call without a sender.
  void OnPass(const std::string& text, const platform::room::NetworkMessageInfo& call) {
    heard.push_back(text + " from " + std::to_string(call.Sender ? call.Sender->actorNumber() : -1));
  }

  std::vector<std::string> heard;
};
ZCLASS_NAMED(Courier, "HarnessTest.Courier", platform::Component, RPCS(RPC("Pass", &Courier::OnPass)))

}  // namespace harnesstest

namespace {

using namespace harness;
namespace fs = std::filesystem;

// Two content roots are set: the worlds load the harness's own test templates, while the backend
// reads the game's real content.
HarnessOptions Options(std::vector<WorldSpec> worlds, RoomWire wire = RoomWire::InProcess) {
  HarnessOptions o;
  o.worlds = std::move(worlds);
  o.wire = wire;
  o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "tests/harness/content";
  o.backend.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
  return o;
}

// Returns null after recording the failure, so the caller must still stop with ASSERT_TRUE before
// using the harness. ADD_FAILURE is used because the ASSERT macros cannot return from a function
// that gives back a value.
std::unique_ptr<GameHarness> StartOrFail(HarnessOptions options) {
  auto started = GameHarness::Start(std::move(options));
  if (!started) {
    ADD_FAILURE() << started.message();
    return nullptr;
  }
  return std::move(*started);
}

class HarnessRoom : public ::testing::TestWithParam<RoomWire> {};

TEST_P(HarnessRoom, ThreeWorldsMeetInOneRoomAndExchangeARemoteCall) {
  auto h = StartOrFail(Options({{"A"}, {"B"}, {"C"}}, GetParam()));
  ASSERT_TRUE(h);
  // A port is reported exactly when the wire is TCP; the in-process wire must leave it at 0.
  EXPECT_EQ(h->tcpPort() != 0, GetParam() == RoomWire::LoopbackTcp);
  std::vector<HarnessWorld*> all{&h->world(0), &h->world(1), &h->world(2)};
  auto every = [&](auto test) {
    // Holds all by reference and the check by copy, so the result may be stored or passed on as
    // long as the vector lives.
    return [&all, test] {
      for (HarnessWorld* w : all)
        if (!test(*w)) return false;
      return true;
    };
  };

  for (HarnessWorld* w : all) ASSERT_TRUE(w->Do([&] { return w->room().ConnectUsingSettings(); }));
  auto ready = h->StepUntil(every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
  ASSERT_TRUE(ready) << ready.failure;
  for (HarnessWorld* w : all) ASSERT_TRUE(w->Do([&] { return w->room().JoinOrCreateRoom("harness-room"); }));
  auto met = h->StepUntil(
      every([](HarnessWorld& w) { return w.room().InRoom() && w.room().CurrentRoom()->PlayerCount() == 3; }), 10,
      "three in one room");
  ASSERT_TRUE(met) << met.failure;

  // A's courier reaches B and C through their instantiate functions.
  HarnessWorld& a = *all[0];
  HarnessWorld& b = *all[1];
  // Only the view id leaves the Do call, since that number names the same object in each world
  // while the pointer belongs to A alone. 0 stands for a failed creation.
  const int viewId = a.Do([&] {
    platform::GameObject* courier =
        a.room().Instantiate("Harness/Courier", platform::Vector3(1, 0, 2), platform::Quaternion::identity());
    return courier ? courier->GetComponent<platform::room::NetworkView>()->viewID() : 0;
  });
  ASSERT_NE(viewId, 0);
  // Finds the world's own copy through the shared view id. It gives null until the object has
  // arrived there, which is what the next wait tests for.
  auto courierIn = [viewId](HarnessWorld& w) -> harnesstest::Courier* {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<harnesstest::Courier>() : nullptr;
  };
  auto arrived = h->StepUntil(every([&](HarnessWorld& w) { return courierIn(w) != nullptr; }), 10, "the courier");
  ASSERT_TRUE(arrived) << arrived.failure;

  // B calls on A's object: every world hears it, from B.
  ASSERT_TRUE(b.Do([&] {
    // B does not own the courier, so this also shows that a call may be made on another player's
    // object.
    return courierIn(b)->GetComponent<platform::room::NetworkView>()->RPC(&harnesstest::Courier::OnPass, "hello");
  }));
  auto heard = h->StepUntil(every([&](HarnessWorld& w) { return !courierIn(w)->heard.empty(); }), 10, "the call");
  ASSERT_TRUE(heard) << heard.failure;
  const std::string expected = "hello from " + std::to_string(b.room().LocalPlayer()->actorNumber());
  // Comparing the whole list checks more than the text: each world, B included, must have heard
  // the call exactly once.
  for (HarnessWorld* w : all) EXPECT_EQ(courierIn(*w)->heard, std::vector<std::string>{expected}) << w->name();
}

// The wire's name becomes the end of each test's name, so a failure tells which wire broke.
INSTANTIATE_TEST_SUITE_P(Wires, HarnessRoom, ::testing::Values(RoomWire::InProcess, RoomWire::LoopbackTcp),
                         [](const auto& info) { return std::string(RoomWireName(info.param)); });

// The runner's wire: worlds of this process connect to a room server running
// elsewhere (here a TCP server of the test's own, which the harness does not
// know); without its address the harness refuses to start.
TEST(HarnessRemoteRoom, WorldsMeetOnARoomServerTheHarnessDoesNotRun) {
  platform::room::RoomServer server{platform::room::RoomServerSettings{}};
  platform::room::TcpRoomServer tcp(server);
  // Port 0 lets the system choose a free port, so parallel runs do not collide. The port actually
  // taken comes back in the result and is handed to the harness below.
  auto port = tcp.Start("127.0.0.1", 0);
  ASSERT_TRUE(port) << port.message();

  // Remote is chosen but roomPort is left unset, and the start must be refused with a message that
  // tells the user what to supply.
  HarnessOptions unaddressed = Options({{"A"}}, RoomWire::Remote);
  auto refused = GameHarness::Start(std::move(unaddressed));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.message().find("host and a port"), std::string::npos) << refused.message();

  // On the wall clock: nothing settles a wire the harness does not own.
  WorldSpec a("A"), b("B");
  // Both worlds need real time, as their messages travel over a socket served outside the driver's
  // rounds. The waits below allow 20 seconds instead of 10 for the same reason.
  a.realtime = b.realtime = true;
  HarnessOptions o = Options({a, b}, RoomWire::Remote);
  o.roomPort = *port;
  auto h = StartOrFail(std::move(o));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->tcpPort(), *port);
  for (size_t i = 0; i < h->size(); ++i) {
    HarnessWorld& w = h->world(i);
    ASSERT_TRUE(w.Do([&] { return w.room().ConnectUsingSettings(); }));
  }
  // Refers to h itself, so conditions built with it must not run after h is reset.
  auto both = [&](auto test) { return [&h, test] { return test(h->world(0)) && test(h->world(1)); }; };
  auto ready = h->StepUntil(both([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 20, "connected");
  ASSERT_TRUE(ready) << ready.failure;
  for (size_t i = 0; i < h->size(); ++i) {
    HarnessWorld& w = h->world(i);
    ASSERT_TRUE(w.Do([&] { return w.room().JoinOrCreateRoom("remote-room"); }));
  }
  auto met = h->StepUntil(
      both([](HarnessWorld& w) { return w.room().InRoom() && w.room().CurrentRoom()->PlayerCount() == 2; }), 20,
      "two in one room");
  ASSERT_TRUE(met) << met.failure;
  // Looks at the room from the server's side, which proves that the worlds met on this server and
  // not on one started by the harness.
  auto room = server.FindRoom("remote-room");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->actors.size(), 2u);
  // The harness goes first so that its worlds close their connections while the server is still
  // running; the server is stopped after that.
  h.reset();
  tcp.Stop();
}

// Each world logs in as its own player from its own country, and the
// identities its kits sign verify at the backend, unless a test changed the
// world's kits.
TEST(HarnessWiring, EachWorldIsItsOwnPlayerWithKitIdentitiesTheBackendVerifies) {
  struct Case {
    std::string name;
    std::string country;
    bool signInFails;
  };
  // A and C share a country, so telling the players apart must rest on their logins and not on
  // where they are. C's failing sign-in shows that a change to one world's kits leaves the others
  // working.
  const std::vector<Case> cases{{"A", "KR", false}, {"B", "FR", false}, {"C", "KR", true}};
  std::vector<WorldSpec> specs;
  for (const Case& c : cases) {
    WorldSpec spec(c.name);
    spec.countryCode = c.country;
    if (c.signInFails)
      spec.kits = [](KitSettings& kits) {
        kits.gameServices.authentication = platform::GameServicesAuthOutcome::Fails;
      };
    specs.push_back(std::move(spec));
  }
  auto h = StartOrFail(Options(std::move(specs)));
  ASSERT_TRUE(h);

  struct Seen {
    std::string playerId, country, signIn, link;
  };
  // Sized once before any callback is made. The callbacks keep an index and a reference to the
  // vector, so it must not be replaced while replies are pending.
  std::vector<Seen> seen(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    platform::LoginWithCustomIdRequest login;
    login.CustomId = "device-" + cases[i].name;
    login.CreateAccount = true;
    // emplace creates the optional parameters, which the next line relies on. The profile has to
    // be requested, because the success callback reads it from the reply without a check.
    login.InfoRequestParameters.emplace().GetPlayerProfile = true;
    login.InfoRequestParameters->ProfileConstraints = platform::PlayerProfileViewConstraints{false, false, true};
    h->world(i).backend().LoginWithCustomId(
        login,
        [&seen, i](const platform::LoginResult& r) {
          seen[i].playerId = r.PlayerId;
          const auto& locations = r.InfoResultPayload->PlayerProfile->Locations;
          seen[i].country = locations.empty() ? "none" : platform::EnumName(locations[0].CountryCode);
        },
        [&seen, i](const platform::BackendError& e) { seen[i].playerId = "error " + e.ErrorName; });
    platform::GameServicesKit& services = platform::GameServicesKit::Of(h->world(i).world());
    // The handler is added before Authenticate is called, so no status change can slip by unheard.
    services.OnAuthStatusChange.Add(
        [&seen, i](const platform::GameServicesAuthStatusChangeResult& r, const std::string& error) {
          // Other statuses leave signIn empty, so the wait below goes on until the sign-in has
          // either succeeded or failed.
          if (r.AuthStatus == platform::LocalPlayerAuthStatus::Authenticated) seen[i].signIn = "signed in";
          if (r.AuthStatus == platform::LocalPlayerAuthStatus::NotAvailable) seen[i].signIn = "failed: " + error;
        });
    ASSERT_TRUE(services.Authenticate());
  }
  auto done = h->StepUntil(
      [&] {
        // A failed login also fills playerId, with text that starts with "error". The wait then
        // ends at once and the checks at the end report the reason, instead of a bare time-out.
        for (const Seen& s : seen)
          if (s.playerId.empty() || s.signIn.empty()) return false;
        return true;
      },
      5, "logins and sign-ins");
  ASSERT_TRUE(done) << done.failure;

  for (size_t i = 0; i < cases.size(); ++i) {
    // C never signed in, so there is no identity to link, and the wait for links skips it as well.
    if (cases[i].signInFails) continue;
    HarnessWorld& w = h->world(i);
    // The auth code signed by the world's kit is passed straight to the backend. Getting "linked"
    // back therefore shows that the two sides agree on it.
    platform::GameServicesKit::Of(w.world()).LoadServerCredentials(
        [&seen, &w, i](const platform::ServerCredentials& credentials, const std::string&) {
          w.backend().LinkGoogleAccount(
              {credentials.ServerAuthCode, false},
              [&seen, i](const platform::EmptyResult&) { seen[i].link = "linked"; },
              [&seen, i](const platform::BackendError& e) { seen[i].link = "error " + e.ErrorName; });
        });
  }
  auto linked = h->StepUntil(
      [&] {
        for (size_t i = 0; i < cases.size(); ++i)
          if (!cases[i].signInFails && seen[i].link.empty()) return false;
        return true;
      },
      5, "links");
  ASSERT_TRUE(linked) << linked.failure;

  std::set<std::string> players;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(seen[i].playerId.starts_with("error")) << seen[i].playerId;
    // A set drops duplicates, so its final size equals the number of cases only if each world got
    // a player id of its own.
    players.insert(seen[i].playerId);
    EXPECT_EQ(seen[i].country, cases[i].country);
    if (cases[i].signInFails) {
      EXPECT_EQ(seen[i].signIn.rfind("failed: ", 0), 0u) << seen[i].signIn;
    } else {
      EXPECT_EQ(seen[i].signIn, "signed in");
      EXPECT_EQ(seen[i].link, "linked");
    }
  }
  EXPECT_EQ(players.size(), cases.size());
}

// The driver checks before every round and stops at the first round where
// the condition holds, or once the simulated time-out has passed.
TEST(HarnessDriver, StepsRoundsUntilTheConditionHoldsOrTheTimeOutPasses) {
  struct Case {
    // Counted from 1, because the condition raises the counter before comparing; that is why 0 can
    // never match.
    int holdsAtCheck;  // 0: never
    double timeout;
    bool ok;
    int rounds;
  };
  // Holding at check 4 means checks 1 to 3 failed and each was followed by a round, so 3 rounds. A
  // condition that never holds runs 30 rounds in 0.5 seconds, which is 60 rounds a second, and a
  // time-out of 0 runs none.
  const Case cases[] = {{1, 0.5, true, 0}, {4, 0.5, true, 3}, {0, 0.5, false, 30}, {0, 0.0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("holds at check " + std::to_string(c.holdsAtCheck) + ", time-out " + std::to_string(c.timeout));
    // A new harness for each case lets the frame counts start at 0, so they can be compared with
    // the rounds directly.
    auto h = StartOrFail(Options({{"A"}, {"B"}}));
    ASSERT_TRUE(h);
    int checks = 0;
    DriveResult r = h->StepUntil([&] { return ++checks == c.holdsAtCheck; }, c.timeout);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.rounds, c.rounds);
    EXPECT_EQ(r.failure.empty(), c.ok);
    // One round steps each world by one frame, and checking the condition steps none.
    for (size_t i = 0; i < h->size(); ++i) EXPECT_EQ(h->world(i).world().time().frameCount, c.rounds);
  }
}

TEST(HarnessDriver, ATimeOutNamesWhatWasAwaitedAndEachWorldsLastLogLines) {
  HarnessOptions options = Options({{"A"}, {"B"}, {"C"}});
  // A logs three lines against a limit of two, so its oldest, "a first", must drop out of the
  // report.
  options.logLines = 2;
  auto h = StartOrFail(std::move(options));
  ASSERT_TRUE(h);
  h->world(0).Do([] {
    platform::Debug::Log("a first");
    platform::Debug::Log("a second");
  });
  h->world(1).Do([] { platform::Debug::Log("b only"); });
  // A round between the second and third line shows that the kept lines are not lost when the
  // world steps.
  h->StepRound();
  h->world(0).Do([] { platform::Debug::Log("a third"); });

  // At 60 rounds a second, 0.25 simulated seconds make the 15 rounds named in the report.
  DriveResult r = h->StepUntil([] { return false; }, 0.25, "the finish line");
  ASSERT_FALSE(r.ok);
  // The whole text is compared, so the heading must count the lines really shown: B has 1 although
  // the limit is 2, and C, which logged none, gets a sentence in place of a list.
  EXPECT_EQ(r.failure,
            "timed out after 0.25 simulated seconds (15 rounds) waiting for: the finish line\n"
            "[A] last 2 log lines:\n"
            "  Log: a second\n"
            "  Log: a third\n"
            "[B] last 1 log lines:\n"
            "  Log: b only\n"
            "[C] logged nothing\n");
}

// Fresh data directories are each world's own and go with the harness unless
// kept; a given one is used as it is and never removed.
TEST(HarnessFolders, FreshDataDirectoriesGoWithTheHarnessUnlessKeptAndGivenOnesStay) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "removed");
    // Owned by the test and declared before the harness, so the directory outlives it and can be
    // checked after the reset.
    test::TempDir given;
    WorldSpec saved("Saved");
    saved.dataDirectory = given.path();
    HarnessOptions options = Options({{"A"}, {"B"}, saved});
    options.keepDataDirectories = keep;
    auto h = StartOrFail(std::move(options));
    ASSERT_TRUE(h);
    // The paths are copied because the worlds that report them are gone after the reset.
    const fs::path a = h->world(0).dataDirectory(), b = h->world(1).dataDirectory();
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a) && fs::is_directory(b));
    EXPECT_EQ(h->world(2).dataDirectory(), given.path());
    h.reset();
    // keep is also the expected result: the directories exist afterwards exactly when they were to
    // be kept.
    EXPECT_EQ(fs::exists(a), keep);
    EXPECT_EQ(fs::exists(b), keep);
    EXPECT_TRUE(fs::is_directory(given.path()));
    // Kept directories are left to the caller, so the test removes them itself.
    if (keep) {
      fs::remove_all(a);
      fs::remove_all(b);
    }
  }
}

}  // namespace
