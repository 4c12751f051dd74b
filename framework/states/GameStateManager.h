#pragma once
// GameStateManager: one main game state and any number of game sub-states,
// driven once a frame; made by Instance() and kept across scene loads. The
// static sends never create it. Events reach the current main state (never a
// pending one), then the sub-states first to last. Main thread only.
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventParam.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "framework/states/BaseGameState.h"
#include "framework/states/BaseGameSubState.h"
#include "framework/states/MultiFiniteStateMachine.h"
#include "framework/states/SingleFiniteStateMachine.h"

namespace Zindle {

class GameStateManager : public MonoSingletonWithCreateDontDestory<GameStateManager> {
 public:
  using SubState = BaseGameSubState<>;

  std::unique_ptr<SingleFiniteStateMachine<GameStateManager>> MainFSM;  // history off
  std::unique_ptr<MultiFiniteStateMachine<GameStateManager>> SubFSM;

  // The current main state when it is a BaseGameState, else null.
  std::shared_ptr<BaseGameState> GetCurrentState() const;
  // The main state is the type or a subclass, or a current sub-state is exactly it.
  bool IsState(const StateType& type) const;
  template <class T>
  bool IsState() const {
    return IsState(StateType::Of<T>());
  }

  // Main switches: SetParams now; the switch at the next frame, or inside the call.
  template <class T>
  void SetNextState(EventParamPtr nextParams = nullptr) {
    static_assert(std::is_base_of_v<FiniteState<GameStateManager>, T>);
    if (MainFSM) MainFSM->SetNextState<T>(std::move(nextParams));
  }
  template <class T>
  void SetNextStateImmediately(EventParamPtr nextParams = nullptr) {
    static_assert(std::is_base_of_v<FiniteState<GameStateManager>, T>);
    if (MainFSM) MainFSM->SetNextStateImmediately<T>(std::move(nextParams));
  }

  // Sub-states: SetParams now, entered at the next frame (or inside the
  // call); the instance when it is a game sub-state (a T), else null.
  std::shared_ptr<SubState> AddSubState(const StateType& type, EventParamPtr nextParams);
  template <class T>
  std::shared_ptr<T> AddSubState(EventParamPtr nextParams = nullptr) {
    return std::dynamic_pointer_cast<T>(AddSubState(RequestType<T>(), std::move(nextParams)));
  }
  std::shared_ptr<SubState> AddSubStateImmediately(const StateType& type, EventParamPtr nextParams);
  template <class T>
  std::shared_ptr<T> AddSubStateImmediately(EventParamPtr nextParams = nullptr) {
    return std::dynamic_pointer_cast<T>(AddSubStateImmediately(RequestType<T>(), std::move(nextParams)));
  }
  // A queued addition first, then a current sub-state, of T or a subclass;
  // null when the one found is queued for removal.
  template <class T>
  std::shared_ptr<T> GetSubState() {
    return SubFSM ? std::dynamic_pointer_cast<T>(SubFSM->GetCurrState(StateType::Of<T>())) : nullptr;
  }
  // Every current sub-state of exactly the type: at the next frame, or inside
  // the call; queued additions of it are cancelled either way.
  void RemoveSubState(const StateType& type);
  template <class T>
  void RemoveSubState() {
    RemoveSubState(StateType::Of<T>());
  }
  void RemoveSubStateImmediately(const StateType& type);
  template <class T>
  void RemoveSubStateImmediately() {
    RemoveSubStateImmediately(StateType::Of<T>());
  }
  void RemoveSubState(SubState* state);
  void RemoveSubStateImmediately(SubState* state);

  // Delivers `msg` (null is ignored); returns it to its pool when isAutoRemove.
  void OnEvent(EventMessage* msg, bool isAutoRemove);

  static void Send(std::string_view msg);
  template <class T1>
  static void Send(std::string_view msg, const T1& t1) {
    if (IsValid()) Instance()->OnEvent(EventMessageManager::CreateMessage(msg, WrapEventParam(t1)), true);
  }
  template <class T1, class T2>
  static void Send(std::string_view msg, T1 t1, T2 t2) {
    if (IsValid())
      Instance()->OnEvent(EventMessageManager::CreateMessage(msg, CreateEventParam(std::move(t1), std::move(t2))),
                          true);
  }
  template <class T1, class T2, class T3>
  static void Send(std::string_view msg, T1 t1, T2 t2, T3 t3) {
    if (IsValid())
      Instance()->OnEvent(
          EventMessageManager::CreateMessage(msg, CreateEventParam(std::move(t1), std::move(t2), std::move(t3))), true);
  }
  // Delivers and hands the message back for its reply (OutParams); the caller
  // returns it with Remove(). Null while the manager does not exist.
  static EventMessage* SendEventMessageDontRemove(std::string_view msg, EventParamPtr ps);

 protected:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  template <class T>
  static StateType RequestType() {
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a requested state is made with its default constructor");
    static_assert(std::is_base_of_v<FiniteState<GameStateManager>, T>);
    return StateType::Of<T>();
  }
};

}  // namespace Zindle
