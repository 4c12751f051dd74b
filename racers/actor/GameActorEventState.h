#pragma once
// GameActorEventState: base of every concurrent event state of an actor
// (actions, shots, status effects, aim indicators, AI controllers): its owner,
// the unscaled seconds since its parameters were set, and the named events the
// actor passes on. GameActorEventAction is the base of the action states, the
// only ones ClearEvent ends.
#include "framework/events/EventMessage.h"
#include "framework/states/FiniteState.h"
#include "platform/core/Object.h"
#include "racers/actor/AffectData.h"
#include "racers/effects/BaseEffect.h"

#include <memory>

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

// An action state (the skill, the booster, invincibility): one use of an
// action row by its attacker, on the attacker's running client. It shows its
// effect, then strikes once (Instant) or at most once a frame until its
// duration or apply limit (Durability). ClearEvent asks it to end through
// OnForceRemove when CanClear.
class GameActorEventAction : public GameActorEventState {
 public:
  std::shared_ptr<AffectData> affectData;
  platform::Ref<BaseEffect> effect;
  int dotCount = 0;

  // One AffectData, or the pair (AffectData, Vector3) whose vector is the origin.
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnUpdate() override;

  virtual float GetInterval() const;
  virtual float GetDuration() const;
  virtual void OnAction(AffectData& affect, platform::Transform* master);
  virtual void OnAction(AffectData& affect);
  virtual void OnActionFX(platform::Transform* master);
  bool CanClear() const override;
  virtual void OnForceRemove();

 protected:
  // The attacker is a player-controlled actor (not an AI racer or walker).
  bool IsPlayerAttacker() const;
};
