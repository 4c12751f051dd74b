/*
 * Sets up the tutorial field: builds the navigation mesh, swaps the server connection for a
 * private offline room, then places the avatar and fills the field with walkers. The room has to
 * exist before units are made, so a routine waits for the disconnect first. Walkers may come later
 * still, since they are retried until the section can offer a place. The sub-state plays the music
 * and starts the section when the countdown ends.
 */
#include "flow/tutorial/GameTutorialState.h"

#include <iterator>

#include "flow/roots/GameAccessManager.h"
#include "flow/town/TownUnits.h"
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

BaseSection* TutorialFieldSection() { return GameAccessManager::IsValid() ? GameAccessManager::Section() : nullptr; }

std::string TutorialRandomUnitKey() {
  const auto* rows = Zindle::Table::TableAccess::GetTableUnitDictionary();
  if (!rows || rows->empty()) return std::string();
  auto it = rows->begin();
  // Relies on Range leaving out its upper bound: with 5 rows the offset is 0 to 4, so the iterator
  // stays short of the end, where reading the key would be invalid.
  std::advance(it, platform::Random::Range(0, static_cast<int>(rows->size())));
  return it->first;
}

}  // namespace

void GameTutorialView::OnEnter(const std::shared_ptr<GameTutorialModel>& model) {
  Model = model;
  GameAccessManager* access = GameAccessManager::IsValid() ? GameAccessManager::Instance() : nullptr;
  GameRootTutorial* root = access ? access->GetRootTutorial() : nullptr;
  if (platform::LocalNavMeshBuilder* builder = root ? root->NavMeshBuilder.get() : nullptr)
    if (auto built = builder->UpdateNavMesh(); !built)
      platform::Debug::LogError("GameTutorialView: the field's navigation mesh was not built: " + built.message());
  StartUnitRoutine();
}

void GameTutorialView::OnExit() {
  platform::Timing& timing = platform::Timing::Current();
  // Both the routine and the retry use this view, so they are stopped here, before it goes away.
  if (unitRoutine_) timing.Kill(unitRoutine_);
  if (placeRetry_) timing.Kill(placeRetry_);
  unitRoutine_ = placeRetry_ = {};
}

void GameTutorialView::StartUnitRoutine() {
  platform::Timing& timing = platform::Timing::Current();
  // A restart replaces the routine still running, so two never compete over the room.
  if (unitRoutine_) timing.Kill(unitRoutine_);
  unitRoutine_ = timing.Run(UnitRoutine(), platform::Segment::Update, this);
}

platform::Routine GameTutorialView::UnitRoutine() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  client.Disconnect();
  co_await platform::WaitUntil{[&client] {
    // Being unconnected is not enough, as the client may still be in the middle of disconnecting;
    // offline mode is requested only once both conditions hold.
    return !client.IsConnected() && client.NetworkClientState() != platform::room::ClientState::Disconnecting;
  }};
  if (!client.SetOfflineMode(true)) {
    // The handle is cleared on this way out too, so OnExit does not kill a finished routine. No
    // units are made when offline mode is refused.
    unitRoutine_ = {};
    co_return;
  }
  // A room that is already joined is kept. Otherwise the new one holds one player and is hidden
  // and closed to others.
  if (!client.InRoom()) {
    platform::room::RoomOptions options;
    options.maxPlayers = 1;
    options.isVisible = false;
    options.isOpen = false;
    options.cleanupCacheOnLeave = false;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    client.JoinOrCreateRoom(kRoomName, options);
  }
  unitRoutine_ = {};
  CreateTownUnit();
  RefreshTownAIUnits();
}

bool GameTutorialView::CreateTownUnit() {
  const std::vector<std::string>* keys =
      Zindle::Table::TableAccess::GetDefineNameList(Zindle::Table::TableItemKeys::DNL_TUTORIAL_UNIT_KEYS);
  if (!keys || keys->empty()) {
    platform::Debug::LogError("GameTutorialView: no tutorial unit keys");
    return false;
  }
  // Only the first key in the list is used. The actor and the avatar share this one record, so the
  // owner data filled in while making the avatar shows up in both.
  auto record = std::make_shared<UserData::UnitData>(keys->front());
  if (UserData::GameActor* actor = Data::Game::Actor()) actor->SetUnitData(record);
  BaseSection* section = TutorialFieldSection();
  const platform::Vector3 start = section ? section->GetStartPosition() : platform::Vector3::zero();
  return MakeTownAvatar(record, start, "GameTutorialView") != nullptr;
}

bool GameTutorialView::CreateTownAIUnit(const std::string& key) {
  BaseSection* section = TutorialFieldSection();
  const platform::Vector3 place = section ? section->GetRandomPlacePosition() : platform::Vector3::zero();
  GameUnit* unit = MakeTownWalker(key, place);
  if (!unit) return false;
  // Flattening the random direction keeps the walker upright: (0.3, 0.8, -0.4) becomes (0.3, 0,
  // -0.4). A zero result has no direction to look along, so the spawn rotation stays.
  platform::Vector3 facing =
      platform::Vector3::ProjectOnPlane(platform::Random::insideUnitSphere(), platform::Vector3::up());
  if (facing != platform::Vector3::zero()) unit->transform()->SetRotation(platform::Quaternion::LookRotation(facing));
  return true;
}

void GameTutorialView::RefreshTownAIUnits() {
  BaseSection* section = TutorialFieldSection();
  // Zero means that no place can be drawn yet, so the method schedules itself again until one can.
  // The point drawn here is only a probe; each walker draws its own.
  if (!section || section->GetRandomPlacePosition() == platform::Vector3::zero()) {
    placeRetry_ = platform::Timing::Current().CallDelayed(kPlaceRetrySeconds, this, [this] {
      placeRetry_ = {};
      RefreshTownAIUnits();
    });
    return;
  }
  // Existing walkers count toward the total: with 2 present, the loop starts at 2 and makes only
  // the rest. It stops at the first failure.
  const int have = UnitManager::IsValid() ? static_cast<int>(UnitManager::Instance()->TownAIUnitDic.size()) : 0;
  for (int i = have; i < kWalkerCount; ++i)
    if (!CreateTownAIUnit(TutorialRandomUnitKey())) break;
}

void GameTutorialState::OnEnterView() {
  BaseGameSubState::OnEnterView();
  SoundManager::Instance()->OnPlay("SND_BGM_PvPScene_1");
}

void GameTutorialState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameSubState::OnEvent(msg);
  if (msg.Msg != "OnStartCountDown") return;
  int count = 1;
  // Counts above zero are ignored, so in 3, 2, 1, 0 only the 0 starts the game. A payload that is
  // not an int is ignored as well.
  if (!Zindle::TryCast(msg.InParams, count) || count > 0) return;
  if (BaseSection* section = TutorialFieldSection()) section->OnGameStart();
}
