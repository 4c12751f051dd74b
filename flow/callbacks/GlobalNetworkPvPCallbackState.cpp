/*
 * Turns room service callbacks into messages for the game states and the local racer. The
 * sub-state creates the view and calls its OnEnter and OnExit by hand. The room's custom
 * properties are the shared record: live changes are handled in OnRoomPropertiesUpdate, and
 * OnResume reads the stored keys to catch up. Checks on the count-down sub-state keep those two
 * paths from adding it or sending its end twice.
 */
#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"

#include "flow/countdown/GamePvPCountDownEndState.h"
#include "framework/events/EventMessageManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"

namespace {

platform::room::Room* CallbackRoom() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  return client.InRoom() ? client.CurrentRoom() : nullptr;
}

bool CallbackCached(const platform::room::Room* room, const char* key) {
  // Only the key's presence counts; a key stored with the value false is still found. No room
  // gives false.
  return room && room->CustomProperties().count(key) > 0;
}

void CallbackToMine(const char* name) {
  UnitManager::Instance()->SendMinePlayer(Zindle::EventMessageManager::CreateMessage(name));
}

}  // namespace

void GlobalNetworkPvPCallbackView::OnEnter() {
  stateListener_ = platform::room::RoomClient::Current().AddStateChangedListener(
      this, [](platform::room::ClientState, platform::room::ClientState current) {
        // A shutdown that passes through both states sends the event twice, so its receiver has to
        // accept a repeat.
        if (current == platform::room::ClientState::Disconnecting ||
            current == platform::room::ClientState::Disconnected)
          Zindle::GlobalStateManager::Send("OnNetworkDisconnect");
      });
}

void GlobalNetworkPvPCallbackView::OnExit() {
  // The listener and the delayed task are both tied to this view, so they have to go before the
  // state destroys it.
  if (stateListener_) platform::room::RoomClient::Current().RemoveStateChangedListener(stateListener_);
  stateListener_ = 0;
  if (resume_) platform::Timing::Current().Kill(resume_);
}

void GlobalNetworkPvPCallbackView::OnLeftRoom() {
  TeamExtensions::RemoveTeam(platform::room::RoomClient::Current().LocalPlayer().get());
  Teams::Instance()->Start();
}

void GlobalNetworkPvPCallbackView::OnPlayerLeftRoom(const platform::room::PlayerPtr& player) {
  // Comes first because the team check below reads these lists and must not count the player who
  // left.
  Teams::UpdateTeams();
  platform::room::Room* room = CallbackRoom();
  if (!player || !room) return;
  GameUnit* leaver = nullptr;
  // The dictionary is keyed by view id, so the leaver's unit is found by comparing actor numbers
  // in the records.
  for (auto& [viewId, entry] : UnitManager::Instance()->UnitDic) {
    GameUnit* unit = entry.unit.get();
    if (unit && entry.record && entry.record->actorNum == player->actorNumber()) leaver = unit;
  }
  using Key = RoomProperty::Room;
  if (leaver && !CallbackCached(room, Key::GameEndCountDown) && !CallbackCached(room, Key::GameEndCountDownComplete))
    leaver->SendRPC("R15");
  // Once the race has ended or the leave is already recorded, there is nothing more to decide.
  if (CallbackCached(room, Key::GameEndCountDownComplete) || CallbackCached(room, Key::LeaveAll)) return;
  bool leaveAll = false;
  if (RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C0, platform::room::Value(RoomFilter::C0Personal))) {
    // The count includes the local player: with two left the race goes on, with one left it is
    // over. In the team case one empty side is enough, however many remain on the other.
    leaveAll = room->PlayerCount() <= 1;
  } else if (RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C0,
                                                      platform::room::Value(RoomFilter::C0Team))) {
    Teams::TeamLists& teams = Teams::PlayersPerTeam();
    leaveAll = teams[Teams::Team::Blue].empty() || teams[Teams::Team::Red].empty();
  }
  // Only the key is written here; the local racer is told when the change arrives in
  // OnRoomPropertiesUpdate.
  if (leaveAll) room->SetCustomProperties({{Key::LeaveAll, platform::room::Value(true)}});
}

void GlobalNetworkPvPCallbackView::OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) {
  using Key = RoomProperty::Room;
  // The checks are independent because one update may carry several keys.
  if (changed.count(Key::GameEndCountDown)) AddEndCountDown();
  if (changed.count(Key::GameEndCountDownComplete)) CallbackToMine("OnUnitGameEnd");
  if (changed.count(Key::LeaveAll)) CallbackToMine("OnUnitLeaveAll");
}

void GlobalNetworkPvPCallbackView::AddEndCountDown() {
  Zindle::GameStateManager* game = Zindle::GameStateManager::Instance();
  // Both a property update and a resume can lead here, so an existing count-down is left running
  // and not restarted.
  if (!game->GetSubState<GamePvPCountDownEndState>()) game->AddSubStateImmediately<GamePvPCountDownEndState>();
}

void GlobalNetworkPvPCallbackView::OnApplicationPause(bool paused) {
  if (paused || !CallbackRoom()) return;
  // A second resume within the 0.1 seconds replaces the waiting task, so OnResume runs once for
  // both.
  if (resume_) platform::Timing::Current().Kill(resume_);
  resume_ = platform::Timing::Current().CallDelayed(kResumeDelay, this, [this] { OnResume(); });
}

void GlobalNetworkPvPCallbackView::OnResume() {
  // The task is already running, so its handle is cleared; the room is looked up again because it
  // may have been left during the delay.
  resume_ = {};
  const platform::room::Room* room = CallbackRoom();
  if (!room) return;
  using Key = RoomProperty::Room;
  if (CallbackCached(room, Key::GameStartCountDownComplete)) Zindle::GameStateManager::Send("OnStartCountDownOut");
  if (CallbackCached(room, Key::GameEndCountDown)) AddEndCountDown();
  if (CallbackCached(room, Key::GameEndCountDownComplete)) {
    // The count-down's own out, sent here when it has not gone out in this
    // run yet, so that the screens hear the end once.
    AddEndCountDown();
    // The sub-state has to be added first, as the end is sent through its own OnTimerEnds.
    auto end = Zindle::GameStateManager::Instance()->GetSubState<GamePvPCountDownEndState>();
    if (end && !end->IsOutSent()) end->OnTimerEnds();
  }
}

void GlobalNetworkPvPCallbackState::OnEnter() {
  BaseSubState::OnEnter();
  platform::GameObject* object = platform::GameObject::Create(kViewName);
  // Without a UI root to hang under, the object is kept across scene loads on its own.
  if (UIManager::IsValid())
    object->transform()->SetParent(UIManager::Instance()->Root(), false);
  else
    platform::DontDestroyOnLoad(object);
  View = object->AddComponent<GlobalNetworkPvPCallbackView>();
  View->OnEnter();
}

void GlobalNetworkPvPCallbackState::OnExit() {
  BaseSubState::OnExit();
  // The view may already be gone, for instance destroyed along with its parent. Otherwise it
  // cleans up before its object is destroyed.
  if (GlobalNetworkPvPCallbackView* view = View.get()) {
    view->OnExit();
    platform::DestroyImmediate(view->gameObject());
  }
  View = nullptr;
}
