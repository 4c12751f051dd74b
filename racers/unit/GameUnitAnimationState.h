#pragma once
// The unit's animation states: the running client picks one and broadcasts
// its animator state name in "R7" (once per change unless forced by a one-item
// true tuple); every client's view plays that name on the skin. UnitAnimationInfo
// maps the names a status effect may name to their states ("Stun" is not one).
#include <string>

#include "framework/states/FiniteState.h"
#include "framework/states/StateType.h"

class GameUnit;
class GameUnitModel;

struct UnitAnimationName {
  static constexpr const char* Idle = "Idle A";
  static constexpr const char* Move = "Walk";
  static constexpr const char* Dash = "Roll";
  static constexpr const char* Action = "Action";
  static constexpr const char* Spin = "Spin/Splash";
  static constexpr const char* BackRoll = "BackRoll";
  static constexpr const char* Victory = "Jump";
  static constexpr const char* Stun = "Stun";
  static constexpr const char* Death = "Death";
};

class GameUnitAnimationState : public Zindle::FiniteState<GameUnit> {
 public:
  GameUnit* Owner = nullptr;
  GameUnitModel* OwnerModel = nullptr;
  bool isForce = false;

  virtual const char* AnimationName() const = 0;
  virtual void OnAnimation();

  void Init(Machine_t* machine) override;
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void SetOpen(Zindle::EventParamPtr stateParams) override { StateParams = std::move(stateParams); }
  void OnEnter() override;
};

#define ZINDLE_UNIT_ANIMATION_STATE(T, NAME)                    \
  class T : public GameUnitAnimationState {                     \
   public:                                                      \
    const char* AnimationName() const override { return NAME; } \
  };

ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateIdle, UnitAnimationName::Idle)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateRun, UnitAnimationName::Move)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateDash, UnitAnimationName::Dash)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateAction, UnitAnimationName::Action)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateSpin, UnitAnimationName::Spin)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateBackRoll, UnitAnimationName::BackRoll)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateVictory, UnitAnimationName::Victory)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateDeath, UnitAnimationName::Death)
ZINDLE_UNIT_ANIMATION_STATE(GameUnitAnimationStateStun, UnitAnimationName::Stun)
#undef ZINDLE_UNIT_ANIMATION_STATE

struct UnitAnimationInfo {
  // The state of an animation name; no type for a name it does not hold.
  static Zindle::StateType GetAnimationStateType(const std::string& name);
};
