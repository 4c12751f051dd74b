/*
 * Exercises a state machine that runs several states at once. SetNextState and SetRemoveState
 * queue their work for Update, which applies removals, then additions, then calls OnUpdate on a
 * copy of the current list; the Immediately variants act at once. A state that leaves goes to the
 * stored list, from which a later request for the same exact type takes it again. The states write
 * their hooks to the owner's journal, read with Take, and the owner's `react` callback runs on
 * these entries, which lets a test change the machine from inside a hook.
 */
#include "framework/states/MultiFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StateProbe.h"

using namespace Zindle;
using namespace fsmtest;

namespace {

class MultiMachineTest : public ::testing::Test {
 protected:
  Owner owner;
  MultiFiniteStateMachine<Owner> machine{&owner};

  // Matches by pointer, so it tells instances of one type apart and shows an instance stored twice
  // as 2.
  int Count(const std::vector<std::shared_ptr<FiniteState<Owner>>>& list, const Probe* state) const {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](auto& s) { return s.get() == state; }));
  }
  // Counts entries since the last Take, which empties the journal.
  int Journaled(const std::string& entry) const {
    return static_cast<int>(std::count(owner.journal.begin(), owner.journal.end(), entry));
  }
};

TEST_F(MultiMachineTest, QueuedAdditionsEnterInRequestOrderAtUpdate) {
  auto first = machine.SetNextState<X>(P(1));
  auto second = machine.SetNextState<X>(P(2));
  EXPECT_NE(first, second);
  EXPECT_TRUE(machine.IsNextState<X>());
  EXPECT_FALSE(machine.IsCurrentState<X>());
  // Drops what the requests journaled: parameters are handed over at the request, so Update's
  // entries start with OnEnter.
  owner.Take();
  machine.Update();
  EXPECT_EQ(owner.Take(), (Log{"X.OnEnter", "X.OnReset", "X.OnEnter", "X.OnReset", "X.OnUpdate", "X.OnUpdate"}));
  ASSERT_EQ(machine.CurrentStates().size(), 2u);
  EXPECT_EQ(machine.CurrentStates()[0], first);
  EXPECT_EQ(machine.CurrentStates()[1], second);
}

TEST_F(MultiMachineTest, RemovalsApplyBeforeAdditions) {
  auto old = machine.SetNextStateImmediately<X>(P(1));
  machine.SetNextStateImmediately<Y>();
  machine.SetRemoveState<X>();
  auto fresh = machine.SetNextState<X>(P(2));
  EXPECT_NE(fresh, old);  // obtained while the old X was still current
  owner.Take();
  machine.Update();
  // The old X leaves first, and the fresh X joins at the back, so Y is updated before it.
  EXPECT_EQ(owner.Take(), (Log{"X.OnExit", "X.OnEnter", "X.OnReset", "Y.OnUpdate", "X.OnUpdate"}));
  EXPECT_EQ(machine.StoredStates().back(), old);
  EXPECT_EQ(machine.CurrentStates().back(), fresh);
}

TEST_F(MultiMachineTest, RemovingAQueuedAdditionStoresItWithoutHooks) {
  auto x = machine.SetNextState<X>();
  machine.SetRemoveState(x.get(), false);
  // Clears the entries of the request; an empty journal after Update then shows that neither
  // OnEnter nor OnExit ran.
  owner.Take();
  machine.Update();
  EXPECT_TRUE(owner.journal.empty());
  EXPECT_EQ(Count(machine.StoredStates(), x.get()), 1);
  EXPECT_EQ(machine.SetNextState<X>(), x);  // re-used by exact type
}

TEST_F(MultiMachineTest, RemovalByTypeIsExactAndDropsQueuedOnes) {
  auto child = machine.SetNextStateImmediately<XChild>();
  auto x = machine.SetNextStateImmediately<X>();
  auto queued = machine.SetNextState<X>();
  machine.SetRemoveState<X>();
  // The queued X is dropped at once, while the current one stays until Update.
  EXPECT_FALSE(machine.IsNextState<X>());
  EXPECT_EQ(Count(machine.StoredStates(), queued.get()), 1);
  machine.Update();
  EXPECT_FALSE(machine.IsCurrentState<X>());
  EXPECT_TRUE(machine.IsCurrentState<XChild>());
  EXPECT_EQ(machine.CurrentStates(), (std::vector<std::shared_ptr<FiniteState<Owner>>>{child}));
}

