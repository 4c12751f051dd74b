// The global main states: the network-lost popup (one, locked, keeping its
// first close action) in the lobby and the race when the room connection
// drops, none in the title; its button sends the game "OnTitleScene"; and
// the switch to the race drops the matchmaking callback states.
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchRound.h"
#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/global/BaseGlobalState.h"
#include "flow/global/GlobalNetworkConnectPopup.h"
#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "framework/states/BaseGameSubState.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/Resources.h"

namespace {

using flowtest::MatchRound;
using Global = Zindle::GlobalStateManager;

// What the game states hear.
class GameJournal : public Zindle::BaseGameSubState<> {
 public:
  // Grows in arrival order and is not cleared by this class, so a count covers everything heard
  // since the state was added.
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseGameSubState<>::OnEvent(msg);
    heard.push_back(msg.Msg);
  }
  // Matches the whole message name; the parameters are not journalled here.
  int Count(const std::string& m) const { return static_cast<int>(std::count(heard.begin(), heard.end(), m)); }
};

// Walks back from the popup on top through PreState: one popup gives 1, a second opened over it
// gives 2. With no main state or no popup the loop does not run and the result is 0. It reads the
// world's global singleton, so the tests call it inside W(0).Do.
int GlobalPopups() {
  auto main = Global::Instance()->GetCurState();
  int n = 0;
  for (auto* p = main ? main->CurPopup : nullptr; p; p = p->PreState) ++n;
  return n;
}

// Looks at the top popup only. Null has several meanings here: no main state, no popup, a top
// popup of another type, or a popup without a view; callers test for it before clicking.
GlobalNetworkConnectPopupView* TopView() {
  auto main = Global::Instance()->GetCurState();
  auto* popup = main ? dynamic_cast<GlobalNetworkConnectPopupState*>(main->CurPopup) : nullptr;
  return popup ? popup->View.get() : nullptr;
}

class GlobalStates : public MatchRound {
 public:
  // Belongs to the world opened by the latest Enter, which sets it anew each time.
  GameJournal* game = nullptr;
  // The journal is added before `set` runs, so messages sent during the state change are heard
  // too. `set` is a plain function pointer, so only lambdas without captures fit. A failed ASSERT
  // leaves just this method; callers have to check HasFatalFailure before going on.
  void Enter(void (*set)()) {
    Open(1);
    ASSERT_FALSE(HasFatalFailure());
    W(0).Do([&] {
      game = Zindle::GameStateManager::Instance()->AddSubStateImmediately<GameJournal>().get();
      set();
      return true;
    });
  }
};

