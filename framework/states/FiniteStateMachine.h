/*
 * Turns requests made by state type into calls on one set of virtual functions that a concrete
 * machine overrides, and builds the state objects such a machine runs. A typed call converts T to
 * a StateType, goes through the virtual overload and casts the answer back to T. CreateState ties
 * a new state to its type and its machine. The requests a state makes on itself are defined at the
 * end, where the machine class is complete, and come back through the same virtual functions.
 */
#pragma once
// FiniteStateMachine<TOwner>: base of the single, multi and explore machines;
// every base operation does nothing or answers null/false. States are asked
// for by type (typed forms check the owner at compile time; a StateType of
// another owner is a platform::InvalidCastError). Main thread only.
#include <memory>
#include <string>
#include <type_traits>

#include "framework/states/FiniteState.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace Zindle {

template <class TOwner>
class FiniteStateMachine {
 public:
  using State = FiniteState<TOwner>;
  using StatePtr = std::shared_ptr<State>;

  explicit FiniteStateMachine(TOwner* owner) : owner_(owner) {}
  virtual ~FiniteStateMachine() = default;
  // States keep the address of the machine that made them, so a copied or moved machine would
  // leave them pointing at the old one.
  FiniteStateMachine(const FiniteStateMachine&) = delete;
  FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

  TOwner* Owner() const { return owner_; }
  // Changes only what later Owner() calls return: a state that copied the owner in SetParams, as
  // BaseGameState does, keeps the old pointer until its next SetParams.
  void SetOwner(TOwner* owner) { owner_ = owner; }

  virtual void Clear() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void DrawGizmos() {}
  virtual void GUI() {}
  virtual StatePtr SetNextState(const StateType& /*type*/, EventParamPtr /*stateParams*/) { return nullptr; }
  virtual StatePtr SetNextStateImmediately(const StateType& /*type*/, EventParamPtr /*stateParams*/) { return nullptr; }
  virtual StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& /*type*/, EventParamPtr /*stateParams*/) {
    return nullptr;
  }
  // isWarnning is accepted and has no effect anywhere.
  virtual void SetRemoveState(State* /*state*/, bool /*isWarnning*/) {}
  virtual void SetRemoveState(const StateType& /*type*/, bool /*isWarnning*/) {}
  virtual void SetRemoveStateImmediately(State* /*state*/) {}
  virtual void AddState(State* /*state*/) {}
  virtual StatePtr GetCurrState(const StateType& /*type*/) { return nullptr; }
  virtual bool IsCurrentState(const StateType& /*type*/) const { return false; }
  virtual bool IsNextState(const StateType& /*type*/) const { return false; }
  virtual bool IsPreState(const StateType& /*type*/) const { return false; }

  // --- typed forms -----------------------------------------------------------
  template <class T>
  std::shared_ptr<T> SetNextState(EventParamPtr stateParams = nullptr) {
    // Null means either that the request gave no state or that the state is not a T. A derived
    // class that overrides the StateType overload hides this template unless it adds a
    // using-declaration, as ExploreFiniteStateMachine does.
    return std::dynamic_pointer_cast<T>(SetNextState(RequestTypeOf<T>(), std::move(stateParams)));
  }
  template <class T>
  std::shared_ptr<T> SetNextStateImmediately(EventParamPtr stateParams = nullptr) {
    return std::dynamic_pointer_cast<T>(SetNextStateImmediately(RequestTypeOf<T>(), std::move(stateParams)));
  }
  template <class T>
  std::shared_ptr<T> SetNextStateImmediatelyWithoutOnEnter(EventParamPtr stateParams = nullptr) {
    return std::dynamic_pointer_cast<T>(
        SetNextStateImmediatelyWithoutOnEnter(RequestTypeOf<T>(), std::move(stateParams)));
  }
  template <class T>
  void SetRemoveState(bool isWarnning = false) {
    // Uses TypeOf, not RequestTypeOf: nothing is constructed here, so T may be abstract.
    SetRemoveState(TypeOf<T>(), isWarnning);
  }
  template <class T>
  std::shared_ptr<T> GetCurrState() {
    return std::dynamic_pointer_cast<T>(GetCurrState(TypeOf<T>()));
  }
  template <class T>
  bool IsCurrentState() const {
    return IsCurrentState(TypeOf<T>());
  }
  template <class T>
  bool IsNextState() const {
    return IsNextState(TypeOf<T>());
  }
  template <class T>
  bool IsPreState() const {
    return IsPreState(TypeOf<T>());
  }

 protected:
  template <class T>
  static StateType TypeOf() {
    static_assert(std::is_base_of_v<State, T>, "not a state of this machine's owner type");
    return StateType::Of<T>();
  }
  template <class T>
  static StateType RequestTypeOf() {
    // Stops at compile time what would otherwise surface as the "cannot be constructed" exception
    // in CreateState.
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a requested state is made with its default constructor");
    return TypeOf<T>();
  }

  // A new instance of `type` for this machine, constructed and given Init(this).
  StatePtr CreateState(const StateType& type) {
    // Held by a shared_ptr from the start, so the throw for a wrong owner still destroys the new
    // object.
    std::shared_ptr<IFiniteState> made(type.Create());
    if (!made) throw platform::InvalidCastError("state \"" + type.name() + "\" cannot be constructed");
    // States of different owners share only IFiniteState, so a class derived from BaseGameState,
    // requested from a machine whose owner is not GameStateManager, gives null here.
    auto state = std::dynamic_pointer_cast<State>(made);
    if (!state)
      throw platform::InvalidCastError("\"" + type.name() + "\" is not a state of " +
                                       platform::TypeRegistry::FullName<TOwner>());
    // Set before Init, so an Init override that calls GetStateType already sees the requested
    // type.
    state->stateType_ = type;
    // An Init override must call the base: otherwise Machine stays null and the state's own
    // requests quietly return null. SetParams has not run yet at this point.
    state->Init(this);
    return state;
  }

 private:
  TOwner* owner_;
};

// --- FiniteState's requests, forwarded to its machine ------------------------

template <class TOwner>
typename FiniteState<TOwner>::StatePtr FiniteState<TOwner>::SetNextState(const StateType& type,
                                                                         EventParamPtr nextParams) {
  // Machine is still null in a state's constructor, so a request made there is dropped with its
  // parameters. FiniteState's typed forms reach this without an owner check, so a T of another
  // owner compiles.
  return Machine ? Machine->SetNextState(type, std::move(nextParams)) : nullptr;
}

template <class TOwner>
typename FiniteState<TOwner>::StatePtr FiniteState<TOwner>::SetNextStateImmediately(const StateType& type,
                                                                                    EventParamPtr nextParams) {
  // The switch can happen inside this call, so the calling state may already have had its OnExit,
  // which clears StateParams, when it returns.
  return Machine ? Machine->SetNextStateImmediately(type, std::move(nextParams)) : nullptr;
}

template <class TOwner>
typename FiniteState<TOwner>::StatePtr FiniteState<TOwner>::SetNextStateImmediatelyWithoutOnEnter(
    const StateType& type, EventParamPtr nextParams) {
  return Machine ? Machine->SetNextStateImmediatelyWithoutOnEnter(type, std::move(nextParams)) : nullptr;
}

}  // namespace Zindle