TEST_F(MultiMachineTest, GetCurrStateIsSameOrSubclassAndQueuedFirst) {
  auto current = machine.SetNextStateImmediately<XChild>();
  EXPECT_FALSE(machine.IsCurrentState<X>());  // exact
  EXPECT_EQ(machine.GetCurrState<X>(), current);
  EXPECT_TRUE(machine.IsCurrentState(current.get()));

  auto queued = machine.SetNextState<XChild>();
  EXPECT_EQ(machine.GetCurrState<X>(), queued);

  machine.Update();
  // Both are current now, the older first. GetCurrState stops at that first match and returns null
  // because it is leaving, although the second would match.
  machine.SetRemoveState(current.get(), false);
  EXPECT_EQ(machine.GetCurrState<X>(), nullptr);  // the first match is leaving; no second candidate
}

TEST_F(MultiMachineTest, ImmediateRemovalByTypeGoesLastToFirst) {
  auto first = machine.SetNextStateImmediately<X>();
  auto second = machine.SetNextStateImmediately<X>();
  auto y = machine.SetNextStateImmediately<Y>();
  auto third = machine.SetNextStateImmediately<X>();
  auto queued = machine.SetNextState<X>();
  std::vector<const Probe*> exited;
  owner.react = [&](const std::string& e, Probe& s) {
    if (e == "X.OnExit") exited.push_back(&s);
  };
  // The list is X, X, Y, X: the walk from the back exits the third, second and first X and leaves
  // Y. The queued X goes to the store after them without an exit.
  machine.SetRemoveStateImmediately<X>();
  EXPECT_EQ(exited, (std::vector<const Probe*>{static_cast<Probe*>(third.get()), static_cast<Probe*>(second.get()),
                                               static_cast<Probe*>(first.get())}));
  EXPECT_EQ(machine.CurrentStates(), (std::vector<std::shared_ptr<FiniteState<Owner>>>{y}));
  EXPECT_TRUE(machine.NextStates().empty());
  EXPECT_EQ(machine.StoredStates(), (std::vector<std::shared_ptr<FiniteState<Owner>>>{third, second, first, queued}));
}

TEST_F(MultiMachineTest, ClearExitsEveryStateAndStoresQueuedOnesUntouched) {
  auto a = machine.SetNextStateImmediately<X>();
  auto b = machine.SetNextStateImmediately<Y>();
  auto queued = machine.SetNextState<Z>();
  // A state already queued for removal still exits once in Clear, in its place in the list.
  machine.SetRemoveState(a.get(), false);
  owner.Take();
  machine.Clear();
  EXPECT_EQ(owner.Take(), (Log{"X.OnExit", "Y.OnExit"}));
  EXPECT_TRUE(machine.CurrentStates().empty());
  EXPECT_TRUE(machine.NextStates().empty());
  EXPECT_TRUE(machine.RemoveStates().empty());
  EXPECT_EQ(machine.StoredStates().size(), 3u);
  EXPECT_EQ(Count(machine.StoredStates(), queued.get()), 1);
  machine.Update();
  EXPECT_TRUE(owner.journal.empty());  // the queued Z never entered
}

TEST_F(MultiMachineTest, HooksThatChangeTheListCannotBreakClear) {
  auto a = machine.SetNextStateImmediately<X>();
  auto b = machine.SetNextStateImmediately<Y>();
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnExit") {
      // Runs inside the outer Clear: Y is gone and a second Clear has finished before the outer
      // one goes on, so it must not act on a stale list.
      machine.SetRemoveStateImmediately(b.get());
      machine.Clear();
    }
  };
  machine.Clear();
  EXPECT_EQ(Journaled("X.OnExit"), 1);
  EXPECT_EQ(Journaled("Y.OnExit"), 1);
  EXPECT_EQ(Count(machine.StoredStates(), a.get()), 1);
  EXPECT_EQ(Count(machine.StoredStates(), b.get()), 1);
}

TEST_F(MultiMachineTest, ThePerFramePassWalksASnapshot) {
  auto x = machine.SetNextStateImmediately<X>();
  auto y = machine.SetNextStateImmediately<Y>();
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnUpdate") {
      machine.SetRemoveStateImmediately(y.get());
      machine.SetNextStateImmediately<Z>();
    }
  };
  owner.Take();
  machine.Update();
  // Y removed during the pass still gets its update; Z added during it waits.
  EXPECT_EQ(owner.Take(), (Log{"X.OnUpdate", "Y.OnExit", "Z.SetParams", "Z.OnEnter", "Z.OnReset", "Y.OnUpdate"}));
  owner.react = nullptr;
  machine.LateUpdate();
  // The next pass takes a new copy: Y is gone and Z is in it.
  EXPECT_EQ(owner.Take(), (Log{"X.OnLateUpdate", "Z.OnLateUpdate"}));
  machine.GUI();
  EXPECT_EQ(owner.Take(), (Log{"X.OnGUI", "Z.OnGUI"}));
}

