// The per-frame passes the single and explore machines share.
#include "framework/states/OneStateFiniteStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "StateProbe.h"
#include "framework/states/ExploreFiniteStateMachine.h"
#include "framework/states/SingleFiniteStateMachine.h"

using namespace Zindle;
using namespace fsmtest;

namespace {

template <class Machine>
Machine MakeMachine(Owner* owner) {
  // Chosen at compile time: a machine constructible from an owner and a bool gets true, otherwise
  // the owner alone. A plain if would have to compile both calls for both machines.
  if constexpr (std::is_constructible_v<Machine, Owner*, bool>)
    return Machine(owner, true);
  else
    return Machine(owner);
}

template <class Machine>
class OneStateMachinePasses : public ::testing::Test {
 protected:
  Owner owner;
};

using Machines = ::testing::Types<SingleFiniteStateMachine<Owner>, ExploreFiniteStateMachine<Owner>>;
TYPED_TEST_SUITE(OneStateMachinePasses, Machines);

struct PassCase {
  const char* hook;
  void (FiniteStateMachine<Owner>::*pass)();
  Log withXCurrentAndYPending;  // only Update switches first
};
// The expected logs with X current and Y pending. Update switches first, so X exits and Y is
// entered, reset and updated within one call. The other passes run on X and leave Y waiting.
const PassCase kPasses[] = {
    {"OnUpdate", &FiniteStateMachine<Owner>::Update, {"X.OnExit", "Y.OnEnter", "Y.OnReset", "Y.OnUpdate"}},
    {"OnLateUpdate", &FiniteStateMachine<Owner>::LateUpdate, {"X.OnLateUpdate"}},
    {"OnFixedUpdate", &FiniteStateMachine<Owner>::FixedUpdate, {"X.OnFixedUpdate"}},
    {"OnDrawGizmos", &FiniteStateMachine<Owner>::DrawGizmos, {"X.OnDrawGizmos"}},
    {"OnGUI", &FiniteStateMachine<Owner>::GUI, {"X.OnGUI"}},
};

TYPED_TEST(OneStateMachinePasses, EachPassCallsItsHookOnTheCurrentStateOnly) {
  for (const auto& c : kPasses) {
    Owner& owner = this->owner;
    TypeParam machine = MakeMachine<TypeParam>(&owner);
    (machine.*c.pass)();
    EXPECT_EQ(owner.Take(), Log{}) << c.hook << " without a current state";

    machine.template SetNextStateImmediately<X>();
    machine.template SetNextState<Y>();
    // Drops the entries logged while X was entered, so the comparison below sees the pass alone.
    owner.Take();
    (machine.*c.pass)();
    EXPECT_EQ(owner.Take(), c.withXCurrentAndYPending) << c.hook;
  }
}

TYPED_TEST(OneStateMachinePasses, AHookThatClearsTheMachineKeepsItsStateAliveToTheEnd) {
  for (const auto& c : kPasses) {
    Owner& owner = this->owner;
    TypeParam machine = MakeMachine<TypeParam>(&owner);
    machine.template SetNextStateImmediately<X>();  // only the machine holds it
    // A weak pointer watches the state without keeping it alive.
    std::weak_ptr<FiniteState<Owner>> held = machine.CurrentState();
    bool aliveAfterClear = false;
    const std::string entry = std::string("X.") + c.hook;
    owner.react = [&](const std::string& e, Probe&) {
      // Clear makes X exit, which reports here again as X.OnExit; this test keeps that entry from
      // clearing a second time.
      if (e != entry) return;
      machine.Clear();
      // Read while the hook is still running: the machine has let go of X, so the pass itself must
      // hold a reference.
      aliveAfterClear = !held.expired();
    };
    owner.Take();
    (machine.*c.pass)();
    EXPECT_TRUE(aliveAfterClear) << c.hook;
    EXPECT_TRUE(held.expired()) << c.hook << ": released once the pass is over";
    EXPECT_EQ(owner.Take(), (Log{entry, "X.OnExit"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // The reaction refers to locals of this loop round, so it is removed before they go out of
    // scope.
    owner.react = nullptr;
  }
}

}  // namespace
