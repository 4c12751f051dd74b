/*
 * Covers the state base class alone and inside a machine, together with the type handle used to
 * identify states. A state without a machine answers requests with null; one with a machine
 * forwards them to it.
 */
#include "framework/states/FiniteState.h"

#include <gtest/gtest.h>

#include "StateProbe.h"
#include "framework/states/SingleFiniteStateMachine.h"

using namespace Zindle;
using namespace fsmtest;

namespace {

TEST(FiniteState, BaseDefaults) {
  X state;
  EXPECT_TRUE(state.IsOnEnter);
  EXPECT_EQ(state.Priority(), 0);
  EXPECT_EQ(state.PriorityMask(), 0);
  EXPECT_EQ(state.PrintLog(), "");
  EXPECT_EQ(state.Machine, nullptr);
  EXPECT_EQ(state.SetNextState<Y>(), nullptr);  // no machine: nothing
  EXPECT_FALSE(state.HasParam(0));
  state.StateParams = CreateEventParam(1, 2);
  // Indices start at zero, so a tuple of two items has parameters 0 and 1.
  EXPECT_TRUE(state.HasParam(1));
  EXPECT_FALSE(state.HasParam(2));
  ChangeStateInfo info = state.GenerateChangeStateInfo();
  EXPECT_EQ(info.StateParams, state.StateParams);
  EXPECT_TRUE(info.StateType == StateType::Of<X>());
}

TEST(FiniteState, RequestsGoThroughTheOwnMachine) {
  Owner owner;
  SingleFiniteStateMachine<Owner> machine(&owner, false);
  auto x = machine.SetNextStateImmediately<X>();
  EXPECT_EQ(x->Machine, &machine);
  EXPECT_EQ(machine.Owner(), &owner);
  x->SetNextState<Y>(P(3));
  EXPECT_TRUE(machine.IsNextState<Y>());
  // The immediate request takes effect without an Update call, although Y is still pending.
  x->SetNextStateImmediately<Z>();
  EXPECT_TRUE(machine.IsCurrentState<Z>());
}

TEST(StateType, ExactAgainstSameOrSubclass) {
  XChild child;
  X x;
  // The question reads from the object's side: the child object counts as an X, but a plain X does
  // not count as an XChild.
  EXPECT_TRUE(StateType::Of<X>().IsSameOrSubclassOf(&child));
  EXPECT_FALSE(StateType::Of<X>().IsExactTypeOf(&child));
  EXPECT_TRUE(StateType::Of<XChild>().IsExactTypeOf(&child));
  EXPECT_FALSE(StateType::Of<XChild>().IsSameOrSubclassOf(&x));
  EXPECT_FALSE(StateType::Of<X>().IsSameOrSubclassOf(nullptr));
  EXPECT_FALSE(StateType());
  EXPECT_EQ(StateType::Of<X>().name(), "fsmtest.X");
}

}  // namespace
