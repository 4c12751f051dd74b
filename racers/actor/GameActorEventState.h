#pragma once
// GameActorEventState: base of every concurrent event state of an actor
// (actions, shots, status effects, aim indicators, AI controllers): its owner,
// the unscaled seconds since its parameters were set, and the named events the
// actor passes on. GameActorEventAction is the base of the action states, the
// only ones ClearEvent ends.
#include "framework/events/EventMessage.h"
#include "framework/states/FiniteState.h"

class GameActor;

class GameActorEventState : public Zindle::FiniteState<GameActor> {
 public:
  GameActor* Owner = nullptr;
  float elapsedTime = 0;

  void Init(Machine_t* machine) override;
  // New parameters start the clock again; SetOpen (re-arming) leaves it running.
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnUpdate() override;

  virtual bool CanClear() const { return true; }
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}

  // Removed by the machine at its next update.
  void Remove();
  // Removed now: its exit runs inside the call.
  void RemoveStateImmediately();
};

// An action state (the skill, the booster, invincibility): ClearEvent asks it
// to end through OnForceRemove when CanClear.
class GameActorEventAction : public GameActorEventState {
 public:
  virtual void OnForceRemove() {}
};
