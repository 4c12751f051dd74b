/*
 * Sets up the town and tears it down again. The state hangs the view under the lobby root and
 * enters it; the view then updates the navigation mesh and starts a routine that moves the client
 * into a private room before it makes the player's unit. The view's two timing handles, for that
 * routine and for the placing retry, are what can still call back later, so leaving the view must
 * kill both.
 */
#include "flow/town/GameLobbyTownState.h"

#include "flow/roots/GameAccessManager.h"
#include "flow/town/TownUnits.h"
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

namespace {

// Null while there is no access manager or no lobby root; callers check for it.
GameRootLobby* TownLobbyRoot() {
  GameAccessManager* access = GameAccessManager::IsValid() ? GameAccessManager::Instance() : nullptr;
  return access ? access->GetRootLobby() : nullptr;
}

// The owner-side start of a made unit, then its announcement to the room.

}  // namespace

void GameLobbyTownView::OnEnter(const std::shared_ptr<GameLobbyTownModel>& model) {
  Model = model;
  // The mesh comes before the routine, so it has been asked for by the time a unit is made.
  RebuildNavMesh();
  StartUnitRoutine();
}

void GameLobbyTownView::OnExit() {
  platform::Timing& timing = platform::Timing::Current();
  // Both handles lead back into this view, which goes back to its pool after the exit and must not
  // be called from there.
  if (unitRoutine_) timing.Kill(unitRoutine_);
  if (placeRetry_) timing.Kill(placeRetry_);
  unitRoutine_ = placeRetry_ = {};
  if (!UnitManager::IsValid()) return;
  // The walkers are gathered first because destroying one may change the dictionary, which would
  // break a loop running over it.
  std::vector<GameUnit*> walkers;
  for (auto& [viewId, entry] : UnitManager::Instance()->TownAIUnitDic)
    if (GameUnit* unit = entry.unit.get()) walkers.push_back(unit);
  for (GameUnit* unit : walkers) platform::room::RoomClient::Current().Destroy(unit->gameObject());
}

void GameLobbyTownView::RebuildNavMesh() {
  GameRootLobby* root = TownLobbyRoot();
  platform::LocalNavMeshBuilder* builder = root ? root->NavMeshBuilder.get() : nullptr;
  if (!builder) return;
  if (auto built = builder->UpdateNavMesh(); !built)
    platform::Debug::LogError("GameLobbyTownView: the town's navigation mesh was not built: " + built.message());
}

void GameLobbyTownView::StartUnitRoutine() {
  platform::Timing& timing = platform::Timing::Current();
  // A restart ends the earlier run, so two routines never leave and create rooms against each
  // other.
  if (unitRoutine_) timing.Kill(unitRoutine_);
  unitRoutine_ = timing.Run(UnitRoutine(), platform::Segment::Update, this);
}

platform::Routine GameLobbyTownView::UnitRoutine() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  client.LeaveRoom(false);
  // Leaving takes time, so the new room is requested only once the client is really out of the old
  // one.
  co_await platform::WaitUntil{[&client] { return !client.InRoom(); }};
  platform::room::RoomOptions options;
  // One place, hidden and closed: nobody else can join, so the town stays the player's own while
  // units still live in a room.
  options.maxPlayers = 1;
  options.isVisible = false;
  options.isOpen = false;
  options.cleanupCacheOnLeave = false;
  options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
  options.customRoomPropertiesForLobby = {RoomFilter::C0};
  // A refused request ends the routine, since the wait below would have no room to wait for.
  if (!client.CreateRoom(kRoomName, options)) co_return;
  co_await platform::WaitUntil{[&client] { return client.InRoom(); }};
  // Cleared from inside the routine as its waits are over, so a later restart or exit does not try
  // to kill a finished run.
  unitRoutine_ = {};
  CreateTownUnit();
  PlaceTownAIUnits();
}

