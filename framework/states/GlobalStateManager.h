#pragma once
// GlobalStateManager: one global main state and global sub-states (with
// popups), run by its StateProcess and owned by the StateOwner on its child
// "Owner". Unlike the UI manager, its static sends create it and
// AddSubState(type, ...) enters at once. Kept across scene loads.
#include <memory>
#include <string_view>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "framework/states/StateProcess.h"

namespace Zindle {

class GlobalStateManager : public MonoSingletonWithCreateDontDestory<GlobalStateManager> {
 public:
  using SubState = BaseSubState;

  StateOwner* owner = nullptr;
  std::unique_ptr<StateProcess> process;

  std::shared_ptr<BaseMainState> GetCurState() const { return process ? process->GetCurState() : nullptr; }
  bool IsState(const StateType& type) const { return process && process->IsState(type); }
  template <class T>
  bool IsState() const {
    return process && process->IsState<T>();
  }
  template <class T>
  void SetNextState(EventParamPtr nextParams = nullptr) {
    if (process) process->SetNextState<T>(std::move(nextParams));
  }
  template <class T>
  void SetNextStateImmediately(EventParamPtr nextParams = nullptr) {
    if (process) process->SetNextStateImmediately<T>(std::move(nextParams));
  }
  // Entered inside the call, like AddSubStateImmediately.
  std::shared_ptr<SubState> AddSubState(const StateType& type, EventParamPtr nextParams) {
    return process ? process->AddSubStateImmediately(type, std::move(nextParams)) : nullptr;
  }
  // Queued for the next update.
  template <class T>
  std::shared_ptr<T> AddSubState(EventParamPtr nextParams = nullptr) {
    return process ? process->AddSubState<T>(std::move(nextParams)) : nullptr;
  }
  std::shared_ptr<SubState> AddSubStateImmediately(const StateType& type, EventParamPtr nextParams) {
    return process ? process->AddSubStateImmediately(type, std::move(nextParams)) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> AddSubStateImmediately(EventParamPtr nextParams = nullptr) {
    return process ? process->AddSubStateImmediately<T>(std::move(nextParams)) : nullptr;
  }
  // By type both forms are queued for the next update.
  void RemoveSubState(const StateType& type) {
    if (process) process->RemoveSubState(type);
  }
  template <class T>
  void RemoveSubState() {
    if (process) process->RemoveSubState<T>();
  }
  void RemoveSubStateImmediately(const StateType& type) {
    if (process) process->RemoveSubStateImmediately(type);
  }
  template <class T>
  void RemoveSubStateImmediately() {
    if (process) process->RemoveSubStateImmediately<T>();
  }
  void RemoveSubState(SubState* state) {
    if (process) process->RemoveSubState(state);
  }
  void RemoveSubStateImmediately(SubState* state) {
    if (process) process->RemoveSubStateImmediately(state);
  }
  template <class T>
  std::shared_ptr<T> GetSubState() {
    return process ? process->GetSubState<T>() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> GetPopupState() {
    return process ? process->GetPopupState<T>() : nullptr;
  }
  void OnEvent(EventMessage* msg, bool isAutoRemove) {
    if (process) {
      process->OnEvent(msg, isAutoRemove);
    } else if (msg && isAutoRemove) {
      msg->Remove();
    }
  }

  // These make the manager when it does not exist yet.
  static void Send(std::string_view msg) { Instance()->process->Send(msg); }
  template <class T1>
  static void Send(std::string_view msg, const T1& t1) {
    Instance()->process->Send(msg, t1);
  }
  template <class T1, class T2>
  static void Send(std::string_view msg, T1 t1, T2 t2) {
    Instance()->process->Send(msg, std::move(t1), std::move(t2));
  }
  template <class T1, class T2, class T3>
  static void Send(std::string_view msg, T1 t1, T2 t2, T3 t3) {
    Instance()->process->Send(msg, std::move(t1), std::move(t2), std::move(t3));
  }
  static EventMessage* SendDontRemove(std::string_view msg, EventParamPtr ps) {
    return Instance()->process->SendDontRemove(msg, std::move(ps));
  }

 protected:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace Zindle