TEST_F(GlobalStates, ALostConnectionOpensOneLockedPopupInTheLobbyAndTheRaceOnly) {
  struct Case {
    const char* name;
    void (*set)();
    int popups;
  };
  // The number is the count of popups expected after the drop. It also steers the test: 0 ends a
  // case right after the count, 1 goes on to the lock and button checks.
  const Case cases[] = {
      {"title", [] { Global::Instance()->SetNextStateImmediately<GlobalTitleState>(); }, 0},
      {"lobby", [] { Global::Instance()->SetNextStateImmediately<GlobalLobbyState>(); }, 1},
      {"race", [] { Global::Instance()->SetNextStateImmediately<GlobalPvPState>(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.set);
    ASSERT_FALSE(HasFatalFailure());
    // The lobby hears the drop from its match room's callbacks, the race
    // from its own; both report Disconnecting and then Disconnected.
    if (c.popups && std::string(c.name) == "lobby") Join(0);
    // The comma expression makes the lambda yield true whatever Disconnect itself returns.
    W(0).Do([&] { return W(0).room().Disconnect(), true; });
    h->StepSeconds(0.5);
    W(0).Do([&] {
      // One more report on top of those the drop has already caused: the count must still be 1 in
      // the lobby and the race, and 0 in the title.
      Global::Send("OnNetworkDisconnect");
      EXPECT_EQ(GlobalPopups(), c.popups);
      if (!c.popups) return true;
      GlobalNetworkConnectPopupView* view = TopView();
      EXPECT_NE(view, nullptr);
      if (!view) return true;
      EXPECT_EQ(view->transform()->parent(), UIManager::Instance()->GlobalPopupRoot.get());
      // Neither the back key's "ClosePopup" nor a clear without force closes it.
      Global::Send("ClosePopup");
      Global::Send("ClearPopup", false);
      EXPECT_EQ(GlobalPopups(), 1);
      // Two clicks, yet one "OnTitleScene": the second must send nothing, and the popup stays open
      // until the forced clear below.
      view->OnCloseClick();
      view->OnCloseClick();
      EXPECT_EQ(game->Count("OnTitleScene"), 1);
      EXPECT_EQ(GlobalPopups(), 1);
      Global::Send("ClearPopup", true);
      EXPECT_EQ(GlobalPopups(), 0);
      return true;
    });
    // Ends this case's world, so the next pass starts from a newly opened one with a new journal.
    h.reset();
  }
}

TEST_F(GlobalStates, APopupAlreadyOpenKeepsItsFirstCloseAction) {
  Enter([] { Global::Instance()->SetNextStateImmediately<GlobalLobbyState>(); });
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([&] {
    int first = 0;
    // Opens the popup by hand with its own close action. The callback holds `first` by reference,
    // which works because the click comes before this lambda returns.
    Global::Send("Popup.NetworkConnect", GlobalNetworkConnectPopupParam::Create()->SetCloseCallback([&] { ++first; }));
    Global::Send("OnNetworkDisconnect");
    EXPECT_EQ(GlobalPopups(), 1);
    GlobalNetworkConnectPopupView* view = TopView();
    EXPECT_NE(view, nullptr);
    if (!view) return true;
    view->OnCloseClick();
    // The later loss report neither stacked a popup nor replaced the action: the click ran the
    // first callback once and the game heard no "OnTitleScene".
    EXPECT_EQ(first, 1);
    EXPECT_EQ(game->Count("OnTitleScene"), 0);
    // Not locked: its close went through.
    EXPECT_EQ(GlobalPopups(), 0);
    return true;
  });
}

TEST_F(GlobalStates, EnteringTheRaceDropsTheMatchmakingStatesAndTheLobbyTheRaceOne) {
  Enter([] {
    Global* global = Global::Instance();
    global->SetNextStateImmediately<GlobalLobbyState>();
    // All three are added after the lobby state is set; added before it, they would be present for
    // that switch as well and not only for the one under test.
    global->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
    global->AddSubStateImmediately<GlobalNetworkQuickAICallbackState>();
    global->AddSubStateImmediately<GlobalNetworkFriendCallbackState>();
  });
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([] { return Global::Instance()->SetNextStateImmediately<GlobalPvPState>(), true; });
  // The sub-states are looked up two rounds after the switch, not in the same call.
  h->StepRounds(2);
  W(0).Do([] {
    Global* global = Global::Instance();
    EXPECT_EQ(global->GetSubState<GlobalNetworkQuickCallbackState>(), nullptr);
    EXPECT_EQ(global->GetSubState<GlobalNetworkQuickAICallbackState>(), nullptr);
    EXPECT_EQ(global->GetSubState<GlobalNetworkFriendCallbackState>(), nullptr);
    EXPECT_NE(global->GetSubState<GlobalNetworkPvPCallbackState>(), nullptr);
    global->SetNextStateImmediately<GlobalLobbyState>();
    return true;
  });
  h->StepRounds(2);
  EXPECT_TRUE(W(0).Do([] { return Global::Instance()->GetSubState<GlobalNetworkPvPCallbackState>() == nullptr; }));
}

TEST_F(GlobalStates, ThePopupTemplateLoadsWithItsView) {
  Enter([] {});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(W(0).Do([] {
    return platform::Resources::Load<GlobalNetworkConnectPopupView>("Popup/GlobalNetworkConnectPopup") != nullptr;
  }));
}

}  // namespace
