#pragma once
// BaseGameState: base of the main game states (a scene's ready and run
// states), run by the game state manager's main machine. Owner is that
// manager, set with the parameters; OnEvent gets every event the manager
// delivers while the state is current.
#include <memory>

#include "framework/events/EventMessage.h"
#include "framework/states/FiniteState.h"

namespace Zindle {

class GameStateManager;

class BaseGameState : public FiniteState<GameStateManager> {
  using Base = FiniteState<GameStateManager>;

 public:
  using Base::SetNextState;
  using Base::SetNextStateImmediately;
  using Base::SetNextStateImmediatelyWithoutOnEnter;

  GameStateManager* Owner = nullptr;

  void SetParams(EventParamPtr stateParams) override {
    Base::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
  }
  StatePtr SetNextState(const StateType& type, EventParamPtr nextParams) override {
    return Base::SetNextState(type, std::move(nextParams));
  }
  StatePtr SetNextStateImmediately(const StateType& type, EventParamPtr nextParams) override {
    return Base::SetNextStateImmediately(type, std::move(nextParams));
  }
  StatePtr SetNextStateImmediatelyWithoutOnEnter(const StateType& type, EventParamPtr nextParams) override {
    return Base::SetNextStateImmediatelyWithoutOnEnter(type, std::move(nextParams));
  }
  void OnUpdate() override { Base::OnUpdate(); }

  virtual bool IsCreateUnit() { return false; }
  virtual void OnEvent(EventMessage& /*msg*/) {}

  // Removal requests on the owning machine; a single machine ignores both.
  void Remove() {
    if (Machine) Machine->SetRemoveState(this, true);
  }
  void RemoveStateImmediately() {
    if (Machine) Machine->SetRemoveStateImmediately(this);
  }
};

}  // namespace Zindle
