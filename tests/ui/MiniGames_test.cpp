// The dormant mini-game controllers added to a live race HUD and pressed by
// path as a person does: each success sends "Controller.OnAction" (which the
// state passes on to the local racer); AB alternates, one-to-ten marks a
// wrong press red and restarts a second later, Timing hits within 0.05 of the
// mark, Skunk fires on the twentieth quick tap and then locks.
#include <gtest/gtest.h>

#include <string>

#include "HudWorld.h"
#include "UIPath.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "gamedata/pools/PoolManager.h"
#include "platform/core/Time.h"
#include "platform/ui/UITest.h"
#include "ui/minigames/UIPvPMiniGameControllers.h"

namespace {

using hudtest::HudWorld;

// Kept outside the fixture because the UI creates the listening state by its type alone and hands
// it no pointer to the test. It outlives a single test, so SetUp sets it back to 0.
int miniGameActions = 0;
// Counts the action message only when it carries an int; the number itself is not looked at. The
// base class gets the message first, so the state still behaves as an ordinary one.
struct MiniGameActionEar : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    int kind = 0;
    if (msg.Msg == "Controller.OnAction" && Zindle::TryCast(msg.InParams, kind)) ++miniGameActions;
  }
};

class MiniGames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The controllers take their views from the UI pool, so the pool has to be ready before the
    // first Add.
    PoolManager::Instance()->Initialize();
    platform::GameObject* offset = platform::GameObject::Create("OffsetController");
    platform::RectTransform::Require(offset);
    offset->transform()->SetParent(w.root->transform(), false);  // above the HUD views
    // Add checks that views are hung below this object, so it must be set before a controller
    // state is added.
    w.root->OffsetController = offset->transform();
    w.ui->AddSubStateImmediately<MiniGameActionEar>();
    miniGameActions = 0;
    w->Step();
  }
  template <class TState>
  TState* Add() {
    auto state = w.ui->AddSubStateImmediately<TState>();
    // These are EXPECTs because a fatal ASSERT can't be used in a function that returns a value. A
    // null state is passed on, and the tests assert on it.
    EXPECT_NE(state, nullptr);
    EXPECT_NE(state ? state->View.get() : nullptr, nullptr) << "a view from the UI pool";
    if (state && state->View) {
      EXPECT_EQ(state->View->transform()->parent(), w.root->OffsetController.get());
    }
    w->Step();
    // The UI keeps the state alive, not this pointer: it is good until the sub state is removed.
    return state.get();
  }
  // Clicks the child at `path` below the view as a person does.
  template <class TView>
  void Press(TView* view, const std::string& path) {
    platform::Transform* t = view->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    auto clicked = platform::UITest::Click(uitest::PathOf(t->gameObject()));
    ASSERT_TRUE(clicked) << clicked.message();
    // The click goes to whatever lies on top at that place, so this fails when another element
    // covers the button.
    ASSERT_EQ(*clicked, t->gameObject()) << path << " took the click";
  }

  HudWorld w;
};

TEST_F(MiniGames, ABFiresOnEveryPressThatAlternates) {
  auto* state = Add<UIPvPControllerABState>();
  ASSERT_NE(state, nullptr);
  // A fires, the second A repeats the last button and is refused, B fires: two actions from three
  // presses.
  for (const char* button : {"AButton", "AButton", "BButton"}) Press(state->View.get(), button);
  EXPECT_EQ(miniGameActions, 2) << "the second A is refused";
  Press(state->View.get(), "AButton");
  EXPECT_EQ(miniGameActions, 3);
  // Leaving gives the view back to the pool.
  UIPvPControllerABView* view = state->View.get();
  w.ui->RemoveSubState<UIPvPControllerABState>();
  w->Step();
  EXPECT_FALSE(PoolManager::UIPool()->IsSpawned(view));
}

TEST_F(MiniGames, OneToTenMarksAWrongPressRedAndRestartsASecondLaterWithoutAction) {
  auto* state = Add<UIPvPControllerSequentialState>();
  ASSERT_NE(state, nullptr);
  UIPvPControllerSequentialView* view = state->View.get();
  // Finds the button that carries a number now. Its place in the grid is a separate index, and
  // that index names the object to click.
  auto buttonOf = [&](int number) -> UIPvPControllerSequentialButton* {
    for (auto& b : view->buttons)
      if (b->number == number) return b.get();
    return nullptr;
  };
  auto press = [&](int number) { Press(view, "Numbers/Number" + std::to_string(buttonOf(number)->index)); };
  press(1);
  press(2);
  press(4);
  // After 1 and 2 the next number is 3, so 4 is the wrong press. Only that button turns red; the
  // right ones stay blue.
  EXPECT_EQ(buttonOf(4)->image->color(), platform::Color::red());
  EXPECT_EQ(buttonOf(1)->image->color(), platform::Color::blue());
  EXPECT_EQ(buttonOf(2)->image->color(), platform::Color::blue());
  EXPECT_EQ(buttonOf(3)->image->color(), platform::Color::white());
  press(3);  // refused until the new round
  EXPECT_EQ(state->Model->currentNum, 2);
  w->StepSeconds(0.9);
  // Checked at 0.9 and again at 1.1 seconds, on either side of the one-second restart.
  EXPECT_EQ(state->Model->touchNum, 4);
  w->StepSeconds(0.2);
  EXPECT_EQ(state->Model->touchNum, 0) << "a new round a second after the wrong press";
  EXPECT_EQ(buttonOf(4)->image->color(), platform::Color::white());
  EXPECT_EQ(miniGameActions, 0);
  // The action comes from a full row, not from single right presses: the earlier 1 and 2 counted
  // for nothing.
  for (int n = 1; n <= 10; ++n) press(n);
  EXPECT_EQ(miniGameActions, 1);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(buttonOf(n)->image->color(), platform::Color::blue()) << n;
}

