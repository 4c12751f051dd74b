#pragma once
// The machines of one state tree (main with history, sub) and their
// operations, shared by the UI manager and the global StateProcess. Events go
// to the current main state, then the pending one, then sub-states last to
// first. Everything is a no-op before the machines are built. Main thread only.
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/events/EventMessageManager.h"
#include "framework/states/MultiFiniteStateMachine.h"
#include "framework/states/SingleFiniteStateMachine.h"

namespace Zindle::detail {

template <class Tree>
class StateTreeProcess {
 public:
  using OwnerType = typename Tree::Owner;
  using Main = typename Tree::Main;
  using Sub = typename Tree::Sub;
  using State = FiniteState<OwnerType>;

  StateTreeProcess() = default;
  StateTreeProcess(const StateTreeProcess&) = delete;
  StateTreeProcess& operator=(const StateTreeProcess&) = delete;

  std::unique_ptr<SingleFiniteStateMachine<OwnerType>> MainFSM;  // history on
  std::unique_ptr<MultiFiniteStateMachine<OwnerType>> SubFSM;

  // The current main state when it is a Main, else null.
  std::shared_ptr<Main> GetCurState() const {
    return MainFSM ? std::dynamic_pointer_cast<Main>(MainFSM->CurrentState()) : nullptr;
  }
  // The main state is the type or a subclass, or a current (entered)
  // sub-state is exactly it.
  bool IsState(const StateType& type) const {
    return (MainFSM && MainFSM->IsCurrentState(type)) || (SubFSM && SubFSM->IsCurrentState(type));
  }
  template <class T>
  bool IsState() const {
    return IsState(StateType::Of<T>());
  }

  // The next main state: parameters now, the switch at the next update (a
  // pending one of another type is dropped), or inside the call.
  template <class T>
  void SetNextState(EventParamPtr nextParams = nullptr) {
    if (MainFSM) MainFSM->template SetNextState<T>(std::move(nextParams));
  }
  template <class T>
  void SetNextStateImmediately(EventParamPtr nextParams = nullptr) {
    if (MainFSM) MainFSM->template SetNextStateImmediately<T>(std::move(nextParams));
  }

  // Queued for the sub machine's next update (entered there), or entered
  // inside the call; the instance when it is a Sub (a T), else null.
  std::shared_ptr<Sub> AddSubState(const StateType& type, EventParamPtr nextParams) {
    return SubFSM ? std::dynamic_pointer_cast<Sub>(SubFSM->SetNextState(type, std::move(nextParams))) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> AddSubState(EventParamPtr nextParams = nullptr) {
    return SubFSM ? SubFSM->template SetNextState<T>(std::move(nextParams)) : nullptr;
  }
  std::shared_ptr<Sub> AddSubStateImmediately(const StateType& type, EventParamPtr nextParams) {
    return SubFSM ? std::dynamic_pointer_cast<Sub>(SubFSM->SetNextStateImmediately(type, std::move(nextParams)))
                  : nullptr;
  }
  template <class T>
  std::shared_ptr<T> AddSubStateImmediately(EventParamPtr nextParams = nullptr) {
    return SubFSM ? SubFSM->template SetNextStateImmediately<T>(std::move(nextParams)) : nullptr;
  }

  // Every current sub-state of exactly the type is removed at the next
  // update and queued additions of it are cancelled. The "Immediately" form
  // by type is queued the same way; only the form taking a state removes at once.
  void RemoveSubState(const StateType& type) {
    if (SubFSM) SubFSM->SetRemoveState(type, true);
  }
  template <class T>
  void RemoveSubState() {
    RemoveSubState(StateType::Of<T>());
  }
  void RemoveSubStateImmediately(const StateType& type) { RemoveSubState(type); }
  template <class T>
  void RemoveSubStateImmediately() {
    RemoveSubStateImmediately(StateType::Of<T>());
  }
  void RemoveSubState(State* state) {
    if (SubFSM) SubFSM->SetRemoveState(state, true);
  }
  void RemoveSubStateImmediately(State* state) {
    if (SubFSM) SubFSM->SetRemoveStateImmediately(state);
  }

  // A queued addition first, then a current sub-state, of T or a subclass;
  // null when the one found is queued for removal.
  template <class T>
  std::shared_ptr<T> GetSubState() {
    return SubFSM ? std::dynamic_pointer_cast<T>(SubFSM->GetCurrState(StateType::Of<T>())) : nullptr;
  }
  // A popup of T or a subclass run by the current main state's own machine.
  template <class T>
  std::shared_ptr<T> GetPopupState() {
    auto main = GetCurState();
    return main ? main->template GetCurrentPopupState<T>() : nullptr;
  }

  // Delivers `msg` (null is ignored); back to its pool when isAutoRemove.
  void OnEvent(EventMessage* msg, bool isAutoRemove) {
    if (msg == nullptr) return;
    // A receiver's error ends the delivery; Deliver has logged it.
    (void)EventMessageManager::Deliver(msg, isAutoRemove, [this](EventMessage& m) {
      if (MainFSM) {
        if (auto current = std::dynamic_pointer_cast<Main>(MainFSM->CurrentState())) current->OnEvent(m);
        // Read after the current state's handling: a screen it requested gets the message too.
        if (auto pending = std::dynamic_pointer_cast<Main>(MainFSM->NextState())) pending->OnEvent(m);
      }
      if (!SubFSM) return;
      for (size_t i = SubFSM->CurrentStates().size(); i-- > 0;) {
        const auto& list = SubFSM->CurrentStates();
        if (i >= list.size()) continue;
        auto state = list[i];
        if (auto* sub = dynamic_cast<Sub*>(state.get())) sub->OnEvent(m);
      }
    });
  }

  void Update() {
    if (MainFSM) MainFSM->Update();
    if (SubFSM) SubFSM->Update();
  }
  void LateUpdate() {
    if (MainFSM) MainFSM->LateUpdate();
    if (SubFSM) SubFSM->LateUpdate();
  }

 protected:
  void BuildMachines(OwnerType* owner) {
    MainFSM = std::make_unique<SingleFiniteStateMachine<OwnerType>>(owner, true);
    SubFSM = std::make_unique<MultiFiniteStateMachine<OwnerType>>(owner);
  }
  // A pooled message, delivered and given back.
  void Deliver(std::string_view msg, EventParamPtr ps) {
    OnEvent(EventMessageManager::CreateMessage(msg, std::move(ps)), true);
  }
  // A pooled message, delivered and handed to the caller.
  EventMessage* DeliverKeep(std::string_view msg, EventParamPtr ps) {
    EventMessage* message = EventMessageManager::CreateMessage(msg, std::move(ps));
    OnEvent(message, false);
    return message;
  }
};

}  // namespace Zindle::detail
