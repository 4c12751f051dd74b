#pragma once
// FiniteState<TOwner>: base of every state run by a machine of TOwner. A
// machine makes states by type, keeps and re-uses them; holders share them
// (std::shared_ptr). SetParams runs at request, OnEnter then OnReset on entry,
// OnExit on leaving; overrides of SetParams, OnExit, OnReset call the base first.
#include <memory>
#include <string>

#include "framework/events/IEventParam.h"
#include "framework/states/ChangeStateInfo.h"
#include "framework/states/StateType.h"

namespace Zindle {

template <class TOwner>
class FiniteStateMachine;

// The owner-independent root of all states, so a StateType can make and test
// states of any owner.
class IFiniteState {
 public:
  virtual ~IFiniteState() = default;
  IFiniteState(const IFiniteState&) = delete;
  IFiniteState& operator=(const IFiniteState&) = delete;

  // The type the machine made this instance as; the bare run-time type for an
  // instance made elsewhere.
  StateType GetStateType() const { return stateType_ ? stateType_ : StateType::IdOf(*this); }

 protected:
  IFiniteState() = default;

 private:
  template <class>
  friend class FiniteStateMachine;
  StateType stateType_;
};

template <class TOwner>
class FiniteState : public IFiniteState {
 public:
  using Machine_t = FiniteStateMachine<TOwner>;
  using StatePtr = std::shared_ptr<FiniteState>;

  FiniteState() = default;

  bool IsOnEnter = true;         // whether the next entry runs OnEnter
  EventParamPtr StateParams;     // given with the request; may be null
  Machine_t* Machine = nullptr;  // the machine that made this instance

  // Bits of the priorities that may replace this state (single machine's CanPriority).
  virtual int PriorityMask() const { return 0; }
  // This state's priority bits.
  virtual int Priority() const { return 0; }

  virtual void Init(Machine_t* machine) { Machine = machine; }
  virtual void SetParams(EventParamPtr stateParams) { StateParams = std::move(stateParams); }
  virtual void SetOpen(EventParamPtr stateParams) { StateParams = std::move(stateParams); }
  virtual std::string PrintLog() { return ""; }
  // Requests on the own machine; nothing (null) without one.
  virtual StatePtr SetNextState(const StateType& type, EventParamPtr nextParams);
  virtual StatePtr SetNextStateImmediately(const StateType& type, EventParamPtr nextParams);
  virtual StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams);
  virtual void OnEnter() {}
  virtual void OnExit() { StateParams = nullptr; }
  virtual void OnReset() { IsOnEnter = true; }
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnDrawGizmos() {}
  virtual void OnGUI() {}

  ChangeStateInfo GenerateChangeStateInfo() const { return ChangeStateInfo(GetStateType(), StateParams); }
  bool HasParam(int idx) const { return StateParams && idx < StateParams->Length(); }

  template <class T>
  std::shared_ptr<T> SetNextState(EventParamPtr nextParams = nullptr) {
    return std::dynamic_pointer_cast<T>(SetNextState(StateType::Of<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> SetNextStateImmediately(EventParamPtr nextParams = nullptr) {
    return std::dynamic_pointer_cast<T>(SetNextStateImmediately(StateType::Of<T>(), std::move(nextParams)));
  }
  template <class T>
  std::shared_ptr<T> SetNextStateImmediatelyWithoutOnEnter(EventParamPtr nextParams = nullptr) {
    return std::dynamic_pointer_cast<T>(
        SetNextStateImmediatelyWithoutOnEnter(StateType::Of<T>(), std::move(nextParams)));
  }
};

}  // namespace Zindle

// The request forwarders need the machine; including either header gives both.
#include "framework/states/FiniteStateMachine.h"
