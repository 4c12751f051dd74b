/*
 * These tests pin the order in which a state machine calls its states' hooks and which state
 * objects it reuses. A request picks or creates a state and gives it its parameters at once; the
 * switch follows at the next Update, or directly for the immediate forms. A state that is left
 * goes into a store from which a later request of its type takes it again. With history on, each
 * switch also records the state that was left, and Rollback returns to it. The probe states write
 * every hook to the owner's journal, which Take reads and empties.
 */
#include "framework/states/SingleFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StateProbe.h"

using namespace Zindle;
using namespace fsmtest;

namespace {

// The machine is declared after the owner it points to, so it is destroyed first, while the owner
// still exists.
class SingleMachineTest : public ::testing::Test {
 protected:
  Owner owner;
  SingleFiniteStateMachine<Owner> machine{&owner, false};

  // Counts by object identity, so a state that was put into the store twice shows up as 2.
  int StoredCount(const Probe* state) const {
    const auto& stored = machine.StoredStates();
    return static_cast<int>(std::count_if(stored.begin(), stored.end(), [&](auto& s) { return s.get() == state; }));
  }
};

TEST_F(SingleMachineTest, NewMachineIsIdleAndKeepsTheBaseRemovals) {
  machine.Update();
  machine.LateUpdate();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(machine.GetCurrState<X>(), nullptr);
  machine.SetNextStateImmediately<X>();
  // Neither removal call ends X: it is still current afterwards. GetCurrState gives null even
  // then, so the other tests read the current state through CurrentState or IsCurrentState.
  machine.SetRemoveState<X>();
  machine.SetRemoveStateImmediately(machine.CurrentState().get());
  EXPECT_TRUE(machine.IsCurrentState<X>());
  EXPECT_EQ(machine.GetCurrState<X>(), nullptr);
}

TEST_F(SingleMachineTest, DeferredRequestSwitchesAtTheNextUpdateInHookOrder) {
  machine.SetNextState<X>(P(1));
  // Parameters arrive when the request is made, before any switch, so SetParams can run while
  // another state is still current.
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams"}));
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.Update();
  EXPECT_EQ(owner.Take(), (Log{"X.OnEnter", "X.OnReset", "X.OnUpdate"}));

  machine.SetNextState<Y>();
  machine.Update();
  EXPECT_EQ(owner.Take(), (Log{"Y.SetParams", "X.OnExit", "Y.OnEnter", "Y.OnReset", "Y.OnUpdate"}));
  // Only X has been left so far; the state now running is not in the store.
  EXPECT_EQ(machine.StoredStates().size(), 1u);
  EXPECT_EQ(machine.StoredStates()[0]->StateParams, nullptr);  // OnExit cleared them
}

TEST_F(SingleMachineTest, RequestingXAgainReusesTheFirstXWithNewParamsAndEntry) {
  auto first = machine.SetNextStateImmediately<X>(P(1));
  machine.SetNextStateImmediately<Y>();
  owner.Take();
  auto again = machine.SetNextStateImmediately<X>(P(2));
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Param(), 2);
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "Y.OnExit", "X.OnEnter", "X.OnReset"}));
}

TEST_F(SingleMachineTest, RequestOfTheCurrentTypeAlternatesTwoInstances) {
  auto a = machine.SetNextStateImmediately<X>();
  // The running X is not in the store, so a second request has to create another one. That switch
  // stores the first, and the third request finds it there, so two objects take turns.
  auto b = machine.SetNextStateImmediately<X>();
  auto c = machine.SetNextStateImmediately<X>();
  EXPECT_NE(a, b);
  EXPECT_EQ(a, c);
}

TEST_F(SingleMachineTest, PendingRequestsReplaceOrReuseThePendingState) {
  auto x = machine.SetNextState<X>(P(1));
  auto y = machine.SetNextState<Y>(P(2));
  machine.Update();
  EXPECT_EQ(machine.CurrentState(), y);
  EXPECT_TRUE(machine.StoredStates().empty());  // the released X is not stored
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "Y.SetParams", "Y.OnEnter", "Y.OnReset", "Y.OnUpdate"}));

  auto z1 = machine.SetNextState<Z>(P(3));
  auto z2 = machine.SetNextState<Z>(P(4));
  // A request for the type already pending keeps the object and only replaces its parameters, so 4
  // overrides 3.
  EXPECT_EQ(z1, z2);
  machine.Update();
  EXPECT_EQ(machine.CurrentState(), z1);
  EXPECT_EQ(z1->Param(), 4);
}

