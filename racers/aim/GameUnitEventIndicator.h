#pragma once
// The aim states of a unit (GameUnitEventIndicator and its three kinds): while
// the skill button is held the skin previews the skill's reach with the
// unit's own stats (a mark, a disc of the attack range, an arc to the jump's
// landing point); the player drags nothing. "OnIndicatorEnd" (button up, a
// stun) or a change of character ends it: the value becomes the unit's
// ControllerValue base stat, which the skill then reads, and the state goes.
// They run only where the unit runs. The kinds register by class name.
#include "framework/events/EventMessage.h"
#include "racers/actor/GameActorEventState.h"
#include "tables/TableEnums.h"

class GameUnit;
class GameUnitModel;
class GameUnitView;

class GameUnitEventIndicator : public GameActorEventState {
 public:
  static constexpr float kStartTimeRate = 1.5f;

  // Neither changes what is drawn.
  float startTime = 0;
  float valueRate = 0;

  void SetOpen(Zindle::EventParamPtr stateParams) override { StateParams = std::move(stateParams); }
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;

  // The aimed value.
  virtual float Value() const = 0;
  // The start: the clocks reset and the skin draws Value.
  virtual void Refeat();
  // The end: ControllerValue = Value, the skin hides the aim, the state goes at once.
  virtual void Defeat();

  GameUnit* Unit() const;
  GameUnitModel* OwnerModel() const;
  GameUnitView* OwnerView() const;

 protected:
  // The unit's effective stat; 0 without stats.
  float UnitStat(Zindle::Table::StatType stat) const;
  void Draw();

 private:
  bool running_ = false;
};

// Activate skills: a mark only; stores 0.
class GameUnitEventIndicatorActivate : public GameUnitEventIndicator {
 public:
  float Value() const override { return 0; }
};

// Range skills: a disc of the attack range.
class GameUnitEventIndicatorRange : public GameUnitEventIndicator {
 public:
  float value = 0;
  float Value() const override { return value; }
  void Refeat() override;
};

// Jump skills: an arc to the landing point of the jump's power.
class GameUnitEventIndicatorJump : public GameUnitEventIndicator {
 public:
  float maxJump = 0;
  float Value() const override { return maxJump; }
  void Refeat() override;
};
