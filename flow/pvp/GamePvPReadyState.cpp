/*
 * Takes the race from the chosen scene name to the run state. Entry starts the ready screen, the
 * scene loader and the music. Each update then works on one of two phases: while the loader exists
 * it is polled, and once it is gone the room is polled until the players are loaded. The player
 * property that OnSceneLoaded sets for this client is the one IsAllPlayersLoaded looks for on the
 * human members, so the clients learn of each other through the room.
 */
#include "flow/pvp/GamePvPReadyState.h"

#include "flow/pvp/BaseUIPvPState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "flow/roots/GameAccessManager.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Enum.h"
#include "platform/room/RoomClient.h"
#include "tables/TableItemKeys.h"

namespace {

platform::room::Room* ReadyRoom() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  return client.InRoom() ? client.CurrentRoom() : nullptr;
}

}  // namespace

void GamePvPReadyState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGamePvPState::SetParams(stateParams);
  // Back to the default first, so that parameters without a string do not leave the scene of an
  // earlier request in place.
  sceneName = kDefaultScene;
  std::string name;
  if (Zindle::TryCast(stateParams, name)) sceneName = name;
}

void GamePvPReadyState::OnEnter() {
  BaseGamePvPState::OnEnter();
  waiting_ = false;
  if (UserData::GameDatas* game = Data::Game::Datas()) game->OnStartDungeon();
  Zindle::UIStateManager::Instance()->SetNextState<UIPvPReadyState>();
  if (Owner) SceneLoader = Owner->AddSubState<Zindle::SceneLoadState>(Zindle::CreateEventParam(sceneName));
  SoundManager::Instance()->OnPlay(sceneName == "PvPScene_2" ? "SND_BGM_PvPScene_2" : "SND_BGM_PvPScene_1");
}

void GamePvPReadyState::OnExit() {
  BaseGamePvPState::OnExit();
  // An exit during loading still finds a loader here; after a finished load OnUpdate has already
  // removed it and this does nothing.
  if (SceneLoader && Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
  SceneLoader = nullptr;
  waiting_ = false;
}

void GamePvPReadyState::OnUpdate() {
  BaseGamePvPState::OnUpdate();
  if (SceneLoader) {
    if (!SceneLoader->IsActiveScene()) SceneLoader->SetAfterLoading();
    if (SceneLoader->IsCompleted()) {
      if (Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
      SceneLoader = nullptr;
      platform::Application::CollectMemory();
      SetLoading(0.3f);
      OnSceneLoaded();
    }
    // The players are first looked at on the update after the load has finished.
    return;
  }
  if (!waiting_) return;
  // Checked before the players, because IsAllPlayersLoaded answers true without a room and would
  // start a run with no room behind it.
  if (!ReadyRoom()) {
    waiting_ = false;
    return;
  }
  if (!IsAllPlayersLoaded()) return;
  // Cleared before the request, so that an update which still comes before the switch does not
  // request the run state again.
  waiting_ = false;
  if (Owner) Owner->SetNextState<GamePvPRunState>();
}

void GamePvPReadyState::OnSceneLoaded() {
  if (GameAccessManager::IsValid()) GameAccessManager::Instance()->OnChangeScene(SceneType::PvP);
  if (UIManager::IsValid()) UIManager::Instance()->OnChangeScene(SceneType::PvP);
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  if (const platform::room::PlayerPtr& local = client.LocalPlayer(); local && ReadyRoom())
    local->SetCustomProperties({{RoomProperty::Player::LoadPvPScene, platform::room::Value(true)}});
  waiting_ = true;
  LogInflow();
}

bool GamePvPReadyState::IsAllPlayersLoaded() {
  const platform::room::Room* room = ReadyRoom();
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (!room || !dungeon) return true;
  for (const auto& [actorNumber, player] : dungeon->Players) {
    // With two humans and one bot in the record, and one of the humans gone from the room, only
    // the remaining human decides the answer.
    if (player.IsAI) continue;
    platform::room::PlayerPtr member = room->GetPlayer(player.ActorNumber);
    if (!member) continue;  // left the room: never loads
    // Only the presence of the key counts; its value is not read.
    if (!member->CustomProperties().count(RoomProperty::Player::LoadPvPScene)) return false;
  }
  return true;
}

void GamePvPReadyState::LogInflow() const {
  using Zindle::Table::TableItemKeys;
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (!dungeon) return;
  std::string map = kDefaultScene;
  if (const platform::room::Room* room = ReadyRoom()) {
    auto it = room->CustomProperties().find(RoomProperty::Room::SceneName);
    if (it != room->CustomProperties().end()) map = it->second.ToString();
  }
  // A stored counter of 0 becomes 1 at the first entry, which is logged with "Y"; from then on it
  // is above 0, is left as it is here and gives "N".
  const bool first = GlobalData::EnterPvPScene() <= 0;
  if (first) GlobalData::SetEnterPvPScene(GlobalData::EnterPvPScene() + 1);
  LogManager::SendEvent(LogData::Create(TableItemKeys::Log_USERINFLOW_PVP)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT,
                                                                    platform::EnumName(dungeon->playType)))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_VALUE,
                                                                    platform::EnumName(dungeon->matchType)))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_MAP, map))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_REP, first ? "Y" : "N")));
  LogManager::SetUserProperty();
}
