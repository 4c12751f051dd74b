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
#include "racers/aim/GameUnitEventIndicator.h"
#include "racers/effects/BaseEffect.h"
#include "tables/TableAbnormal.h"

class GameUnit;
class GameUnitModel;
class GameUnitView;
class GameUnitAnimationState;

// A running status effect: one per abnormal key and unit, run only where the
// unit runs. Its timer starts at entry; re-arming (SetOpen) changes only the
// timer and the hit snapshot, never what the start already took.
class GameUnitEventAbnormal : public GameActorEventState {
 public:
  std::shared_ptr<sAffect> affectData;
  std::string abnormalKey;
  float curTime = 0;   // engine time at which the current timer started
  float duration = 0;  // seconds
  // Scaled seconds since entry; the base's unscaled clock runs beside it.
  float elapsedTime = 0;
  platform::Ref<BaseEffect> effect;

  // Takes the pair (sAffect, key).
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void SetOpen(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;

  const Zindle::Table::TableAbnormalData* TableAbnormalData() const;
  GameUnit* Unit() const;
  GameUnitModel* OwnerModel() const;
  GameUnitView* OwnerView() const;
  // The attacker's base value of `stat` carried by the hit; 0 when absent.
  float Snapshot(Zindle::Table::StatType stat) const;
  // The unit's own bonus rate of `stat` under this state's key.
  void SetBonus(Zindle::Table::StatType stat, float rate);

  virtual bool IsMovable() const;
  virtual bool IsRotatable() const;
  virtual void OnAbnormal();
  // The start; every kind runs the base first.
  virtual void Refeat();
  virtual void ShowEffect();
  virtual void ShowColorEffect();
  // Each frame while the timer runs.
  virtual void Continue() {}
  // The end (also at a change of character); every kind runs the base first
  // and goes on only when it answers true (the state was still running).
  virtual void Defeat() { DefeatBase(); }
  // Whether this effect's row names an animation of its own.
  virtual bool IsPlayAbnormalAnimation() const;
  // Starts the row's animation when UnitAnimationInfo lists it; null otherwise.
  virtual GameUnitAnimationState* PlayAbnormalAnimation();

 protected:
  void SetAbnormalDuration();
  bool DefeatBase();
  // The camera belongs to the local player's own racer only.
  bool IsCameraUnit() const;

 private:
  void ReadPair();
  bool running_ = false;
};
