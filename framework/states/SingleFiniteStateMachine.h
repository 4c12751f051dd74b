#pragma once
// SingleFiniteStateMachine<TOwner>: one current state. Plain requests switch
// at the next Update(), "Immediately" forms inside the call; SetParams runs at
// request. Left states are stored and re-used by exact type; with rollback on
// each one left is recorded with its parameters for Rollback().
#include <memory>
#include <vector>

#include "framework/states/OneStateFiniteStateMachine.h"

namespace Zindle {

// Switching, passes and the exit-once rule are the shared one-state machine's.
template <class TOwner>
class SingleFiniteStateMachine : public OneStateFiniteStateMachine<TOwner> {
  using Base = OneStateFiniteStateMachine<TOwner>;

 public:
  using Base::IsPreState;
  using Base::SetNextState;
  using Base::SetNextStateImmediately;
  using Base::SetNextStateImmediatelyWithoutOnEnter;
  using typename Base::State;
  using typename Base::StatePtr;

  SingleFiniteStateMachine(TOwner* owner, bool rollback) : Base(owner), usedRollback_(rollback) {}

  // The history, bottom first; back() is the most recently left state.
  const std::vector<ChangeStateInfo>& StateInfoStack() const { return stateInfoStack_; }
  bool IsRunRollback() const { return isRunRollback_; }
  bool UsedRollback() const { return usedRollback_; }

  StatePtr SetNextState(const StateType& type, EventParamPtr nextParams) override {
    isRunRollback_ = false;
    return SetNextStateParams(type, std::move(nextParams));
  }
  StatePtr SetNextStateImmediately(const StateType& type, EventParamPtr nextParams) override {
    isRunRollback_ = false;
    StatePtr state = SetNextStateParams(type, std::move(nextParams));
    ChangeState();
    return state;
  }
  StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams) override {
    isRunRollback_ = false;
    StatePtr state = SetNextStateParams(type, std::move(nextParams), false);
    ChangeState();
    return state;
  }

  // Exact: the most recently recorded state is of that very type.
  bool IsPreState(const StateType& type) const override {
    return !stateInfoStack_.empty() && stateInfoStack_.back().StateType == type;
  }
  StateType GetPrevState() const { return stateInfoStack_.empty() ? StateType() : stateInfoStack_.back().StateType; }

  // Whether a state of `type` may replace the current one: true with no
  // current state, else (current PriorityMask AND its Priority) != 0. The
  // instance is obtained as a request would (from the store, the pending
  // slot or new) and then released.
  bool CanPriority(const StateType& type) {
    StatePtr candidate = GetState(type);
    if (!candidate) return false;
    const StatePtr& current = this->CurrentState();
    if (!current) return true;
    return (current->PriorityMask() & candidate->Priority()) != 0;
  }
  template <class T>
  bool CanPriority() {
    return CanPriority(Base::template RequestTypeOf<T>());
  }

  // Returns to the most recently recorded state with its parameters (at once
  // or at the next Update); the switch does not record the state it leaves.
  // False when the history is empty.
  bool Rollback(bool immediately) {
    if (stateInfoStack_.empty()) return false;
    ChangeStateInfo info = stateInfoStack_.back();
    stateInfoStack_.pop_back();
    isRunRollback_ = true;
    SetNextStateParams(info.StateType, info.StateParams);
    if (immediately) ChangeState();
    return true;
  }

 protected:
  void RecordLeaving(const State& old) override {
    if (usedRollback_ && !isRunRollback_) stateInfoStack_.emplace_back(old.GetStateType(), old.StateParams);
  }
  void SwitchDone() override { isRunRollback_ = false; }

 private:
  using Base::ChangeState;
  using Base::GetState;
  using Base::SetNextStateParams;

  std::vector<ChangeStateInfo> stateInfoStack_;
  bool isRunRollback_ = false;
  bool usedRollback_;
};

}  // namespace Zindle