// Draws a random unit record and gives the same one to the game actor, if there is one, and to the
// avatar, so both refer to one unit. Without a section the avatar starts at the origin.
bool GameLobbyTownView::CreateTownUnit() {
  TownSection* section = townSection.get();
  auto record = std::make_shared<UserData::UnitData>(UnitManager::GetRandomUnitKey("", 0));
  if (UserData::GameActor* actor = Data::Game::Actor()) actor->SetUnitData(record);
  const platform::Vector3 start = section ? section->GetStartPosition() : platform::Vector3::zero();
  return MakeTownAvatar(record, start, "GameLobbyTownView") != nullptr;
}

bool GameLobbyTownView::CreateTownAIUnit(const std::string& key) {
  TownSection* section = townSection.get();
  const platform::Vector3 place = section ? section->GetRandomPlacePosition() : platform::Vector3::zero();
  GameUnit* unit = MakeTownWalker(key, place);
  if (!unit) return false;
  // A random turn about the vertical axis, so that walkers do not all face the same way.
  const float angle = platform::Random::Range(0.0f, 360.0f);
  unit->transform()->SetEulerAngles(platform::Vector3(0, angle, 0));
  return true;
}

// Takes a position other than zero as the sign that the section can give places, and then sets
// placed_. A missing section or a zero position leads to another try after kPlaceRetrySeconds,
// repeated without limit until one succeeds or OnExit kills the waiting call.
void GameLobbyTownView::PlaceTownAIUnits() {
  TownSection* section = townSection.get();
  if (section && section->GetRandomPlacePosition() != platform::Vector3::zero()) {
    placed_ = true;
    return;
  }
  // No lobby root yet: ask again shortly.
  placeRetry_ = platform::Timing::Current().CallDelayed(kPlaceRetrySeconds, this, [this] {
    // The call has fired, so its handle is dropped before the next try may store a new one.
    placeRetry_ = {};
    PlaceTownAIUnits();
  });
}

void GameLobbyTownView::OnBuildEffect(const std::string& key) {
  for (const auto& ref : builds)
    if (TownBuilding* building = ref.get(); building && building->key == key) return;
}

void GameLobbyTownState::OnEnterView() {
  if (!View) View = GetView();
  GameLobbyTownView* view = View.get();
  if (!view) return;
  if (GameRootLobby* root = TownLobbyRoot()) {
    // The view is parented without keeping its world placement and its local transform is reset,
    // so nothing is left from an earlier use. The mesh builder is moved to the view and the
    // section handed to the root before the view's OnEnter, which builds the mesh at that
    // position.
    view->transform()->SetParent(root->transform(), false);
    view->transform()->SetLocalPosition(platform::Vector3::zero());
    view->transform()->SetLocalRotation(platform::Quaternion::identity());
    view->transform()->SetLocalScale(platform::Vector3::one());
    if (platform::LocalNavMeshBuilder* builder = root->NavMeshBuilder.get())
      builder->transform()->SetPosition(view->transform()->position());
    root->SetSection(view->townSection.get());
  }
  view->OnEnter(Model);
}

void GameLobbyTownState::OnExit() {
  // Taken before the base exit, which may clear View; the pointer is still needed to give the view
  // back to the pool.
  GameLobbyTownView* view = View.get();
  BaseGameSubState::OnExit();
  if (view)
    if (Zindle::Pool* pool = PoolManager::TownPool()) pool->Despawn(view);
  if (UnitManager::IsValid()) UnitManager::Instance()->ClearUnit();
}

void GameLobbyTownState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameSubState::OnEvent(msg);
  GameLobbyTownView* view = View.get();
  if (!view) return;
  if (msg.Msg == "OnPreOfflineMode") {
    // Runs the whole room routine again: the client leaves its present room, creates the private
    // one and makes a new unit there.
    view->StartUnitRoutine();
  } else if (msg.Msg == "RES.PurchaseBuilding") {
    std::string key;
    Zindle::TryCast(msg.InParams, key);
    GameRootLobby* root = TownLobbyRoot();
    // The mesh is updated before places are asked for, so that the purchase is taken into account
    // first.
    if (platform::LocalNavMeshBuilder* builder = root ? root->NavMeshBuilder.get() : nullptr)
      static_cast<void>(builder->UpdateNavMesh());
    view->PlaceTownAIUnits();
    view->OnBuildEffect(key);
  }
}