TEST_F(SingleMachineTest, RequestsFromInsideHooks) {
  // A deferred request inside the exiting state's OnExit is what the switch enters.
  machine.SetNextStateImmediately<X>();
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnExit") machine.SetNextState<Z>();
  };
  // Y is pending when X exits, and the hook's request for Z takes its place. The switch reads the
  // pending state after the exit hook, so Z is entered and Y never is.
  machine.SetNextStateImmediately<Y>();
  EXPECT_TRUE(machine.IsCurrentState<Z>());

  // An immediate request inside OnEnter switches at once; the outer OnReset
  // goes to the state current when OnEnter returns.
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnEnter") machine.SetNextStateImmediately<Y>();
  };
  owner.Take();
  machine.SetNextStateImmediately<X>();
  EXPECT_TRUE(machine.IsCurrentState<Y>());
  // The first Y.OnReset belongs to the inner switch and the second to the outer one. X never gets
  // its own OnReset, because it was already left when its OnEnter returned.
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "Z.OnExit", "X.OnEnter", "Y.SetParams", "X.OnExit", "Y.OnEnter",
                               "Y.OnReset", "Y.OnReset"}));
}

TEST_F(SingleMachineTest, ImmediateRequestInsideAnExitHookNeverExitsOrStoresTwice) {
  auto x = machine.SetNextStateImmediately<X>();
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnExit") machine.SetNextStateImmediately<Z>();
  };
  owner.Take();
  machine.SetNextStateImmediately<Y>();
  // Y received parameters but is never entered, since the inner switch to Z wins. X is still the
  // state being left when that inner switch starts, yet it exits once and is stored once.
  EXPECT_EQ(owner.Take(), (Log{"Y.SetParams", "X.OnExit", "Z.SetParams", "Z.OnEnter", "Z.OnReset"}));
  EXPECT_TRUE(machine.IsCurrentState<Z>());
  EXPECT_EQ(StoredCount(x.get()), 1);

  // Clear from inside the exit hook of a switch: one exit, nothing entered.
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "Z.OnExit") machine.Clear();
  };
  machine.SetNextStateImmediately<Y>();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(std::count(owner.journal.begin(), owner.journal.end(), "Z.OnExit"), 1);
}

TEST_F(SingleMachineTest, WithoutOnEnterSkipsTheEntryHookOnce) {
  machine.SetNextStateImmediatelyWithoutOnEnter<X>(P(5));
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "X.OnReset"}));
  EXPECT_TRUE(machine.CurrentState()->IsOnEnter);
  machine.SetNextStateImmediately<Y>();
  owner.Take();
  // The skip holds for that single entry: coming back to the same stored X runs OnEnter as usual.
  machine.SetNextStateImmediately<X>();
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "Y.OnExit", "X.OnEnter", "X.OnReset"}));
}

TEST_F(SingleMachineTest, CurrentAndNextTestsAreSameOrSubclass) {
  machine.SetNextStateImmediately<XChild>();
  machine.SetNextState<Y>();
  EXPECT_TRUE(machine.IsCurrentState<X>());
  EXPECT_TRUE(machine.IsCurrentState<XChild>());
  EXPECT_FALSE(machine.IsCurrentState<Y>());
  EXPECT_TRUE(machine.IsNextState<Probe>());  // an abstract base names the family
  EXPECT_TRUE(machine.IsNextState<Y>());
  EXPECT_TRUE(machine.GetNextState() == StateType::Of<Y>());
}

TEST(SingleMachineHistory, RollbackReturnsToTheLastLeftStateWithItsParams) {
  Owner owner;
  SingleFiniteStateMachine<Owner> machine(&owner, true);
  machine.SetNextStateImmediately<X>(P(1));
  machine.SetNextStateImmediately<Y>(P(2));
  auto z = machine.SetNextStateImmediately<Z>(P(3));
  // Entering X leaves nothing behind, the switch to Y records X, and the switch to Z records Y,
  // which makes two records with Y on top.
  ASSERT_EQ(machine.StateInfoStack().size(), 2u);
  EXPECT_TRUE(machine.IsPreState<Y>());
  EXPECT_FALSE(machine.IsPreState<X>());
  EXPECT_TRUE(machine.GetPrevState() == StateType::Of<Y>());

  EXPECT_TRUE(machine.Rollback(true));
  EXPECT_TRUE(machine.IsCurrentState<Y>());
  // A state's parameters are cleared when it exits, so the 2 has to come back from the history
  // record.
  EXPECT_EQ(static_cast<Probe&>(*machine.CurrentState()).Param(), 2);
  ASSERT_EQ(machine.StateInfoStack().size(), 1u);  // Z was not recorded
  EXPECT_TRUE(machine.IsPreState<X>());
  // Z leaves no history record on a rollback, but its object still goes to the store for reuse.
  EXPECT_EQ(machine.StoredStates().back(), z);
  EXPECT_FALSE(machine.IsRunRollback());

  // A deferred rollback switches at the next Update.
  EXPECT_TRUE(machine.Rollback(false));
  // The deferred form only makes the request: it reports success while Y is still running.
  EXPECT_TRUE(machine.IsCurrentState<Y>());
  machine.Update();
  EXPECT_TRUE(machine.IsCurrentState<X>());
  EXPECT_EQ(static_cast<Probe&>(*machine.CurrentState()).Param(), 1);
  EXPECT_TRUE(machine.StateInfoStack().empty());
  EXPECT_FALSE(machine.Rollback(true));
}