// The needle rises for one second and falls for the next. At 1.47 s it stands at 2 - 1.47 = 0.53,
// which is 0.03 from the mark and hits; at 0.56 s and 1.44 s it stands at 0.56, which is 0.06 away
// and misses.
TEST_F(MiniGames, TimingFiresWithinAHairOfTheMarkOnTheWayUpAndDown) {
  auto* state = Add<UIPvPControllerTimingState>();
  ASSERT_NE(state, nullptr);
  struct Case {
    float after;  // seconds since the round started
    bool fires;
  };
  for (const Case& c : {Case{0.53f, true}, Case{1.47f, true}, Case{0.56f, false}, Case{1.44f, false}}) {
    SCOPED_TRACE(c.after);
    miniGameActions = 0;
    // The round is set by hand: a fixed mark and a start time moved back, so the press lands at
    // the chosen moment without waiting for it.
    state->Model->standardProgress = 0.5f;
    state->Model->isProgressing = true;
    state->Model->startTime = platform::Time::time() - c.after;
    Press(state->View.get(), "PressButton");
    EXPECT_EQ(miniGameActions, c.fires ? 1 : 0);
    EXPECT_FALSE(state->Model->isProgressing);
    // The first press stopped the round, hit or miss, so a second one must change nothing.
    Press(state->View.get(), "PressButton");  // the needle stands until the next round
    EXPECT_EQ(miniGameActions, c.fires ? 1 : 0);
    w->StepSeconds(1.05);
    EXPECT_TRUE(state->Model->isProgressing) << "a new round a second later";
  }
}

TEST_F(MiniGames, SkunkFiresOnTwentyQuickTapsThenLocksAndDecayCostsMore) {
  auto* state = Add<UIPvPControllerSkunkState>();
  ASSERT_NE(state, nullptr);
  for (int i = 0; i < 19; ++i) Press(state->View.get(), "Button");
  EXPECT_EQ(miniGameActions, 0);
  Press(state->View.get(), "Button");
  EXPECT_EQ(miniGameActions, 1);
  EXPECT_FLOAT_EQ(state->Model->currentAmount, 0);
  Press(state->View.get(), "Button");
  // Firing empties the amount, and a tap during the lock adds nothing to it.
  EXPECT_FLOAT_EQ(state->Model->currentAmount, 0) << "locked for ten seconds after an action";
  w->StepSeconds(10.1);
  // Spread over two seconds the taps lose 0.2 to decay: 20 are not enough, 24 are.
  for (int i = 0; i < 20; ++i) {
    // No wait before the first tap, so 20 taps have 19 gaps, about 1.9 seconds of decay. With a
    // tap worth 0.05, a loss of about 0.2 costs four more taps.
    if (i > 0) w->StepSeconds(0.1);
    Press(state->View.get(), "Button");
  }
  EXPECT_EQ(miniGameActions, 1);
  for (int i = 0; i < 4; ++i) Press(state->View.get(), "Button");
  EXPECT_EQ(miniGameActions, 2);
}

TEST_F(MiniGames, ColorMatchBlocksAfterAWrongColourUntilTheNewProblem) {
  auto* state = Add<UIPvPControllerColorMatchState>();
  ASSERT_NE(state, nullptr);
  const char* buttons[] = {"RedButton", "YellowButton", "BlueButton"};
  const int first = state->Model->colorProblemList[0];
  // The problem's numbers index the array above. Adding 1 modulo 3 gives a different colour for
  // each of them, for example 2 becomes 0.
  Press(state->View.get(), buttons[(first + 1) % 3]);
  EXPECT_TRUE(state->View->elements[0]->goWrong->activeSelf());
  Press(state->View.get(), buttons[first]);
  EXPECT_EQ(state->Model->currentIndex, 0) << "refused until the new problem";
  w->StepSeconds(1.05);
  EXPECT_FALSE(state->View->elements[0]->goWrong->activeSelf());
  // The list is read again for each press, because the new problem may hold other colours than the
  // one before.
  for (int i = 0; i < 3; ++i) Press(state->View.get(), buttons[state->Model->colorProblemList[static_cast<size_t>(i)]]);
  EXPECT_EQ(miniGameActions, 1);
}

}  // namespace
