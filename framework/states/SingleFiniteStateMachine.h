#pragma once
// SingleFiniteStateMachine<TOwner>: one current state. Plain requests switch
// at the next Update(), "Immediately" forms inside the call; SetParams runs at
// request. Left states are stored and re-used by exact type; with rollback on
// each one left is recorded with its parameters for Rollback().
#include <memory>
#include <vector>

#include "framework/states/FiniteStateMachine.h"

namespace Zindle {

// A request made while the current state is being exited (from its OnExit)
// only replaces the pending state: the switch in progress enters it, so no
// state is ever exited or stored twice.
template <class TOwner>
class SingleFiniteStateMachine : public FiniteStateMachine<TOwner> {
  using Base = FiniteStateMachine<TOwner>;

 public:
  using typename Base::State;
  using typename Base::StatePtr;
  using Base::IsCurrentState;
  using Base::IsNextState;
  using Base::IsPreState;
  using Base::SetNextState;
  using Base::SetNextStateImmediately;
  using Base::SetNextStateImmediatelyWithoutOnEnter;

  SingleFiniteStateMachine(TOwner* owner, bool rollback) : Base(owner), usedRollback_(rollback) {}

  // The history, bottom first; back() is the most recently left state.
  const std::vector<ChangeStateInfo>& StateInfoStack() const { return stateInfoStack_; }
  bool IsRunRollback() const { return isRunRollback_; }
  bool UsedRollback() const { return usedRollback_; }
  const StatePtr& CurrentState() const { return currentState_; }
  const StatePtr& NextState() const { return nextState_; }
  const std::vector<StatePtr>& StoredStates() const { return storedStates_; }

  // Exits and forgets the current state (it is not stored) and forgets the
  // pending one; history and store stay.
  void Clear() override {
    StatePtr current = currentState_;
    if (current && current.get() != exiting_) {
      ExitScope scope(*this, current.get());
      current->OnExit();
    }
    currentState_ = nullptr;
    nextState_ = nullptr;
  }
  // The pending switch, then OnUpdate of the state current after it.
  void Update() override {
    ChangeState();
    if (StatePtr s = currentState_) s->OnUpdate();
  }
  void LateUpdate() override {
    if (StatePtr s = currentState_) s->OnLateUpdate();
  }
  void FixedUpdate() override {
    if (StatePtr s = currentState_) s->OnFixedUpdate();
  }
  void DrawGizmos() override {
    if (StatePtr s = currentState_) s->OnDrawGizmos();
  }
  void GUI() override {
    if (StatePtr s = currentState_) s->OnGUI();
  }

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
    StatePtr state = GetState(type);
    state->IsOnEnter = false;
    nextState_ = state;
    state->SetParams(std::move(nextParams));
    ChangeState();
    return state;
  }

  // Same or subclass.
  bool IsCurrentState(const StateType& type) const override { return type.IsSameOrSubclassOf(currentState_.get()); }
  bool IsNextState(const StateType& type) const override { return type.IsSameOrSubclassOf(nextState_.get()); }
  StateType GetNextState() const { return nextState_ ? nextState_->GetStateType() : StateType(); }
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
    if (!currentState_) return true;
    return (currentState_->PriorityMask() & candidate->Priority()) != 0;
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

 private:
  // Marks the state whose OnExit is running, even when the hook raises.
  struct ExitScope {
    ExitScope(SingleFiniteStateMachine& m, State* s) : machine(m), previous(m.exiting_) { m.exiting_ = s; }
    ~ExitScope() { machine.exiting_ = previous; }
    SingleFiniteStateMachine& machine;
    State* previous;
  };

  // The first stored instance of exactly the type, else the pending one of
  // exactly the type (no longer pending), else a new one.
  StatePtr GetState(const StateType& type) {
    for (auto it = storedStates_.begin(); it != storedStates_.end(); ++it)
      if (type.IsExactTypeOf(it->get())) {
        StatePtr state = *it;
        storedStates_.erase(it);
        return state;
      }
    if (type.IsExactTypeOf(nextState_.get())) return std::exchange(nextState_, nullptr);
    return this->CreateState(type);
  }

  // The instance becomes pending (releasing a pending one of another type)
  // and gets its parameters.
  StatePtr SetNextStateParams(const StateType& type, EventParamPtr nextParams) {
    StatePtr state = GetState(type);
    nextState_ = state;
    state->SetParams(std::move(nextParams));
    return state;
  }

  void ChangeState() {
    if (!nextState_ || exiting_) return;  // inside an OnExit the switch in progress enters the pending state
    if (StatePtr old = currentState_) {
      if (usedRollback_ && !isRunRollback_) stateInfoStack_.emplace_back(old->GetStateType(), old->StateParams);
      {
        ExitScope scope(*this, old.get());
        old->OnExit();
      }
      storedStates_.push_back(old);
    }
    // Read after OnExit: a request made there wins.
    currentState_ = std::exchange(nextState_, nullptr);
    if (StatePtr entered = currentState_; entered && entered->IsOnEnter) entered->OnEnter();
    if (StatePtr now = currentState_) now->OnReset();  // whichever is current once OnEnter returned
    isRunRollback_ = false;
  }

  std::vector<ChangeStateInfo> stateInfoStack_;
  bool isRunRollback_ = false;
  bool usedRollback_;
  StatePtr currentState_;
  StatePtr nextState_;
  std::vector<StatePtr> storedStates_;
  State* exiting_ = nullptr;  // the state whose OnExit is running
};

}  // namespace Zindle
