/*
 * Exercises a state machine that keeps a history of entered states and can roll back through it.
 * Set requests start a new history, Add requests append a record, and Rollback drops the record of
 * the named type and returns to what lies below it. Immediate forms switch within the call, while
 * the others leave the state pending until Update. The history is separate from the store of used
 * instances, so the tests look at StateInfoList, CurrentState and StoredStates in turn.
 */
#include "framework/states/ExploreFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StateProbe.h"

using namespace Zindle;
using namespace fsmtest;

namespace {

struct Running : Probe {
  std::string Name() const override { return "Running"; }
};
struct Spinning : Probe {
  std::string Name() const override { return "Spinning"; }
};

class ExploreMachineTest : public ::testing::Test {
 protected:
  // Declared before the machine, which takes its address: members are built in this order and
  // destroyed in reverse, so the owner outlives the machine.
  Owner owner;
  ExploreFiniteStateMachine<Owner> machine{&owner};

  // The history as type names, oldest first.
  std::vector<std::string> History() const {
    std::vector<std::string> out;
    for (const auto& info : machine.StateInfoList()) out.push_back(info.StateType.name());
    return out;
  }
  // Type names are reported with dots between scopes, so N builds the names of the states declared
  // in this file and F those from the fsmtest namespace.
  static std::string N(const char* shortName) { return std::string("(anonymous namespace).") + shortName; }
  static std::string F(const char* shortName) { return std::string("fsmtest.") + shortName; }
};

TEST_F(ExploreMachineTest, AddedStateRollsBackToTheOneBelowWithItsParams) {
  auto run = machine.SetNextStateImmediately<Running>(P(7));
  machine.AddNextStateImmediately<Spinning>(P(8));
  EXPECT_EQ(History(), (std::vector<std::string>{N("Running"), N("Spinning")}));
  EXPECT_TRUE(machine.IsCurrentState<Spinning>());
  // The previous state is read from the newest record. Right after a switch that record belongs to
  // the current state, so both checks name Spinning.
  EXPECT_TRUE(machine.IsPreState<Spinning>());

  EXPECT_TRUE(machine.RollbackImmediately<Spinning>());
  EXPECT_EQ(History(), (std::vector<std::string>{N("Running")}));
  EXPECT_EQ(machine.CurrentState(), run);  // the stored instance, re-entered
  EXPECT_EQ(static_cast<Probe&>(*run).Param(), 7);
  EXPECT_EQ(machine.StateInfoList().size(), 1u);  // the rollback did not record
}

TEST_F(ExploreMachineTest, DeferredRollbackSwitchesAtTheNextUpdate) {
  machine.SetNextStateImmediately<Running>(P(1));
  machine.AddNextStateImmediately<Spinning>();
  // The result only says that a switch was requested; Spinning stays current and Running is
  // pending until Update.
  EXPECT_TRUE(machine.Rollback<Spinning>());
  EXPECT_TRUE(machine.IsCurrentState<Spinning>());
  EXPECT_TRUE(machine.IsNextState<Running>());
  machine.Update();
  EXPECT_TRUE(machine.IsCurrentState<Running>());
  EXPECT_EQ(History(), (std::vector<std::string>{N("Running")}));
}

TEST_F(ExploreMachineTest, RollbackOfATypeWithoutRecordReentersTheLastRecordsType) {
  auto run = machine.SetNextStateImmediately<Running>(P(1));
  owner.Take();
  EXPECT_TRUE(machine.RollbackImmediately<Spinning>());
  // The current Running goes to the store and another Running instance enters.
  EXPECT_NE(machine.CurrentState(), run);
  EXPECT_TRUE(machine.IsCurrentState<Running>());
  EXPECT_EQ(machine.StoredStates().back(), run);
  // The incoming instance gets its parameters before the outgoing one exits, so the first line
  // comes from the new Running and the second from the old one.
  EXPECT_EQ(owner.Take(), (Log{"Running.SetParams", "Running.OnExit", "Running.OnEnter", "Running.OnReset"}));
}

TEST_F(ExploreMachineTest, RollbackOfTheOnlyRecordRemovesItWithoutSwitching) {
  auto run = machine.SetNextStateImmediately<Running>();
  // False means that no switch took place, not that nothing changed: the record is gone although
  // the state remains current.
  EXPECT_FALSE(machine.RollbackImmediately<Running>());
  EXPECT_TRUE(machine.StateInfoList().empty());
  EXPECT_EQ(machine.CurrentState(), run);
  EXPECT_FALSE(machine.RollbackImmediately<Running>());
}

TEST_F(ExploreMachineTest, AddSingleDropsTheEarlierRecordOfItsType) {
  machine.SetNextStateImmediately<X>();
  machine.AddNextStateImmediately<Y>();
  // The history goes from X, Y to Y at once, and Update appends X again to give Y, X. Between the
  // two calls the pending state has no record.
  machine.AddSingleNextState<X>();
  EXPECT_EQ(History(), (std::vector<std::string>{F("Y")}));  // dropped at request time
  machine.Update();
  EXPECT_EQ(History(), (std::vector<std::string>{F("Y"), F("X")}));

  machine.AddNextStateImmediately<Z>();
  // From Y, X, Z the older Y is taken out and a new one appended, which gives X, Z, Y.
  machine.AddSingleNextStateImmediately<Y>(P(4));
  EXPECT_EQ(History(), (std::vector<std::string>{F("X"), F("Z"), F("Y")}));
  EXPECT_TRUE(machine.IsCurrentState<Y>());
  EXPECT_EQ(machine.StateInfoList().back().StateParams, machine.CurrentState()->StateParams);
  ASSERT_NE(machine.FindStateInfo<Z>(), nullptr);
  EXPECT_EQ(machine.FindStateInfo<XChild>(), nullptr);  // exact type
}

TEST_F(ExploreMachineTest, SetStartsANewHistoryAtRequestTime) {
  machine.SetNextStateImmediately<X>();
  machine.AddNextStateImmediately<Y>();
  machine.SetNextState<Z>();
  EXPECT_TRUE(machine.StateInfoList().empty());
  // The records went when Z was requested, so there is nothing to return to even though Y has not
  // been left yet.
  EXPECT_FALSE(machine.Rollback<Y>());
  machine.Update();
  EXPECT_EQ(History(), (std::vector<std::string>{F("Z")}));
  EXPECT_TRUE(machine.IsPreState<Z>());
  EXPECT_TRUE(machine.GetPrevState() == StateType::Of<Z>());
}

TEST_F(ExploreMachineTest, WithoutOnEnterFormsSkipTheHookOnceAndStillRecord) {
  machine.SetNextStateImmediatelyWithoutOnEnter<X>();
  machine.AddNextStateImmediatelyWithoutOnEnter<Y>();
  EXPECT_EQ(owner.Take(), (Log{"X.SetParams", "X.OnReset", "Y.SetParams", "X.OnExit", "Y.OnReset"}));
  EXPECT_EQ(History(), (std::vector<std::string>{F("X"), F("Y")}));
}

TEST_F(ExploreMachineTest, ImmediateRequestInsideAnExitHookNeverExitsOrStoresTwice) {
  auto x = machine.SetNextStateImmediately<X>();
  owner.react = [&](const std::string& e, Probe&) {
    // The nested request completes while the switch to Y is still under way. Z wins and Y never
    // gets a record, and X must not be exited or stored a second time when control returns to the
    // outer call.
    if (e == "X.OnExit") machine.AddNextStateImmediately<Z>();
  };
  machine.AddNextStateImmediately<Y>();
  EXPECT_TRUE(machine.IsCurrentState<Z>());
  EXPECT_EQ(std::count(owner.journal.begin(), owner.journal.end(), "X.OnExit"), 1);
  EXPECT_EQ(std::count(machine.StoredStates().begin(), machine.StoredStates().end(), x), 1);
  EXPECT_EQ(History(), (std::vector<std::string>{F("X"), F("Z")}));
}

TEST_F(ExploreMachineTest, ClearForgetsTheCurrentStateButKeepsTheHistory) {
  auto x = machine.SetNextStateImmediately<X>();
  owner.Take();
  machine.Clear();
  EXPECT_EQ(owner.Take(), (Log{"X.OnExit"}));
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_TRUE(machine.StoredStates().empty());
  EXPECT_EQ(History(), (std::vector<std::string>{F("X")}));
  EXPECT_EQ(machine.GetCurrState<X>(), nullptr);
}

}  // namespace
