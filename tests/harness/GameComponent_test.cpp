// A game component written as the game layers write one, on the framework's
// behaviour base: a single declaration with its fields, handler and remote
// call; a backend reply that dies with its owner; three worlds on one room
// server and backend that all show the count-down their master sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace racetest {

// The request carries no data, but it still needs a registered type, because the call and the
// backend's handler are both typed by the request and reply pair.
struct REQServerState {};
ZCLASS(REQServerState)

struct RESServerState {
  float seconds = 0;
};
ZCLASS(RESServerState, FIELDS(seconds))

std::string FormatSeconds(float s) { return std::to_string(static_cast<int>(s + 0.5f)); }

// The count-down has two sources, the backend's reply and the remote call, and both end in
// OnCountdown, so the field and the label cannot drift apart between them.
class RaceCountdown : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Text> label;  // bound from the template by path
  // Starts at 3, which differs from the 5 the test backend replies, so a label showing "5" can
  // only come from the reply.
  float seconds = 3;
  int skips = 0;
  std::string serverError;

  void OnSkipClick() { ++skips; }
  // Needs label to be bound already, since it is used without a check. A value of 2.0 is stored as
  // it is and shown as "2": the formatter adds 0.5 and cuts 2.5 down to 2.
  void OnCountdown(float s) {
    seconds = s;
    label->SetText(FormatSeconds(s));
  }

 protected:
  // Passing this along with the member functions ties both callbacks to the component's life, so a
  // reply that comes after its destruction is dropped.
  void OnCreate() override {
    platform::BackendClient::Current().ExecuteFunction<REQServerState, RESServerState>(
        "ServerState", {}, this, &RaceCountdown::OnServerState, &RaceCountdown::OnServerError);
  }
  void OnServerState(const RESServerState& reply) { OnCountdown(reply.seconds); }
  void OnServerError(const platform::BackendError& error) { serverError = error.ErrorMessage; }
};
// OnSkipClick is listed by name so the template's button can be bound to it, and OnCountdown is
// listed as a remote call so that RPC can find it by its member pointer.
ZCLASS(RaceCountdown, Zindle::ZindleBehaviour, FIELDS(label, seconds), METHODS(OnSkipClick),
       RPCS(RPC("Countdown", &RaceCountdown::OnCountdown)))

}  // namespace racetest

