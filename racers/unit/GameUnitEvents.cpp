/*
 * Answers from the table what a running status effect allows the unit to do and which animation it
 * starts. The row is looked up by abnormalKey at each question, so the answers follow the key that
 * ReadPair last took.
 */
#include "racers/unit/GameUnitEvents.h"

#include "framework/events/IEventParamExtensions.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitAnimationState.h"
#include "tables/TableAccess.h"

void GameUnitEventAbnormal::SetParams(Zindle::EventParamPtr stateParams) {
  GameActorEventState::SetParams(std::move(stateParams));
  ReadPair();
}

void GameUnitEventAbnormal::ReadPair() {
  std::shared_ptr<sAffect> hit;
  std::string key;
  if (Zindle::TryCast(StateParams, hit, key)) {
    // Both fields change together or not at all: a failed cast keeps the earlier hit and key.
    affectData = std::move(hit);
    abnormalKey = std::move(key);
  }
}

const Zindle::Table::TableAbnormalData* GameUnitEventAbnormal::TableAbnormalData() const {
  return Zindle::Table::TableAccess::GetTableAbnormalData(abnormalKey);
}

GameUnit* GameUnitEventAbnormal::Unit() const { return dynamic_cast<GameUnit*>(Owner); }

bool GameUnitEventAbnormal::IsMovable() const {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  // A key without a row blocks nothing, here and in IsRotatable.
  return !row || row->isMovable();
}

bool GameUnitEventAbnormal::IsRotatable() const {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  return !row || row->isRotatable();
}

bool GameUnitEventAbnormal::IsPlayAbnormalAnimation() const {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  return row && !row->animationName().empty();
}

GameUnitAnimationState* GameUnitEventAbnormal::PlayAbnormalAnimation() {
  const Zindle::Table::TableAbnormalData* row = TableAbnormalData();
  GameUnit* unit = Unit();
  if (!row || !unit) return nullptr;
  // A row naming "Stun" makes IsPlayAbnormalAnimation true, yet ends in null here, because the
  // lookup has no entry for it.
  const Zindle::StateType type = UnitAnimationInfo::GetAnimationStateType(row->animationName());
  if (!type) return nullptr;
  return unit->AddSingleAnimation(type, nullptr);
}
