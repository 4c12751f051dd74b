/*
 * Picks which animation a unit plays and sends its name when it changes. Entering a state runs
 * OnAnimation, which compares the state's name with the one in the model's status record, the same
 * record that receiver R7 writes. The lookup at the end goes from a name to a state type, for
 * callers that hold just a name.
 */
#include "racers/unit/GameUnitAnimationState.h"

#include <map>

#include "framework/events/IEventParamExtensions.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"

void GameUnitAnimationState::Init(Machine_t* machine) {
  FiniteState<GameUnit>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
  OwnerModel = Owner ? Owner->UnitModel() : nullptr;
}

void GameUnitAnimationState::SetParams(Zindle::EventParamPtr stateParams) {
  FiniteState<GameUnit>::SetParams(std::move(stateParams));
  bool force = false;
  // Parameters that do not cast to a bool clear the flag, so a force left from an earlier entry
  // does not carry over.
  isForce = Zindle::TryCast(StateParams, force) && force;
}

void GameUnitAnimationState::OnEnter() {
  FiniteState<GameUnit>::OnEnter();
  OnAnimation();
}

void GameUnitAnimationState::OnAnimation() {
  const std::string name = AnimationName();
  if (OwnerModel) OwnerModel->debugAnimation = name;
  const bool same = OwnerModel && OwnerModel->AnimationName() == name;
  if (isForce || !same) Owner->SendRPC("R7", name);
  // The force covers one send; a repeated call goes back to sending on a change of name.
  isForce = false;
}

Zindle::StateType UnitAnimationInfo::GetAnimationStateType(const std::string& name) {
  static const std::map<std::string, Zindle::StateType> states = {
      {UnitAnimationName::Idle, Zindle::StateType::Of<GameUnitAnimationStateIdle>()},
      {UnitAnimationName::Move, Zindle::StateType::Of<GameUnitAnimationStateRun>()},
      {UnitAnimationName::Dash, Zindle::StateType::Of<GameUnitAnimationStateDash>()},
      {UnitAnimationName::Action, Zindle::StateType::Of<GameUnitAnimationStateAction>()},
      {UnitAnimationName::Spin, Zindle::StateType::Of<GameUnitAnimationStateSpin>()},
      {UnitAnimationName::BackRoll, Zindle::StateType::Of<GameUnitAnimationStateBackRoll>()},
      {UnitAnimationName::Victory, Zindle::StateType::Of<GameUnitAnimationStateVictory>()},
      {UnitAnimationName::Death, Zindle::StateType::Of<GameUnitAnimationStateDeath>()},
  };
  auto it = states.find(name);
  return it == states.end() ? Zindle::StateType() : it->second;
}