TEST_F(MultiMachineTest, WhatTheQueueStepsQueueWaitsForTheNextStep) {
  auto x = machine.SetNextStateImmediately<X>();
  auto z = machine.SetNextStateImmediately<Z>();
  owner.react = [&](const std::string& e, Probe&) {
    if (e == "X.OnExit") {
      machine.SetRemoveState(z.get(), false);  // waits for the next Update
      machine.SetNextState<Y>();               // entered by this Update's additions
    }
    if (e == "Y.OnEnter") machine.SetNextState<XChild>();  // waits for the next Update
  };
  machine.SetRemoveState(x.get(), false);
  // X exits in the removal step, too late for Z's removal to join it but ahead of the additions,
  // so Y enters now. XChild is requested during the additions and waits.
  machine.Update();
  EXPECT_TRUE(machine.IsCurrentState<Y>());
  EXPECT_TRUE(machine.IsCurrentState(z.get()));
  EXPECT_TRUE(machine.IsNextState<XChild>());
  machine.Update();
  EXPECT_FALSE(machine.IsCurrentState(z.get()));
  EXPECT_TRUE(machine.IsCurrentState<XChild>());
}

TEST_F(MultiMachineTest, NoStateIsExitedOrStoredTwice) {
  // A removal queued for a state that is not current is ignored.
  auto x = machine.SetNextStateImmediately<X>();
  machine.SetRemoveStateImmediately(x.get());
  // The state is in the store by now, so the request leaves nothing queued; applying it would exit
  // and store the state a second time.
  machine.SetRemoveState(x.get(), false);
  EXPECT_TRUE(machine.RemoveStates().empty());
  machine.Update();
  EXPECT_EQ(Journaled("X.OnExit"), 1);
  EXPECT_EQ(Count(machine.StoredStates(), x.get()), 1);

  // An immediate removal of a state queued for removal exits it once and
  // cancels the queued one, so the stored instance can come back.
  auto y = machine.SetNextStateImmediately<Y>();
  machine.SetRemoveState(y.get(), false);
  machine.SetRemoveState(y.get(), false);
  EXPECT_EQ(machine.RemoveStates().size(), 1u);
  machine.SetRemoveStateImmediately(y.get());
  machine.Update();
  EXPECT_EQ(Journaled("Y.OnExit"), 1);
  EXPECT_EQ(Count(machine.StoredStates(), y.get()), 1);
  EXPECT_EQ(machine.SetNextStateImmediately<Y>(), y);
  EXPECT_TRUE(machine.IsCurrentState(y.get()));
}

TEST_F(MultiMachineTest, ARemovalQueuedForAStateBeingEnteredTakesEffectNextUpdate) {
  // Declared outside because the hook of the first X needs it; it is assigned before Update runs
  // that hook. Parameter 1 picks the first X, so the second does not react to its own entry.
  std::shared_ptr<FiniteState<Owner>> second;
  owner.react = [&](const std::string& e, Probe& s) {
    if (e == "X.OnEnter" && s.Param() == 1) {
      machine.SetRemoveStateImmediately(second.get());  // not current yet: nothing
      machine.SetRemoveState(second.get(), false);
    }
  };
  machine.SetNextState<X>(P(1));
  second = machine.SetNextState<X>(P(2));
  machine.Update();
  // The removal step of this Update is over before the additions, so the second X enters and stays
  // until the next one.
  EXPECT_TRUE(machine.IsCurrentState(second.get()));
  EXPECT_EQ(Journaled("X.OnExit"), 0);
  machine.Update();
  EXPECT_FALSE(machine.IsCurrentState(second.get()));
  EXPECT_EQ(Journaled("X.OnExit"), 1);
  EXPECT_EQ(Count(machine.StoredStates(), static_cast<Probe*>(second.get())), 1);
}

TEST_F(MultiMachineTest, WithoutOnEnterSkipsTheEntryHookOnce) {
  auto x = machine.SetNextStateImmediatelyWithoutOnEnter<X>();
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "X.OnReset"}));
  // Sends the instance to the store so that the next request brings it back: the skip applied to
  // the first entry alone, and OnEnter runs this time.
  machine.SetRemoveStateImmediately(x.get());
  owner.Take();
  EXPECT_EQ(machine.SetNextStateImmediately<X>(), x);
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "X.OnEnter", "X.OnReset"}));
}

}  // namespace
