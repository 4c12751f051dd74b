/*
 * Runs an AI state machine alongside the main one of GameUnit. Each FSM override calls the base
 * first and then passes the same step to AIFSM, which exists from OnEnterFSM until OnExitFSM. The
 * AI states keep a timer and reach the unit through pointers taken in Init.
 */
#include "racers/town/AIUnit.h"

#include "platform/core/Time.h"

void AIUnit::OnEnterFSM() {
  GameUnit::OnEnterFSM();
  AIFSM = std::make_unique<AIMachine>(this, false);
  // Needs the machine made just above; without one the state setters return null and no first
  // state would be set.
  InitAIFSM();
}

void AIUnit::InitAIFSM() { SetAIStateImmediately<AIUnitAIStateReady>(); }

void AIUnit::OnExitFSM() {
  GameUnit::OnExitFSM();
  AIFSM.reset();
}

void AIUnit::ClearFSM() {
  GameUnit::ClearFSM();
  if (AIFSM) AIFSM->Clear();
}

void AIUnit::UpdateFSM() {
  GameUnit::UpdateFSM();
  if (AIFSM) AIFSM->Update();
}

void AIUnit::LateUpdateFSM() {
  GameUnit::LateUpdateFSM();
  if (AIFSM) AIFSM->LateUpdate();
}

void AIUnit::FixedUpdateFSM() {
  GameUnit::FixedUpdateFSM();
  if (AIFSM) AIFSM->FixedUpdate();
}

Zindle::IFiniteState* AIUnit::SetAIState(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AIFSM || !type) return nullptr;
  return AIFSM->SetNextState(type, std::move(param)).get();
}

Zindle::IFiniteState* AIUnit::SetAIStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param) {
  if (!AIFSM || !type) return nullptr;
  return AIFSM->SetNextStateImmediately(type, std::move(param)).get();
}

void AIUnitAIState::Init(Machine_t* machine) {
  Zindle::FiniteState<AIUnit>::Init(machine);
  Owner = machine ? machine->Owner() : nullptr;
  OwnerModel = Owner ? Owner->Model.get() : nullptr;
  OwnerView = Owner ? Owner->View.get() : nullptr;
}

void AIUnitAIState::SetParams(Zindle::EventParamPtr stateParams) {
  Zindle::FiniteState<AIUnit>::SetParams(std::move(stateParams));
  // Setting the parameters restarts the count, so time from an earlier stay does not carry over.
  elapsedTime = 0;
}

void AIUnitAIState::OnUpdate() {
  Zindle::FiniteState<AIUnit>::OnUpdate();
  // Unscaled time, so a slowed or stopped time scale does not hold the AI's timers.
  elapsedTime += platform::Time::unscaledDeltaTime();
}

void AIUnitAIStateAction::OnUpdate() {
  AIUnitAIState::OnUpdate();
  if (elapsedTime >= actionTime && Owner) Owner->SetAIState<AIUnitAIStateReady>();
}
