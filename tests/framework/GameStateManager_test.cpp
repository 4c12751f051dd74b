/*
 * Tests how events travel through the game and UI state managers and how sub-states enter, leave
 * and get re-used. EventStateManager forwards a message to the game side first and then to the UI
 * side; on each side the main state hears it before the sub-states. The probe states write their
 * hooks and messages to a shared journal that Take reads and empties, so the expected lists also
 * fix the order. Each test builds its TestWorld before it touches a manager, and Step advances
 * that world by one frame.
 */
#include "framework/states/GameStateManager.h"

#include <gtest/gtest.h>

#include "ManagerProbes.h"
#include "TestWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/EventStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"

using namespace Zindle;
using namespace mgrtest;

namespace {

TEST(GameStateManagerTest, StaticSendsNeverCreateTheGameOrUIManager) {
  test::TestWorld w;
  GameStateManager::Send("Ping");
  GameStateManager::Send("Ping", 1);
  EventStateManager::Send("Ping", 1, 2);
  EventStateManager::Send("Ping", 1, 2, 3);
  UIStateManager::Send("Ping");
  // With no manager the DontRemove forms have nobody to ask and return null, so callers must
  // expect that.
  EXPECT_EQ(GameStateManager::SendEventMessageDontRemove("Ping", nullptr), nullptr);
  EXPECT_EQ(UIStateManager::SendDontRemove("Ping", nullptr), nullptr);
  EXPECT_FALSE(GameStateManager::IsValid());
  EXPECT_FALSE(UIStateManager::IsValid());
  EXPECT_FALSE(GlobalStateManager::IsValid());
}

TEST(GameStateManagerTest, EventStateManagerReachesGameThenUIButNeverGlobal) {
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  game->SetNextStateImmediately<GameMain>();
  game->AddSubStateImmediately<GameSubA>();
  game->AddSubStateImmediately<GameSubB>();
  game->SetNextState<GameOther>();  // pending: gets nothing
  UIStateManager* ui = UIStateManager::Instance();
  ui->SetNextStateImmediately<Screen>();
  ui->AddSubStateImmediately<Panel>();
  GlobalStateManager::Instance()->SetNextStateImmediately<GlobalMain>();
  // The set-up calls have journaled their own OnEnter lines; emptying the journal here leaves only
  // the deliveries of the next send.
  Take();

  EventStateManager::Send("Ping");
  EXPECT_EQ(Take(), (Lines{"GameMain.Ping", "GameSubA.Ping", "GameSubB.Ping", "Screen.Ping", "Panel.Ping"}));

  // Only the UI manager exists: only the UI side hears it.
  platform::DestroyImmediate(game->gameObject());
  EXPECT_FALSE(GameStateManager::IsValid());
  EventStateManager::Send("Ping");
  EXPECT_EQ(Take(), (Lines{"Screen.Ping", "Panel.Ping"}));
}

TEST(GameStateManagerTest, OneValueSendsPassATupleThroughUnchanged) {
  test::TestWorld w;
  GameStateManager::Instance()->SetNextStateImmediately<GameMain>();
  UIStateManager::Instance()->SetNextStateImmediately<Screen>();
  Take();
  J().params.clear();
  auto pair = CreateEventParam(3, 4);
  // The explicit EventParamPtr hands over a ready tuple, so both managers receive the same shared
  // object instead of a copy for each.
  EventStateManager::Send("Pair", EventParamPtr(pair));
  EXPECT_EQ(Take(), (Lines{"GameMain.Pair", "Screen.Pair"}));
  ASSERT_EQ(J().params.size(), 2u);
  EXPECT_EQ(J().params[0], pair);  // the very tuple, not a tuple wrapping it
  EXPECT_EQ(J().params[1], pair);

  EventStateManager::Send("Three", 1, 2, 3);  // the UI side only
  EXPECT_EQ(Take(), (Lines{"Screen.Three"}));
}

// The list starts as A, B, AChild. The handler at index 0 removes A and appends a new B, which
// gives B, AChild, B. The walk goes on at index 1 with AChild and then index 2 with the new B, so
// the first B never hears this Ping.
TEST(GameStateManagerTest, SubStateWalkRereadsTheListAsHandlersChangeIt) {
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto a = game->AddSubStateImmediately<GameSubA>();
  game->AddSubStateImmediately<GameSubB>();
  game->AddSubStateImmediately<GameSubAChild>();
  Take();
  J().react = [&](const std::string& entry) {
    if (entry == "GameSubA.Ping") {
      a->RemoveStateImmediately();               // B moves into A's place and is passed over
      game->AddSubStateImmediately<GameSubB>();  // appended: reached at the end
    }
  };
  GameStateManager::Send("Ping");
  // The handler captures locals of this test by reference, so it is taken out before they go out
  // of scope.
  J().react = nullptr;
  EXPECT_EQ(Take(),
            (Lines{"GameSubA.Ping", "GameSubA.OnExit", "GameSubB.OnEnter", "GameSubAChild.Ping", "GameSubB.Ping"}));
}

TEST(GameStateManagerTest, IsStateTakesSubclassesOfTheMainStateButExactSubStates) {
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  game->SetNextStateImmediately<GameMainChild>();
  game->AddSubStateImmediately<GameSubAChild>();
  EXPECT_TRUE(game->IsState<GameMain>());
  // A GameSubAChild does not answer for GameSubA here, although GetSubState below finds it under
  // that type. A lookup that succeeds therefore does not imply that IsState is true.
  EXPECT_FALSE(game->IsState<GameSubA>());
  EXPECT_TRUE(game->IsState<GameSubAChild>());
  EXPECT_NE(game->GetSubState<GameSubA>(), nullptr);  // the look-up takes subclasses

  game->SetNextStateImmediately<PlainGameState>();
  // A null result does not prove that no main state is set; callers have to check it before use.
  EXPECT_EQ(game->GetCurrentState(), nullptr);
}

TEST(GameStateManagerTest, QueuedSubStateHasItsParametersNowAndEntersAtTheNextFrame) {
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  Take();
  auto sub = game->AddSubState<GameSubA>(CreateEventParam(7));
  ASSERT_NE(sub, nullptr);
  int value = 0;
  EXPECT_TRUE(TryCast(sub->StateParams, value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(sub->Owner, game);
  EXPECT_FALSE(game->IsState<GameSubA>());
  // GetSubState also finds queued sub-states, so finding one does not mean that its OnEnter has
  // run. IsState tells the two apart.
  EXPECT_EQ(game->GetSubState<GameSubA>(), sub);
  GameStateManager::Send("Ping");  // not entered yet: nothing
  EXPECT_TRUE(Take().empty());
  w->Step();
  EXPECT_EQ(Take(), (Lines{"GameSubA.OnEnter"}));
  EXPECT_TRUE(game->IsState<GameSubA>());
}

TEST(GameStateManagerTest, RemovalByTypeIsImmediateOnTheGameManager) {
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  game->AddSubStateImmediately<GameSubA>();
  game->AddSubStateImmediately<GameSubA>();
  // Queued and not yet entered, so it has no OnExit to run; the removal below must still cancel
  // it, or it would enter at the next frame.
  auto queued = game->AddSubState<GameSubA>();
  Take();
  // Takes out every sub-state of the type in one call, hence two OnExit lines for the two active
  // ones.
  game->RemoveSubStateImmediately<GameSubA>();
  EXPECT_EQ(Take(), (Lines{"GameSubA.OnExit", "GameSubA.OnExit"}));
  EXPECT_FALSE(game->IsState<GameSubA>());
  w->Step();
  EXPECT_TRUE(Take().empty());  // the queued one was cancelled

  game->AddSubStateImmediately<GameSubB>();
  // The form without Immediately leaves the sub-state active until the next frame, as the check
  // after it shows.
  game->RemoveSubState<GameSubB>();
  EXPECT_TRUE(game->IsState<GameSubB>());
  w->Step();
  EXPECT_FALSE(game->IsState<GameSubB>());
}

// --- model and view ----------------------------------------------------------

struct CountModel : GameModel {
  // Counters instead of flags, because the same model is entered again on the second visit and
  // must then show 2.
  int enters = 0;
  int exits = 0;
  void OnEnter() override { ++enters; }
  void OnExit() override { ++exits; }
};

class CountView : public IMonoView<CountModel> {
 public:
  std::shared_ptr<CountModel> model;
  int exits = 0;
  // Keeping the pointer lets the test check that the view was given the sub-state's own model and
  // not another one.
  void OnEnter(const std::shared_ptr<CountModel>& m) override { model = m; }
  void OnExit() override { ++exits; }
};

struct ViewedSubState : BaseGameSubState<CountModel, CountView> {};

TEST(GameStateManagerTest, ModelViewSubStateRunsItsModelAloneWithoutAView) {
  // The first visit finds no view and runs the model alone. The state goes to the store with its
  // model when it is removed, so the second visit continues with both.
  test::TestWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto state = game->AddSubStateImmediately<ViewedSubState>();
  ASSERT_NE(state->Model, nullptr);
  EXPECT_EQ(state->Model->enters, 1);
  EXPECT_EQ(state->View.get(), nullptr);
  auto model = state->Model;
  game->RemoveSubStateImmediately<ViewedSubState>();
  EXPECT_EQ(model->exits, 1);

  // Next visit: the same model, and the view now in the scene.
  CountView* view = platform::GameObject::Create("View")->AddComponent<CountView>();
  // The view is never handed over here; the state finds it in the scene while entering, which is
  // why the component has to exist before this call.
  auto again = game->AddSubStateImmediately<ViewedSubState>();
  EXPECT_EQ(again, state);  // re-used from the store
  EXPECT_EQ(again->Model, model);
  EXPECT_EQ(model->enters, 2);
  EXPECT_EQ(view->model, model);
  game->RemoveSubStateImmediately<ViewedSubState>();
  EXPECT_EQ(view->exits, 1);
  // The state drops its reference on exit and has to look for a view again on its next visit.
  EXPECT_EQ(again->View.get(), nullptr);
}

}  // namespace
