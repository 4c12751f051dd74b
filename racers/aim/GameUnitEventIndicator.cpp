/*
 * Runs an aim as an event state: it redraws the value on entry and every frame until Defeat stores
 * that value in the ControllerValue stat, hides the indicator and removes the state. An
 * OnIndicatorEnd message or a direct call can end it, and running_ lets only the first one
 * through.
 */
#include "racers/aim/GameUnitEventIndicator.h"

#include "platform/core/Time.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

ZUNIT_EVENT(GameUnitEventIndicatorActivate);
ZUNIT_EVENT(GameUnitEventIndicatorRange);
ZUNIT_EVENT(GameUnitEventIndicatorJump);

GameUnit* GameUnitEventIndicator::Unit() const { return dynamic_cast<GameUnit*>(Owner); }

GameUnitModel* GameUnitEventIndicator::OwnerModel() const {
  GameUnit* unit = Unit();
  return unit ? unit->UnitModel() : nullptr;
}

GameUnitView* GameUnitEventIndicator::OwnerView() const {
  GameUnit* unit = Unit();
  return unit ? unit->UnitView() : nullptr;
}

// Gives 0 when the owner is not a unit or has no model or ability.
float GameUnitEventIndicator::UnitStat(Zindle::Table::StatType stat) const {
  GameUnitModel* model = OwnerModel();
  AbilityData* ability = model ? model->Ability() : nullptr;
  return ability ? ability->GetStat(stat) : 0.0f;
}

void GameUnitEventIndicator::Draw() {
  if (GameUnitView* view = OwnerView()) view->OnDrawIndicator(Value());
}

void GameUnitEventIndicator::OnEnter() {
  GameActorEventState::OnEnter();
  running_ = true;
  Refeat();
}

void GameUnitEventIndicator::OnExit() {
  running_ = false;
  GameActorEventState::OnExit();
}

// OnEnter reaches this through the virtual call, so the range and jump overrides load their stat
// on entry as well as on a restart.
void GameUnitEventIndicator::Refeat() {
  startTime = 0;
  valueRate = 0;
  Draw();
}

void GameUnitEventIndicator::OnUpdate() {
  GameActorEventState::OnUpdate();
  // Uses the frame's game time, unlike the base class's elapsedTime, which is unscaled.
  startTime += kStartTimeRate * platform::Time::deltaTime();
  Draw();
}

void GameUnitEventIndicator::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg == "OnIndicatorEnd") Defeat();
}

void GameUnitEventIndicator::Defeat() {
  // Once: a stun and the button can both end the same aim.
  if (!running_) return;
  // Cleared before the removal below, which runs the state's exit inside the call.
  running_ = false;
  if (GameUnitModel* model = OwnerModel())
    if (AbilityData* ability = model->Ability()) ability->SetStat(Zindle::Table::StatType::ControllerValue, Value());
  if (GameUnitView* view = OwnerView()) view->OnHideIndicator();
  RemoveStateImmediately();
}

void GameUnitEventIndicatorRange::Refeat() {
  GameUnitEventIndicator::Refeat();
  value = UnitStat(Zindle::Table::StatType::AtkRange);
}

void GameUnitEventIndicatorJump::Refeat() {
  GameUnitEventIndicator::Refeat();
  maxJump = UnitStat(Zindle::Table::StatType::JumpPower);
}
