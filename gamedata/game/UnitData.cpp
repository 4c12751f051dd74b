/*
 * Keeps a racing unit's stats and skill clock in step with its unit key. Both Initialize forms
 * rebuild the ability through UpdateAbility and restart the cool-down, OnAction moves it to the
 * repeat phase, and SetData takes over the owner, team and status of another record without
 * touching key or stats.
 */
#include "gamedata/game/UnitData.h"

#include "gamedata/Data.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "tables/TableAccess.h"

namespace UserData {

using Zindle::Table::StatType;

// The ability is created here so that Ability() has an object to dereference even before
// Initialize runs.
UnitData::UnitData() : status(std::make_shared<StatusData>()), ability(std::make_unique<AbilityData>()) {}

UnitData::UnitData(std::string unitKey)
    : ActorData(std::move(unitKey)), status(std::make_shared<StatusData>()), ability(std::make_unique<AbilityData>()) {
  Initialize();
}

void UnitData::Initialize() {
  UpdateAbility();
  canFirstCool = true;
  ActionTime = platform::Device::Now();
}

void UnitData::Initialize(const std::string& unitKey) {
  // The key must change first, since the stats are looked up by it.
  key = unitKey;
  Initialize();
}

void UnitData::UpdateAbility() {
  const ::Zindle::Table::TableUnitData* row = TableUnitData();
  const Zindle::Table::TableAbilityData* abilityRow = row ? row->TableAbilityData() : nullptr;
  if (!abilityRow) {
    platform::Debug::LogError("UnitData: no unit or ability row for \"" + key + "\"; the unit keeps default stats");
    ability = std::make_unique<AbilityData>();
    return;
  }
  ability = std::make_unique<AbilityData>(*abilityRow);
  // Levelled by the local player's level of this unit kind, for every unit on
  // this client; a kind the player's record lacks counts unlevelled, and is
  // not added to the record: other players' and AI racers' units pass here too.
  const UserUnit* units = Data::User::Unit();
  const UserUnitData* entry = units ? units->FindUnitData(key) : nullptr;
  const float moveSpeed = entry ? entry->GetStat(StatType::MoveSpeed) : UserUnitData(key).GetStat(StatType::MoveSpeed);
  ability->SetStat(StatType::MoveSpeed, moveSpeed, true);
}

void UnitData::UpdateDefaultAbility() {
  const ::Zindle::Table::TableUnitData* row = TableUnitData();
  const Zindle::Table::TableAbilityData* abilityRow = row ? row->TableAbilityData() : nullptr;
  // Unlike in UpdateAbility, missing rows leave the current stats as they are.
  if (!abilityRow) return;
  ability->SetStat(StatType::MoveSpeed, abilityRow->GetValue(StatType::MoveSpeed), true);
}

void UnitData::SetData(const UnitData& other) {
  actorNum = other.actorNum;
  nickName = other.nickName;
  // Both records now point to one status object, so a round written through either is seen by
  // both.
  status = other.status;
  team = other.team;
}

void UnitData::OnAction() {
  ActionTime = platform::Device::Now();
  canFirstCool = false;
}

float UnitData::CoolSecond() const {
  const ::Zindle::Table::TableUnitData* row = TableUnitData();
  if (!row) return 0;
  // This is the full length of the wait; the time passed since ActionTime is not subtracted.
  return canFirstCool ? row->firstCoolSecond() : row->repeatCoolTime();
}

const ::Zindle::Table::TableUnitData* UnitData::TableUnitData() const {
  return Zindle::Table::TableAccess::GetTableUnitData(key);
}

}  // namespace UserData
