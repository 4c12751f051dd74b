/*
 * Makes the racers this client answers for: its own player's, and the bots' when it is the master
 * client, so that the clients do not each make their own set of bots. Both paths run alike: a
 * record with a random unit key is made, the network object is instantiated, the record is
 * completed from the object's network view, and only then is the unit started and the record sent
 * to the room.
 */
#include "flow/pvp/GamePvPView.h"

#include "flow/roots/GameAccessManager.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"

namespace {

// Without a section the racers are placed at the origin.
platform::Vector3 PvPViewSpawnPlace() {
  BaseSection* section = GameAccessManager::Section();
  return section ? section->GetRandomPlacePosition() : platform::Vector3::zero();
}

// The owner-side start of a made racer, then its announcement to the room.
void PvPViewStart(GameUnit* unit, const std::shared_ptr<UserData::UnitData>& record) {
  // The same record goes to the local unit and to the room, so its number, name and team must be
  // filled in before this call.
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
}

}  // namespace

void GamePvPView::OnEnter(const std::shared_ptr<GamePvPModel>& model) {
  Model = model;
  CreateUnit();
  CreateAIUnit();
}

void GamePvPView::OnExit() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  if (const platform::room::PlayerPtr& local = client.LocalPlayer())
    local->CustomProperties().erase(RoomProperty::Player::LoadPvPScene);
}

bool GamePvPView::CreateUnit() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  auto record = std::make_shared<UserData::UnitData>(UnitManager::GetRandomUnitKey("", 0));
  if (UserData::GameActor* actor = Data::Game::Actor()) actor->SetUnitData(record);
  platform::GameObject* object =
      client.Instantiate("Unit/PlayerUnit", PvPViewSpawnPlace(), platform::Quaternion::identity());
  GameUnit* unit = object ? object->GetComponent<GameUnit>() : nullptr;
  auto* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  // A null object leaves both pointers null, so this one check covers a failed instantiation as
  // well as a missing component.
  if (!unit || !view) {
    platform::Debug::LogError("GamePvPView: the local racer \"Unit/PlayerUnit\" could not be made; leaving the race");
    Zindle::GameStateManager::Send("OnDungeonLeave");
    return false;
  }
  // The actor number is read from the instantiated object's view, so it cannot be set when the
  // record is made.
  record->actorNum = view->ownerActorNr();
  if (platform::room::PlayerPtr owner = view->owner()) record->nickName = owner->nickName();
  record->team = TeamExtensions::GetTeamName(client.LocalPlayer().get());
  PvPViewStart(unit, record);
  return true;
}

int GamePvPView::CreateAIUnit() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (!client.IsMasterClient() || !dungeon) return 0;
  int made = 0;
  // With two humans and three bots in the race record, the master client makes three racers and
  // returns 3; other clients have already returned 0.
  for (auto& [actorNumber, player] : dungeon->Players) {
    if (!player.IsAI) continue;
    auto record = std::make_shared<UserData::UnitData>(UnitManager::GetRandomUnitKey("", 0));
    platform::GameObject* object =
        client.InstantiateRoomObject("Unit/PlayerAIUnit", PvPViewSpawnPlace(), platform::Quaternion::identity());
    if (!object) {
      platform::Debug::LogError("GamePvPView: the bot racer \"Unit/PlayerAIUnit\" of \"" + player.NickName +
                                "\" could not be made; no further bots are made");
      break;
    }
    GameUnit* unit = object->GetComponent<GameUnit>();
    auto* view = object->GetComponent<platform::room::NetworkView>();
    if (!unit || !view) {
      platform::Debug::LogError("GamePvPView: \"Unit/PlayerAIUnit\" has no racer of \"" + player.NickName + "\"");
      // Unlike a failed instantiation, a missing component skips this bot only: it is not counted
      // and the loop goes on with the next player.
      continue;
    }
    record->actorNum = view->ownerActorNr();
    record->nickName = player.NickName;
    record->team = TeamExtensions::ToTeamName(player.GetTeam());
    PvPViewStart(unit, record);
    ++made;
  }
  return made;
}