namespace {

using namespace harness;
using racetest::RaceCountdown;
namespace fs = std::filesystem;

// The search runs inside Do so that it looks in the given world and not in another one of the same
// process. The result is null while no count-down exists there.
RaceCountdown* CountdownIn(HarnessWorld& w) {
  return w.Do([] { return platform::FindObjectOfType<RaceCountdown>(); });
}

TEST(GameComponent, ThreeWorldsShowTheCountdownTheirMasterSends) {
  HarnessOptions o;
  o.worlds = {WorldSpec("A"), WorldSpec("B"), WorldSpec("C")};
  o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "tests/harness/content";
  o.backend.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
  auto started = GameHarness::Start(std::move(o));
  ASSERT_TRUE(started) << started.message();
  GameHarness& h = **started;
  h.backend().Register<racetest::REQServerState, racetest::RESServerState>(
      "ServerState",
      [](platform::FunctionContext&, const racetest::REQServerState&) { return racetest::RESServerState{5}; });
  std::vector<HarnessWorld*> all{&h.world(0), &h.world(1), &h.world(2)};
  // Turns a check on one world into a condition over all three, as StepUntil wants it. The
  // returned function keeps a reference to all, so that vector must outlive it.
  auto every = [&](auto test) {
    return [&all, test] {
      for (HarnessWorld* w : all)
        if (!test(*w)) return false;
      return true;
    };
  };

  int loggedIn = 0;
  for (HarnessWorld* w : all) {
    platform::LoginWithCustomIdRequest login;
    login.CustomId = "device-" + w->name();
    login.CreateAccount = true;
    w->backend().LoginWithCustomId(
        login, [&](const platform::LoginResult&) { ++loggedIn; },
        [](const platform::BackendError& e) { ADD_FAILURE() << e.ErrorMessage; });
    ASSERT_TRUE(w->Do([&] { return w->room().ConnectUsingSettings(); }));
  }
  // The trailing call runs the combined check at once, because here it is one half of a larger
  // condition and not the condition itself.
  auto ready = h.StepUntil(
      [&] { return loggedIn == 3 && every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); })(); }, 10,
      "logged in and connected");
  ASSERT_TRUE(ready) << ready.failure;
  // The worlds give the same room name, so whichever request is served first creates the room and
  // the others join it.
  for (HarnessWorld* w : all) ASSERT_TRUE(w->Do([&] { return w->room().JoinOrCreateRoom("race"); }));
  auto met = h.StepUntil(
      every([](HarnessWorld& w) { return w.room().InRoom() && w.room().CurrentRoom()->PlayerCount() == 3; }), 10,
      "three in one room");
  ASSERT_TRUE(met) << met.failure;

  // The master's count-down appears everywhere; each copy asks the backend for
  // its start value when it is created.
  HarnessWorld& master = h.world(0);
  ASSERT_TRUE(master.Do([&] {
    return master.room().InstantiateRoomObject("Harness/RaceCountdown", platform::Vector3(),
                                               platform::Quaternion::identity()) != nullptr;
  }));
  // The object reaches the worlds at different rounds, so both the component and its label may
  // still be null here. The later checks use them directly because this wait has proved that they
  // exist.
  auto shown = h.StepUntil(every([](HarnessWorld& w) {
                             RaceCountdown* c = CountdownIn(w);
                             return c && c->label && c->label->text() == "5";
                           }),
                           10, "the server's count-down in every world");
  ASSERT_TRUE(shown) << shown.failure;

  // A double passed for the float parameter arrives as a float.
  ASSERT_TRUE(master.Do([&] {
    // The call is made on the master's copy, and the checks below include the master, so the
    // sender must run the call on itself as well.
    return CountdownIn(master)->GetComponent<platform::room::NetworkView>()->RPC(&RaceCountdown::OnCountdown, 2.0);
  }));
  auto counted = h.StepUntil(every([](HarnessWorld& w) { return CountdownIn(w)->label->text() == "2"; }), 10,
                             "the master's count-down in every world");
  ASSERT_TRUE(counted) << counted.failure;
  for (HarnessWorld* w : all) EXPECT_FLOAT_EQ(CountdownIn(*w)->seconds, 2.0f) << w->name();

  // The template's button is bound by name to the handler.
  HarnessWorld& b = h.world(1);
  // Clicks through the button's own event instead of calling OnSkipClick, so the test fails if the
  // template's binding by name is broken.
  b.Do([&] {
    platform::GameObject* skip = CountdownIn(b)->gameObject()->transform()->Find("Skip")->gameObject();
    skip->GetComponent<platform::Button>()->onClick().Invoke();
  });
  EXPECT_EQ(CountdownIn(b)->skips, 1);
}

TEST(GameComponent, AReplyForADestroyedCountdownRunsNothing) {
  HarnessOptions o;
  o.worlds = {WorldSpec("A")};
  o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "tests/harness/content";
  o.backend.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
  auto started = GameHarness::Start(std::move(o));
  ASSERT_TRUE(started) << started.message();
  GameHarness& h = **started;
  // Counts calls on the server's side, the one place where the request can still be seen once its
  // sender is gone.
  int served = 0;
  h.backend().Register<racetest::REQServerState, racetest::RESServerState>(
      "ServerState", [&](platform::FunctionContext&, const racetest::REQServerState&) {
        ++served;
        return racetest::RESServerState{5};
      });
  HarnessWorld& w = h.world(0);
  bool loggedIn = false;
  platform::LoginWithCustomIdRequest login;
  login.CustomId = "device-A";
  login.CreateAccount = true;
  w.backend().LoginWithCustomId(
      login, [&](const platform::LoginResult&) { loggedIn = true; }, nullptr);
  ASSERT_TRUE(h.StepUntil([&] { return loggedIn; }, 5, "login"));

  // Created and destroyed before the reply comes: the reply would write into
  // freed memory if it still ran.
  w.Do([&] {
    // Creation runs OnCreate, which sends the request. Both steps happen inside one Do with no
    // round between them, so the reply cannot arrive before the object is destroyed.
    platform::GameObject* made =
        InstantiateFromResources("Harness/RaceCountdown", platform::Vector3(), platform::Quaternion::identity());
    ASSERT_NE(made, nullptr);
    platform::DestroyImmediate(made);
  });
  // Proves that the request really went out. Without this wait the test would also pass if no call
  // had ever been made.
  auto answered = h.StepUntil([&] { return served == 1; }, 5, "the server call");
  ASSERT_TRUE(answered) << answered.failure;
  // Being served is not yet being delivered, so a few more rounds give the reply time to come back
  // to the world.
  h.StepRounds(3);
  EXPECT_EQ(CountdownIn(w), nullptr);
}

}  // namespace