TEST(SingleMachineHistory, OffMeansNoRecordsAndNoRollback) {
  Owner owner;
  SingleFiniteStateMachine<Owner> machine(&owner, false);
  machine.SetNextStateImmediately<X>();
  machine.SetNextStateImmediately<Y>();
  EXPECT_FALSE(machine.Rollback(true));
  EXPECT_FALSE(machine.GetPrevState());
  EXPECT_FALSE(machine.IsPreState<X>());
}

// Each pair of template arguments is a type of its own, so two Ranked states with different
// numbers are not reused for each other, although they log the same name.
template <int Mask, int Prio>
struct Ranked : Probe {
  std::string Name() const override { return "Ranked"; }
  int PriorityMask() const override { return Mask; }
  int Priority() const override { return Prio; }
};

// A plain function per number pair, so that the table below can hold them as function pointers.
// The current state gives the mask and the candidate gives the priority.
template <int CurrentMask, int CandidatePriority>
bool CanReplace() {
  Owner owner;
  SingleFiniteStateMachine<Owner> machine(&owner, false);
  machine.SetNextStateImmediately<Ranked<CurrentMask, 0>>();
  return machine.CanPriority<Ranked<0, CandidatePriority>>();
}

TEST(SingleMachinePriority, CanPriorityTestsTheCurrentMaskAgainstTheCandidatePriority) {
  // A candidate passes when mask and priority share at least one bit: 0110 & 0100 = 0100 passes,
  // 0110 & 1001 = 0 does not. A priority of 0 shares no bit even with a mask of all ones.
  struct Case {
    const char* name;
    bool (*run)();
    bool expected;
  } cases[] = {
      {"mask 0 lets nothing in", &CanReplace<0, 0b111>, false},
      {"matching bit", &CanReplace<0b0110, 0b0100>, true},
      {"disjoint bits", &CanReplace<0b0110, 0b1001>, false},
      {"priority 0 never passes", &CanReplace<~0, 0>, false},
      {"one shared bit of many", &CanReplace<0b1000'0001, 0b1111'1000>, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;

  Owner owner;
  SingleFiniteStateMachine<Owner> machine(&owner, false);
  // Without a current state there is no mask to test against, so even priority 0 passes.
  EXPECT_TRUE((machine.CanPriority<Ranked<0, 0>>())) << "no current state";
}

TEST_F(SingleMachineTest, CanPriorityTakesOverAPendingStateAndReleasesIt) {
  machine.SetNextStateImmediately<Ranked<1, 0>>();
  auto pending = machine.SetNextState<Ranked<0, 1>>();
  // A positive answer has a side effect: the pending state is dropped. Calling this only to ask
  // would therefore cancel a request made earlier.
  EXPECT_TRUE((machine.CanPriority<Ranked<0, 1>>()));
  EXPECT_EQ(machine.NextState(), nullptr);
  EXPECT_NE((machine.SetNextState<Ranked<0, 1>>()), pending);  // released: a fresh instance
}

TEST_F(SingleMachineTest, ClearExitsAndForgetsTheCurrentState) {
  auto x = machine.SetNextStateImmediately<X>();
  machine.SetNextState<Y>();
  owner.Take();
  machine.Clear();
  EXPECT_EQ(owner.Take(), (Log{"X.OnExit"}));
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(machine.NextState(), nullptr);
  // Unlike a normal switch, Clear does not store the state it exits. The pointer x keeps the old
  // object alive, so a new state cannot land at the same address and be mistaken for it.
  EXPECT_NE(machine.SetNextStateImmediately<X>(), x);  // not stored: a new instance
  // The pending Y was forgotten as well, so this Update has nothing to enter.
  machine.Update();
  EXPECT_FALSE(machine.IsCurrentState<Y>());
}

TEST_F(SingleMachineTest, AStateTypeOfAnotherOwnerIsAnInvalidCast) {
  struct Other {};
  struct OtherState : FiniteState<Other> {};
  // The run-time overload cannot check the owner type at compile time, so it throws, and the
  // failed request leaves nothing pending.
  EXPECT_THROW(machine.SetNextState(StateType::Of<OtherState>(), nullptr), platform::InvalidCastError);
  EXPECT_EQ(machine.NextState(), nullptr);
}

}  // namespace
