#pragma once
// UnitData: the per-race record of one racing unit (the player's own, another
// player's or an AI racer's): which unit kind it is, whose it is, its team,
// its race status, its stats for this race and its skill cool-down clock. The
// creating client sends it in the unit's remote call "R11" as compact JSON of
// "key", "actorNum", "nickName", "team" and "status"; receivers apply the
// parsed message with SetData, sharing its status object. The stats come from
// the unit's rows, with the move speed levelled by the local player's level of
// that unit kind; a key without rows keeps default stats (an error line says
// so), and no record ever adds an entry to the player's saved unit record.
// Never saved.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/serialisation/SerializeDateTime.h"
#include "framework/serialisation/SerializeQuaternion.h"
#include "framework/serialisation/SerializeVector3.h"
#include "gamedata/records/IData.h"
#include "gamedata/records/SharedRecordJson.h"
#include "gamedata/stats/AbilityData.h"
#include "platform/core/Class.h"
#include "tables/TableUnit.h"

namespace UserData {

// The race status: rounds completed, the course segment, the animation played
// and the goal rank. The transform mirrors travel in the JSON; nothing writes them.
class StatusData {
 public:
  int32_t round = 0;
  int32_t sectionIndex = 0;
  std::string animationName;
  Zindle::SerializeVector3 position;
  Zindle::SerializeQuaternion rotation;
  Zindle::SerializeVector3 scale;
  int32_t goalRank = 0;
};
ZCLASS(StatusData, FIELDS(round, sectionIndex, animationName, position, rotation, scale, goalRank))

class ActorData : public IData {
 public:
  ActorData() = default;
  explicit ActorData(std::string unitKey) : IData(std::move(unitKey)) {}

  int32_t actorNum = 0;  // room actor number of the owner (of the room object, for AI racers)
};
ZCLASS(ActorData, UserData::IData, FIELDS(actorNum))

class UnitData : public ActorData {
 public:
  // A record to read a message into: no stats until Initialize.
  UnitData();
  // A fresh status (round 0), then Initialize.
  explicit UnitData(std::string unitKey);

  std::string nickName;
  std::string team;  // "Red", "Blue" or "None"
  std::shared_ptr<StatusData> status;
  Zindle::SerializeDateTime ActionTime;  // not sent: the last skill use, on the device's local clock
  bool canFirstCool = true;              // not sent

  // New stats, the first cool-down again, the skill clock at now.
  void Initialize();
  // Another unit kind (mid-race); the owner, team and status stay.
  void Initialize(const std::string& unitKey);
  void UpdateAbility();
  // The move speed back to the unlevelled table value.
  void UpdateDefaultAbility();
  // Takes the owner, nickname, team and the very status object of `other`.
  void SetData(const UnitData& other);
  void SetNickName(std::string name) { nickName = std::move(name); }
  void SetTeam(std::string teamName) { team = std::move(teamName); }
  // The skill was used.
  void OnAction();

  // Seconds before the skill can be used again: the row's first cool-down
  // until the first use, then its repeat cool-down; 0 without a row.
  float CoolSecond() const;
  AbilityData& Ability() { return *ability; }
  const AbilityData& Ability() const { return *ability; }
  // The unit row of the key, looked up on every call; null without one.
  const ::Zindle::Table::TableUnitData* TableUnitData() const;

 private:
  std::unique_ptr<AbilityData> ability;  // not sent: every client builds it from the tables
};
ZCLASS(UnitData, UserData::ActorData, FIELDS(nickName, team, status))

}  // namespace UserData
