#pragma once
// The unit's main states, one at a time on the running client, each with its
// priority bit and the mask of the priorities that may follow it
// (GameUnitStatePriority). Every state returns to Entry, which passes on to
// Idle at once; a state entered inside another's entry switches at once too,
// so Ready ends in Idle within the request that entered it.
#include "framework/events/EventMessage.h"
#include "framework/states/FiniteState.h"
#include "platform/core/Vector3.h"
#include "racers/unit/GameUnitStatePriority.h"

class GameUnit;
class GameUnitModel;
class GameUnitView;
class GameUnitAnimationState;

class GameUnitState : public Zindle::FiniteState<GameUnit> {
 public:
  GameUnit* Owner = nullptr;
  GameUnitView* OwnerView = nullptr;
  GameUnitModel* OwnerModel = nullptr;
  float elapsedTime = 0;

  void Init(Machine_t* machine) override;
  void OnEnter() override;
  void OnUpdate() override;

  virtual bool IsMovable() const { return true; }
  virtual bool CanAnimation() const { return true; }
  // The animation state it started; none here.
  virtual GameUnitAnimationState* PlayAnimation() { return nullptr; }
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}
};

class GameUnitStateReady : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Ready; }
  int PriorityMask() const override { return GameUnitStatePriority::ReadyMask; }
  GameUnitAnimationState* PlayAnimation() override;
  void OnEnter() override;
};

class GameUnitStateEntry : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Entry; }
  int PriorityMask() const override { return GameUnitStatePriority::EntryMask; }
  GameUnitAnimationState* PlayAnimation() override;
  void OnEnter() override;
};

class GameUnitStateIdle : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Idle; }
  int PriorityMask() const override { return GameUnitStatePriority::IdleMask; }
  GameUnitAnimationState* PlayAnimation() override;
};

class GameUnitStateMove : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Run; }
  int PriorityMask() const override { return GameUnitStatePriority::RunMask; }
  GameUnitAnimationState* PlayAnimation() override;
  virtual platform::Vector3 Direction() const;
  void OnUpdate() override;
  void OnExit() override;
};

class GameUnitStateAction : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Action; }
  int PriorityMask() const override { return GameUnitStatePriority::ActionMask; }
  bool IsMovable() const override { return false; }
  // Only when the unit's row names an action animation.
  bool CanAnimation() const override;
  GameUnitAnimationState* PlayAnimation() override;
  void OnEnter() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  // The row's actions and projectile start; the skill's cool-down starts.
  virtual void OnAction();
};

class GameUnitStateDash : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Dash; }
  int PriorityMask() const override { return GameUnitStatePriority::DashMask; }
  GameUnitAnimationState* PlayAnimation() override;
  void OnUpdate() override;
  void OnExit() override;
};

class GameUnitStateGoal : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Goal; }
  int PriorityMask() const override { return GameUnitStatePriority::GoalMask; }
  void OnEnter() override;
};

class GameUnitStateWater : public GameUnitState {
 public:
  static constexpr float kSinkSeconds = 1.5f;
  int Priority() const override { return GameUnitStatePriority::Water; }
  int PriorityMask() const override { return GameUnitStatePriority::WaterMask; }
  bool IsMovable() const override { return false; }
  void OnEnter() override;
  void OnUpdate() override;
};

class GameUnitStateDead : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Dead; }
  int PriorityMask() const override { return GameUnitStatePriority::DeadMask; }
  bool IsMovable() const override { return false; }
  void OnEnter() override;
};

class GameUnitStateEnd : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::End; }
  int PriorityMask() const override { return GameUnitStatePriority::EndMask; }
  bool IsMovable() const override { return false; }
  GameUnitAnimationState* PlayAnimation() override;
};

// Priority 0 and mask 0: only forced requests enter or leave it.
class GameUnitStateStun : public GameUnitState {
 public:
  GameUnitAnimationState* PlayAnimation() override;
};
