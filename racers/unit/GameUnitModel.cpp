/*
 * Reads and writes the unit's race record, and works out from it the unit's layer, side and rank
 * value. Most getters go through Status or Ability, which give null when the record or its part is
 * absent, so setters then do nothing and getters fall back to defaults. The course is reached
 * through UnitHooks, whose hooks may be unset. OnChangeUnit re-initialises the record in place,
 * and what depends on the character is worked out after it.
 */
#include "racers/unit/GameUnitModel.h"

#include <cmath>

#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/Teams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "tables/TableAccess.h"

using Zindle::Table::StatType;

AbilityData* GameUnitModel::Ability() const { return unitData ? &unitData->Ability() : nullptr; }

UserData::StatusData* GameUnitModel::Status() const { return unitData ? unitData->status.get() : nullptr; }

int GameUnitModel::MyLayer() const { return IsTeam() ? Layer::LAYER_ALLY() : Layer::LAYER_OPPONENT(); }

void GameUnitModel::OnEnter(std::shared_ptr<UserData::ActorData> data) {
  // A record of another type casts to null, which replaces the default record; from then on the
  // getters answer their defaults until OnChangeUnit makes a new one.
  unitData = std::dynamic_pointer_cast<UserData::UnitData>(std::move(data));
  CreateSection();
}

GameUnit* GameUnitModel::Unit() const { return gameObject() ? gameObject()->GetComponent<GameUnit>() : nullptr; }

std::string GameUnitModel::SectionName() const {
  // The first call fetches the hook and the second runs it; either the hook or the course it
  // returns may be null.
  IDungeonCourse* course = UnitHooks::Course() ? UnitHooks::Course()() : nullptr;
  return course ? course->SectionName() : std::string();
}

const Zindle::Table::TableUnitData* GameUnitModel::TableUnitData() const {
  return unitData ? unitData->TableUnitData() : nullptr;
}

std::string GameUnitModel::ViewPrefabName() const {
  const Zindle::Table::TableUnitData* row = TableUnitData();
  return row ? row->viewPrefabName() : std::string();
}

float GameUnitModel::Speed() {
  AbilityData* ability = Ability();
  // The result is also kept in the speed field, which is why this getter is not const.
  speed = ability ? ability->GetStat(StatType::MoveSpeed) : 0;
  return speed;
}

float GameUnitModel::Mass() const {
  AbilityData* ability = Ability();
  return ability ? ability->GetStat(StatType::Mass) : 1;
}

float GameUnitModel::Radius() const {
  AbilityData* ability = Ability();
  return ability ? ability->GetStat(StatType::Radius) : 1;
}

std::string GameUnitModel::NickName() const { return unitData ? unitData->nickName : std::string(); }
std::string GameUnitModel::Team() const { return unitData ? unitData->team : std::string(); }

int GameUnitModel::Round() const { return Status() ? Status()->round : 0; }
void GameUnitModel::SetRound(int round) {
  if (Status()) Status()->round = round;
}
int GameUnitModel::SectionIndex() const { return Status() ? Status()->sectionIndex : 0; }
void GameUnitModel::SetSectionIndex(int index) {
  if (Status()) Status()->sectionIndex = index;
}
int GameUnitModel::GoalRank() const { return Status() ? Status()->goalRank : 0; }
std::string GameUnitModel::AnimationName() const { return Status() ? Status()->animationName : std::string(); }
void GameUnitModel::SetAnimationName(const std::string& name) {
  if (Status()) Status()->animationName = name;
}
platform::Vector3 GameUnitModel::Position() const {
  return Status() ? platform::Vector3(Status()->position) : platform::Vector3();
}
void GameUnitModel::SetPosition(const platform::Vector3& p) {
  if (Status()) Status()->position = p;
}
platform::Quaternion GameUnitModel::Rotation() const {
  return Status() ? platform::Quaternion(Status()->rotation) : platform::Quaternion::identity();
}
void GameUnitModel::SetRotation(const platform::Quaternion& q) {
  if (Status()) Status()->rotation = q;
}
platform::Vector3 GameUnitModel::Scale() const {
  return Status() ? platform::Vector3(Status()->scale) : platform::Vector3::one();
}
void GameUnitModel::SetScale(const platform::Vector3& s) {
  if (Status()) Status()->scale = s;
}

int GameUnitModel::MaxRound() const {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // IsGoal compares against this plus one: with maxRound 3 a unit is at the goal from round 4.
  return dungeon ? dungeon->maxRound : 0;
}

// Decides the side as seen from this client, so one unit can be an ally here and an opponent
// elsewhere. In a personal room that is the player's own unit alone; in a team room it is each
// unit whose team name matches the local player's. No room, no property or another kind gives
// false, hence the opponent layer.
bool GameUnitModel::IsTeam() const {
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return false;
  auto it = room->CustomProperties().find(RoomFilter::C0);
  if (it == room->CustomProperties().end()) return false;
  const std::string* kind = it->second.Get<std::string>();
  if (!kind) return false;
  if (*kind == RoomFilter::C0Personal) return IsMine;
  if (*kind == RoomFilter::C0Team) {
    const platform::room::PlayerPtr& local = platform::room::RoomClient::Current().LocalPlayer();
    return unitData && TeamExtensions::GetTeamName(local.get()) == unitData->team;
  }
  return false;
}

double GameUnitModel::RankValue() const {
  GameUnit* unit = Unit();
  // The live position is preferred; the stored one serves when the unit component cannot be found.
  const platform::Vector3 p = unit ? unit->transform()->position() : Position();
  return RankValueOf(Status(), p);
}

double GameUnitModel::RankValueOf(const UserData::StatusData* status, const platform::Vector3& p) {
  const int sectionIndex = status ? status->sectionIndex : 0;
  const int round = status ? status->round : 0;
  const int goalRank = status ? status->goalRank : 0;
  IDungeonCourse* course = UnitHooks::Course() ? UnitHooks::Course()() : nullptr;
  const platform::Vector3 e = course ? course->SectionEndPosition(sectionIndex) : platform::Vector3::zero();
  // The goal term is 800000 for rank 1, 400000 for rank 2 and 100000 for rank 8; a goalRank below
  // 1 means not finished and adds nothing.
  const float g = goalRank >= 1 ? (8.0f / static_cast<float>(goalRank)) * 100000.0f : 0.0f;
  const float distance = (e - p).magnitude();
  const float value =
      100.0f / distance + (static_cast<float>(sectionIndex * 1000) + (static_cast<float>(round * 10000) + g));
  return static_cast<double>(value);
}

void GameUnitModel::CreateSection() {
  if (Section || !UnitHooks::Section()) return;  // one copy per unit
  Section = UnitHooks::Section()(*this);
}

void GameUnitModel::OnStartReady() {
  // The round is set first, so the section's own start step already finds round 1.
  SetRound(1);
  if (Section) Section->OnStartReady(*this);
}

void GameUnitModel::OnTargetArrival() {
  if (!Section) return;
  if (GameUnit* unit = Unit()) Section->OnTargetArrival(*unit);
}

void GameUnitModel::OnChangeUnit(const std::string& key) {
  if (!unitData) unitData = std::make_shared<UserData::UnitData>();
  unitData->Initialize(key);
  // This comes after Initialize because in a team room MyLayer reads the record's team.
  if (gameObject()) gameObject()->SetLayer(MyLayer());
  if (IsMine) {
    // Runs at the first spawn as well as at later changes, and a key used twice is listed twice.
    if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->useUnitKeys.push_back(key);
  }
}
