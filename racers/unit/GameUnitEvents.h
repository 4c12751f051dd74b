#pragma once
// The bases of the unit's event states that the status effects and aim
// indicators derive from, with what the unit asks of them: whether the unit
// may move or turn, the status effect's own animation, and the Defeat step run
// at a change of character. The concrete classes register by name
// (UnitHooks::RegisterEvent); a status effect's parameters are the pair
// (sAffect, abnormal key).
#include <memory>
#include <string>

#include "racers/actor/AffectData.h"
#include "racers/actor/GameActorEventState.h"
#include "tables/TableAbnormal.h"

class GameUnit;
class GameUnitAnimationState;

// A running status effect.
class GameUnitEventAbnormal : public GameActorEventState {
 public:
  std::string abnormalKey;
  std::shared_ptr<sAffect> affect;

  // Takes the pair (sAffect, key).
  void SetParams(Zindle::EventParamPtr stateParams) override;
  const Zindle::Table::TableAbnormalData* TableAbnormalData() const;
  GameUnit* Unit() const;

  virtual bool IsMovable() const;
  virtual bool IsRotatable() const;
  // Whether this effect's row names an animation of its own.
  virtual bool IsPlayAbnormalAnimation() const;
  // Starts the row's animation when UnitAnimationInfo lists it; null otherwise.
  virtual GameUnitAnimationState* PlayAbnormalAnimation();
  // Ends the effect at a change of character.
  virtual void Defeat() { RemoveStateImmediately(); }
};

// A shown aim indicator.
class GameUnitEventIndicator : public GameActorEventState {
 public:
  virtual void Defeat() { RemoveStateImmediately(); }
};
