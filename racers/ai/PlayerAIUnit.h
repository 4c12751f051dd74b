#pragma once
// PlayerAIUnit: an AI racer ("Unit/PlayerAIUnit"), a room object the master
// creates and alone runs. Before the start it idles, patrols the start box or
// already follows its path; from "OnStartCountDownOut" it follows a path to
// the end of its own course copy's current segment with a navigation agent
// that never moves the object itself, and fires its skill on a timer drawn
// from the race's difficulty. After each change of character it gets the
// difficulty's speed factor while it is level with or ahead of the local
// player's racer.
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "racers/actor/GameActorEventState.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "racers/unit/GameUnitView.h"

class PlayerAIUnitModel : public GameUnitModel {
 public:
  int MyLayer() const override;
  bool IsTeam() const override;
  // The AI's own course copy: the scene's course name followed by "_AI".
  std::string SectionName() const override;
  // The aimed value the AI sets itself: JumpPower for a jump, AtkRange for a range skill.
  float ControllerValue() const;
  // The model step, then the speed factor against the local player's racer.
  void OnChangeUnit(const std::string& key) override;
  // "DVL_DIFFICULTY_MOVESPEED_RATE" of the race's difficulty; 1 without a usable entry.
  static float DifficultySpeedRate();
};
ZCLASS(PlayerAIUnitModel, GameUnitModel)

class PlayerAIUnitView : public GameUnitView {};
ZCLASS(PlayerAIUnitView, GameUnitView)

class PlayerAIUnit : public GameUnit {
 public:
  platform::Ref<PlayerAIUnitModel> Model;
  platform::Ref<PlayerAIUnitView> View;
  platform::Ref<platform::NavMeshAgent> AIPath;

  GameUnitModel* UnitModel() const override;
  GameUnitView* UnitView() const override;
  bool IsPlayer() const override { return false; }
  void OnEnterFSM() override;
  void InitStateFSM() override;
  void InitAIFSM() {}
  Zindle::StateType GetMappingState(const Zindle::StateType& type) const override;
  void OnEvent(Zindle::EventMessage& msg) override;
  void StopMove() override;

 protected:
  void OnCreate() override;
  void OnChangeUnit(const std::string& key) override;
};
ZCLASS(PlayerAIUnit, GameUnit, FIELDS(Model, View, AIPath))

// --- main states --------------------------------------------------------------------------

// The pre-race choice: idle (r < 0.2), path following (r >= 0.8) or the patrol.
class PlayerAIUnitStatePrepare : public GameUnitState {
 public:
  static constexpr float kIdleBelow = 0.2f;
  static constexpr float kPathFrom = 0.8f;
  PlayerAIUnit* AIOwner = nullptr;
  int Priority() const override { return GameUnitStatePriority::Any; }
  int PriorityMask() const override { return GameUnitStatePriority::AnyMask; }
  void Init(Machine_t* machine) override;
  void OnEnter() override;
};

class PlayerAIUnitStatePrepareIdle : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Any; }
  int PriorityMask() const override { return GameUnitStatePriority::AnyMask; }
  GameUnitAnimationState* PlayAnimation() override;
  void OnEnter() override;
};

// A walk to a random place of the start area; "OnMoveEnd" on arrival.
class PlayerAIUnitStatePrepareMove : public GameUnitStateMove {
 public:
  static constexpr float kArrival = 1.0f;
  platform::Vector3 targetPosition;
  void OnEnter() override;
  void OnUpdate() override;
};

// Waits until the unit may move, then follows the path.
class PlayerAIUnitStateIdle : public GameUnitStateIdle {
 public:
  void OnUpdate() override;
};

// Path following to the end of the AI copy's current segment; every 0.3 s a
// frame checks the ground under the unit instead of moving.
class PlayerAIUnitStateMove : public GameUnitStateMove {
 public:
  static constexpr float kCheckSeconds = 0.3f;
  static constexpr float kCheckLift = 0.22f;
  static constexpr float kCheckRadius = 0.1f;
  static constexpr float kCheckLength = 5.0f;
  PlayerAIUnit* AIOwner = nullptr;
  mutable std::vector<platform::Vector3> cachPaths;
  float checkMoveTime = 0;

  void Init(Machine_t* machine) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  // Towards the path's next corner; zero until the path has one.
  platform::Vector3 Direction() const override;
};

// --- event states -------------------------------------------------------------------------

class PlayerAIUnitEventState : public GameActorEventState {
 public:
  PlayerAIUnit* AIOwner = nullptr;
  void Init(Machine_t* machine) override;
};

// The skill on a timer: the cool-down plus a delay drawn once per race from
// the difficulty's list, on the device clock.
class PlayerAIUnitEventActionCtrl : public PlayerAIUnitEventState {
 public:
  static constexpr float kFallbackMin = 2.0f;
  static constexpr float kFallbackMax = 5.0f;
  std::shared_ptr<UserData::UnitData> unitData;
  float addDuration = 0;

  void Init(Machine_t* machine) override;
  void OnEnter() override;
  void OnUpdate() override;
  bool CanClear() const override { return false; }
  // The difficulty's [min, max] extra seconds; the fallback range without a usable list.
  static std::pair<float, float> DelayRange();
};

// Before the start: idle and short walks in turn.
class PlayerAIUnitEventPatrolCtrl : public PlayerAIUnitEventState {
 public:
  float curTime = 0;
  float duration = 0;

  void OnEnter() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;

  template <class T>
  void SetState(float d);
};

// A state of an AI machine the racer does not build.
class PlayerAIUnitAIState : public Zindle::FiniteState<PlayerAIUnit> {
 public:
  PlayerAIUnit* Owner = nullptr;
  PlayerAIUnitModel* OwnerModel = nullptr;
  PlayerAIUnitView* OwnerView = nullptr;
  float elapsedTime = 0;
  void Init(Machine_t* machine) override;
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnUpdate() override;
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}
};

class PlayerAIUnitAIStatePatrol : public PlayerAIUnitAIState {
 public:
  void OnEnter() override;
};
