#pragma once
// OneStateFiniteStateMachine<TOwner>: what the single and explore machines
// share: one current state, one pending state, left states stored and re-used
// by exact type, the per-frame passes and the switch itself. Each machine
// keeps its own history through the two record hooks and its own requests.
#include <memory>
#include <utility>
#include <vector>

#include "framework/states/FiniteStateMachine.h"

namespace Zindle {

// A request made while the current state is being exited (from its OnExit)
// only replaces the pending state: the switch in progress enters it, so no
// state is ever exited or stored twice. Each pass holds its own reference to
// the state it calls, so a hook that clears or switches the machine cannot
// free the state under itself.
template <class TOwner>
class OneStateFiniteStateMachine : public FiniteStateMachine<TOwner> {
  using Base = FiniteStateMachine<TOwner>;

 public:
  using Base::IsCurrentState;
  using Base::IsNextState;
  using typename Base::State;
  using typename Base::StatePtr;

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

  // Same or subclass.
  bool IsCurrentState(const StateType& type) const override { return type.IsSameOrSubclassOf(currentState_.get()); }
  bool IsNextState(const StateType& type) const override { return type.IsSameOrSubclassOf(nextState_.get()); }
  StateType GetNextState() const { return nextState_ ? nextState_->GetStateType() : StateType(); }

 protected:
  explicit OneStateFiniteStateMachine(TOwner* owner) : Base(owner) {}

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
  // and gets its parameters; without onEnter its next entry skips OnEnter.
  StatePtr SetNextStateParams(const StateType& type, EventParamPtr nextParams, bool onEnter = true) {
    StatePtr state = GetState(type);
    if (!onEnter) state->IsOnEnter = false;
    nextState_ = state;
    state->SetParams(std::move(nextParams));
    return state;
  }

  // Exits and stores the current state, then enters the pending one: OnEnter
  // (unless skipped), then OnReset of whichever state is current once OnEnter
  // returned. Does nothing without a pending state or inside an OnExit.
  void ChangeState() {
    if (!nextState_ || exiting_) return;  // inside an OnExit the switch in progress enters the pending state
    if (StatePtr old = currentState_) {
      RecordLeaving(*old);  // before OnExit clears its parameters
      {
        ExitScope scope(*this, old.get());
        old->OnExit();
      }
      storedStates_.push_back(old);
    }
    // Read after OnExit: a request made there wins.
    currentState_ = std::exchange(nextState_, nullptr);
    if (StatePtr entered = currentState_) {
      RecordEntering(*entered);
      if (entered->IsOnEnter) entered->OnEnter();
    }
    if (StatePtr now = currentState_) now->OnReset();
    SwitchDone();
  }

  // The history hooks of a switch: the state about to be exited, the state
  // about to be entered, and the end of the switch.
  virtual void RecordLeaving(const State& /*old*/) {}
  virtual void RecordEntering(const State& /*entered*/) {}
  virtual void SwitchDone() {}

 private:
  // Marks the state whose OnExit is running, even when the hook raises.
  struct ExitScope {
    ExitScope(OneStateFiniteStateMachine& m, State* s) : machine(m), previous(m.exiting_) { m.exiting_ = s; }
    ~ExitScope() { machine.exiting_ = previous; }
    OneStateFiniteStateMachine& machine;
    State* previous;
  };

  StatePtr currentState_;
  StatePtr nextState_;
  std::vector<StatePtr> storedStates_;
  State* exiting_ = nullptr;  // the state whose OnExit is running
};

}  // namespace Zindle
