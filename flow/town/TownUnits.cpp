/*
 * Spawns a room object, completes its unit record with the owner's data, enters the unit locally
 * and then sends the same record to the room. The avatar and the walkers share that last part and
 * differ in how the object is instantiated and whether a failure is logged.
 */
#include "flow/town/TownUnits.h"

#include "gamedata/game/UnitData.h"
#include "platform/core/Log.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "tables/TableAccess.h"

namespace {

GameUnit* StartTownUnit(platform::GameObject* object, const std::shared_ptr<UserData::UnitData>& record) {
  GameUnit* unit = object ? object->GetComponent<GameUnit>() : nullptr;
  auto* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  if (!unit || !view) return nullptr;
  // The owner's number and name go in before OnEnter and the RPC, so both work from the completed
  // record. With no owner, the nickname stays as it was.
  record->actorNum = view->ownerActorNr();
  if (platform::room::PlayerPtr owner = view->owner()) record->nickName = owner->nickName();
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  return unit;
}

}  // namespace

GameUnit* MakeTownAvatar(const std::shared_ptr<UserData::UnitData>& record, const platform::Vector3& position,
                         const char* maker) {
  platform::GameObject* object =
      platform::room::RoomClient::Current().Instantiate("Unit/TownUnit", position, platform::Quaternion::identity());
  GameUnit* unit = StartTownUnit(object, record);
  if (!unit) platform::Debug::LogError(std::string(maker) + ": the town avatar \"Unit/TownUnit\" could not be made");
  return unit;
}

GameUnit* MakeTownWalker(const std::string& unitKey, const platform::Vector3& position) {
  auto record = std::make_shared<UserData::UnitData>(unitKey);
  const float rate = Zindle::Table::TableAccess::GetDefineValue("DV_TOWN_AIUNIT_MOVE_SPEED_RATE");
  // The speed is scaled before the unit is entered and announced, so both see the scaled value: a
  // speed of 4 at a rate of 0.5 becomes 2.
  AbilityData& ability = record->Ability();
  ability.SetStat(Zindle::Table::StatType::MoveSpeed, ability.GetStat(Zindle::Table::StatType::MoveSpeed) * rate);
  platform::GameObject* object = platform::room::RoomClient::Current().InstantiateRoomObject(
      "Unit/TownAIUnit", position, platform::Quaternion::identity());
  return StartTownUnit(object, record);
}
