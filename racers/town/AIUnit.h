/*
 * Declares a unit with two state machines, the main one inherited from GameUnit and a separate one
 * for AI decisions. Code picks an AI state by type through the setter templates, which wrap the
 * StateType versions. AI states share a base that holds the owner's pointers and an elapsed time,
 * and derived states build their timing on it.
 */
#pragma once
// AIUnit: a generic AI-driven unit with an AI machine of its own (Ready, and
// an Action that returns to Ready after its time). No template or code
// creates one.
#include <memory>

#include "framework/states/FiniteState.h"
#include "framework/states/SingleFiniteStateMachine.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

class AIUnitModel : public GameUnitModel {};
ZCLASS(AIUnitModel, GameUnitModel)

class AIUnitView : public GameUnitView {};
ZCLASS(AIUnitView, GameUnitView)

class AIUnit : public GameUnit {
 public:
  using AIMachine = Zindle::SingleFiniteStateMachine<AIUnit>;

  // Typed references to the unit's own model and view; UnitModel and UnitView hand the same
  // objects to code that knows only GameUnit.
  platform::Ref<AIUnitModel> Model;
  platform::Ref<AIUnitView> View;
  // Owned by the unit and null outside OnEnterFSM to OnExitFSM, so its users test it first.
  std::unique_ptr<AIMachine> AIFSM;

  GameUnitModel* UnitModel() const override { return Model.get(); }
  GameUnitView* UnitView() const override { return View.get(); }
  bool IsPlayer() const override { return false; }
  void OnEnterFSM() override;
  void OnExitFSM() override;
  void ClearFSM() override;
  void UpdateFSM() override;
  void LateUpdateFSM() override;
  void FixedUpdateFSM() override;
  void InitAIFSM();

  Zindle::IFiniteState* SetAIState(const Zindle::StateType& type, Zindle::EventParamPtr param);
  Zindle::IFiniteState* SetAIStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param);
  template <class T>
  T* SetAIState(Zindle::EventParamPtr param = nullptr) {
    // Null when there is no machine, and also when the state that comes back is not a T.
    return dynamic_cast<T*>(SetAIState(Zindle::StateType::Of<T>(), std::move(param)));
  }
  template <class T>
  T* SetAIStateImmediately(Zindle::EventParamPtr param = nullptr) {
    return dynamic_cast<T*>(SetAIStateImmediately(Zindle::StateType::Of<T>(), std::move(param)));
  }
};
ZCLASS(AIUnit, GameUnit, FIELDS(Model, View))

class AIUnitAIState : public Zindle::FiniteState<AIUnit> {
 public:
  // Borrowed pointers copied in Init; a Model or View assigned to the unit later is not picked up
  // until Init runs again.
  AIUnit* Owner = nullptr;
  AIUnitModel* OwnerModel = nullptr;
  AIUnitView* OwnerView = nullptr;
  float elapsedTime = 0;
  void Init(Machine_t* machine) override;
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnUpdate() override;
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}
};

// Counts time only.
class AIUnitAIStateReady : public AIUnitAIState {};

class AIUnitAIStateAction : public AIUnitAIState {
 public:
  // Seconds to stay before going back to Ready; at the default 0 the first update already returns.
  float actionTime = 0;
  void OnUpdate() override;
};
