#pragma once
// TownAIUnit: a town walker ("Unit/TownAIUnit"), a room object run by the
// client that created it with an AI machine of its own: it stands for a while
// (the first time up to the given seconds, then "DV_TOWN_AIUNIT_IDLE_RANGE_SECOND"),
// then walks to a random place of the section for up to
// "DV_TOWN_AIUNIT_MOVE_RANGE_SECOND" seconds, and again. A walker that may not
// move keeps its AI state until it may. It shows no marker.
#include <memory>

#include "framework/states/FiniteState.h"
#include "framework/states/SingleFiniteStateMachine.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Vector3.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "racers/unit/GameUnitView.h"

class TownAIUnitModel : public GameUnitModel {
 public:
  std::string SectionName() const override;
  // The unit's position plus a random point within 3 to 7 of it, at height 0.
  platform::Vector3 GetRandomMoveTargetPosition() const;
};
ZCLASS(TownAIUnitModel, GameUnitModel)

class TownAIUnitView : public GameUnitView {
 public:
  void OnDiscernemt(bool isTeam, float radius) override;
};
ZCLASS(TownAIUnitView, GameUnitView)

class TownAIUnit : public GameUnit {
 public:
  using AIMachine = Zindle::SingleFiniteStateMachine<TownAIUnit>;
  static constexpr float kFirstIdleSeconds = 2.0f;
  static constexpr float kMass = 1.0f;

  platform::Ref<TownAIUnitModel> Model;
  platform::Ref<TownAIUnitView> View;
  std::unique_ptr<AIMachine> AIFSM;

  GameUnitModel* UnitModel() const override;
  GameUnitView* UnitView() const override;
  bool IsPlayer() const override { return false; }
  void OnEnterFSM() override;
  void OnExitFSM() override;
  void ClearFSM() override;
  void UpdateFSM() override;
  void LateUpdateFSM() override;
  void FixedUpdateFSM() override;
  void OnPreNetDestroy(platform::room::NetworkView* rootView) override;
  void AddUnit() override;
  void RemoveUnit() override;
  void RefreshPhysics() override;
  void OnGroundEnter() override {}
  Zindle::StateType GetMappingState(const Zindle::StateType& type) const override;
  void InitAIFSM();

  // Null without a machine.
  Zindle::IFiniteState* SetAIState(const Zindle::StateType& type, Zindle::EventParamPtr param);
  Zindle::IFiniteState* SetAIStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param);
  template <class T>
  T* SetAIState(Zindle::EventParamPtr param = nullptr) {
    return dynamic_cast<T*>(SetAIState(Zindle::StateType::Of<T>(), std::move(param)));
  }
  template <class T>
  T* SetAIStateImmediately(Zindle::EventParamPtr param = nullptr) {
    return dynamic_cast<T*>(SetAIStateImmediately(Zindle::StateType::Of<T>(), std::move(param)));
  }
  Zindle::IFiniteState* CurrentAIState() const { return AIFSM ? AIFSM->CurrentState().get() : nullptr; }

 protected:
  void OnSpawnUnit(const UserData::UnitData& received) override;
};
ZCLASS(TownAIUnit, GameUnit, FIELDS(Model, View))

class TownAIUnitAIState : public Zindle::FiniteState<TownAIUnit> {
 public:
  TownAIUnit* Owner = nullptr;
  TownAIUnitModel* OwnerModel = nullptr;
  TownAIUnitView* OwnerView = nullptr;
  float elapsedTime = 0;
  void Init(Machine_t* machine) override;
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnUpdate() override;
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}
};

// Stands; a float parameter f gives a time in [0, f], none the idle list's range.
class TownAIUnitAIStateIdle : public TownAIUnitAIState {
 public:
  float duration = -1;
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnUpdate() override;
};

// Walks for a time from the move list (the previous time without one).
class TownAIUnitAIStateMove : public TownAIUnitAIState {
 public:
  float duration = 0;
  void OnEnter() override;
  void OnUpdate() override;
};

// The walk to a random place of the section; idle on arrival.
class TownAIUnitStateMove : public GameUnitStateMove {
 public:
  static constexpr float kArrival = 1.0f;
  TownAIUnit* TownOwner = nullptr;
  platform::Vector3 targetPos;
  void Init(Machine_t* machine) override;
  void OnEnter() override;
  void OnUpdate() override;
  platform::Vector3 Direction() const override;
};
