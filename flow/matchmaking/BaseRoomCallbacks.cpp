/*
 * Decides when a matchmaking room becomes a race and which side a player joins. RoomCallbackState
 * creates the view object at entry and destroys it at exit, and the view listens for connection
 * changes in between. OnCheckMatching is the centre: it starts or stops the local count-down, then
 * calls OnForceMatching if the room is full or the shared start time is old enough, and otherwise
 * sets a timer that calls it again. OnForceMatching closes the room and sends the scene name;
 * forced_ lets that happen once per view.
 */
#include "flow/matchmaking/BaseRoomCallbacks.h"

#include <algorithm>
#include <cmath>

#include "flow/countdown/GameLobbyMatchCountDownState.h"
#include "framework/events/EventMessage.h"
#include "framework/states/EventStateManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"

namespace {

using RoomKey = RoomProperty::Room;

// Accepts the four number types a property may hold and widens them to double; the comma
// expression assigns first and then returns true.
bool MatchNumber(const platform::room::Value& value, double& out) {
  if (const double* d = value.Get<double>()) return out = *d, true;
  if (const float* f = value.Get<float>()) return out = *f, true;
  if (const int64_t* l = value.Get<int64_t>()) return out = static_cast<double>(*l), true;
  if (const int32_t* i = value.Get<int32_t>()) return out = *i, true;
  return false;
}

// The cached "rcd"; false when absent or not a number.
bool MatchCountDownStart(const platform::room::Room* room, double& t) {
  platform::room::Value value;
  return RoomExtensions::TryGetCustomProperties(room, RoomKey::MatchCountDown, value) && MatchNumber(value, t);
}

float MatchNeeded() { return Zindle::Table::TableAccess::GetDefineValue("DV_MATCH_COUNTDOWN_PLAYER_COUNT"); }

bool MatchKindIs(const platform::room::Room* room, const char* kind) {
  return RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C0, platform::room::Value(std::string(kind)));
}

}  // namespace

platform::room::Room* BaseRoomCallbacks::CurrentRoom() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  return client.InRoom() ? client.CurrentRoom() : nullptr;
}

bool BaseRoomCallbacks::IsTeamRoom() {
  const platform::room::Room* room = CurrentRoom();
  return room && MatchKindIs(room, RoomFilter::C0Team);
}

// Judged by this client's own sub-state, not by the room's stored start time, so the two can
// differ for a while.
bool BaseRoomCallbacks::IsMatchCountDownRunning() {
  return Zindle::GameStateManager::Instance()->GetSubState<GameLobbyMatchCountDownState>() != nullptr;
}

void BaseRoomCallbacks::OnEnter() {
  stateListener_ = platform::room::RoomClient::Current().AddStateChangedListener(
      this, [this](platform::room::ClientState, platform::room::ClientState current) {
        // A disconnect that passes through both states sends the notice twice. The global popup is
        // single, so the second parameter simply goes back to its pool.
        if (current != platform::room::ClientState::Disconnecting &&
            current != platform::room::ClientState::Disconnected)
          return;
        Zindle::GlobalStateManager::Send("OnNetworkDisconnect");
        if (ClearsPopups()) Zindle::UIStateManager::Send("ClearPopup", true);
      });
}

void BaseRoomCallbacks::OnExit() {
  if (stateListener_) platform::room::RoomClient::Current().RemoveStateChangedListener(stateListener_);
  stateListener_ = 0;
  // Both timers capture this view, which RoomCallbackState destroys right after OnExit, so they
  // must not outlive it.
  platform::Timing& timing = platform::Timing::Current();
  if (teamRetry_) timing.Kill(teamRetry_);
  if (timeUpCheck_) timing.Kill(timeUpCheck_);
  teamRetry_ = timeUpCheck_ = {};
}

bool BaseRoomCallbacks::IsPersonalMatchCondition() const {
  const platform::room::Room* room = CurrentRoom();
  return room && room->PlayerCount() >= MatchNeeded();
}

bool BaseRoomCallbacks::IsTeamMatchCondition() const {
  const platform::room::Room* room = CurrentRoom();
  if (!room || room->PlayerCount() < MatchNeeded()) return false;
  Teams::TeamLists& teams = Teams::PlayersPerTeam();
  // The sides must be equal: 2 against 2 passes, 3 against 2 does not.
  return teams[Teams::Team::Blue].size() == teams[Teams::Team::Red].size();
}

bool BaseRoomCallbacks::IsPersonalCountDownStopCondition() const {
  const platform::room::Room* room = CurrentRoom();
  return !room || room->PlayerCount() < MatchNeeded();
}

// Uneven sides prevent a team match condition but do not stop a count-down that is already
// running; a drop in the player count does.
bool BaseRoomCallbacks::IsTeamCountDownStopCondition() const { return IsPersonalCountDownStopCondition(); }

bool BaseRoomCallbacks::IsMatchCondition() const {
  const platform::room::Room* room = CurrentRoom();
  if (!room) return false;
  if (MatchKindIs(room, RoomFilter::C0Personal)) return IsPersonalMatchCondition();
  if (MatchKindIs(room, RoomFilter::C0Team)) return IsTeamMatchCondition();
  return false;
}

bool BaseRoomCallbacks::IsStopCountDownCondition() const {
  const platform::room::Room* room = CurrentRoom();
  if (!room) return true;
  if (MatchKindIs(room, RoomFilter::C0Personal)) return IsPersonalCountDownStopCondition();
  if (MatchKindIs(room, RoomFilter::C0Team)) return IsTeamCountDownStopCondition();
  // A room of neither kind does not meet the match condition and does not ask for a stop either.
  return false;
}

bool BaseRoomCallbacks::IsStopCountDown() const {
  const platform::room::Room* room = CurrentRoom();
  return !room || room->PlayerCount() < MatchNeeded();
}

void BaseRoomCallbacks::OnCheckMatching() {
  platform::room::Room* room = CurrentRoom();
  // Once a start has been forced the count-down is left alone, whatever players do afterwards.
  if (!room || forced_) return;
  const int n = room->PlayerCount();
  Zindle::GameStateManager* game = Zindle::GameStateManager::Instance();
  if (!IsMatchCountDownRunning()) {
    // The second test matters for team rooms: if 4 players are needed, 5 split 3 to 2 fail the
    // match condition but still start the count-down.
    if (IsMatchCondition() || n > MatchNeeded()) game->AddSubStateImmediately<GameLobbyMatchCountDownState>();
  } else if (IsStopCountDownCondition()) {
    // A negative time stands for no start, so later checks do not take the stopped count-down for
    // an old one and force a match.
    RoomExtensions::SetCustomProperties(room, RoomKey::MatchCountDown, platform::room::Value(-1.0));
    // Without this a restarted count-down's zero would find "rcdc" set already.
    RoomExtensions::RemoveCustomProperties(room, RoomKey::MatchCountDownComplete);
    game->RemoveSubStateImmediately<GameLobbyMatchCountDownState>();
    Zindle::UIStateManager::Send("OnMatchCountDownOut");
  }
  double start = 0;
  const bool started = MatchCountDownStart(room, start) && start > 0.0;
  // The match condition is tested again here because a count-down may be running with uneven
  // sides, and those must not be forced into a race by time alone.
  const bool timeUp =
      started && platform::room::RoomClient::Current().Time() - start >= kForceStartSeconds && IsMatchCondition();
  if (n >= room->MaxPlayers()) {
    const std::string& me = platform::room::RoomClient::Current().LocalPlayer()->userId();
    // A full room starts at once, but only when this client's own user id is among the dungeon's
    // players; otherwise the time rule below still applies.
    for (auto& [actor, player] : Data::Game::Dungeon()->Players) {
      if (player.UserId != me) continue;
      OnForceMatching("");
      return;
    }
  }
  if (timeUp) {
    OnForceMatching("");
    return;
  }
  if (started && IsMatchCountDownRunning()) ScheduleTimeUpCheck();
}

void BaseRoomCallbacks::ScheduleTimeUpCheck() {
  // A start must not wait for an unrelated room event once the time is up.
  double start = 0;
  // A timer already pending for the same start time is kept, so frequent room events do not pile
  // up timers; a new start time replaces it.
  if (!MatchCountDownStart(CurrentRoom(), start) || (timeUpCheck_ && start == timeUpFor_)) return;
  platform::Timing& timing = platform::Timing::Current();
  if (timeUpCheck_) timing.Kill(timeUpCheck_);
  timeUpFor_ = start;
  const double wait = start + kForceStartSeconds - platform::room::RoomClient::Current().Time();
  // If the limit were 30 s, a start at 100 checked at 112 would wait 18.01 s. The extra 0.01 keeps
  // rounding from firing the check just before the limit, and the clamp covers a limit already
  // passed.
  timeUpCheck_ = timing.CallDelayed(static_cast<float>(std::max(0.0, wait)) + 0.01f, this, [this] {
    // Cleared before the check, or ScheduleTimeUpCheck would take the timer that has just fired
    // for a pending one and set no other.
    timeUpCheck_ = {};
    OnCheckMatching();
  });
}

void BaseRoomCallbacks::OnForceMatching(const std::string& forceSceneName) {
  platform::room::Room* room = CurrentRoom();
  if (!room || forced_) return;
  // Set before anything is sent, so a check triggered by the calls below returns early.
  forced_ = true;
  // Closed and hidden before the start is announced, to keep new players from joining a match that
  // is leaving the lobby.
  room->SetIsOpen(false);
  room->SetIsVisible(false);
  std::string scene = forceSceneName;
  platform::room::Value value;
  // The scene comes from the argument, then from the room's property, then from the fixed name
  // below.
  if (scene.empty() && RoomExtensions::TryGetCustomProperties(room, RoomKey::SceneName, value))
    if (const std::string* s = value.Get<std::string>()) scene = *s;
  if (scene.empty()) scene = "PvPScene_1";
  Zindle::EventStateManager::Send("OnMatchToGameStart", scene);
}

void BaseRoomCallbacks::SetSceneName() {
  platform::room::Room* room = CurrentRoom();
  const std::vector<std::string>* names = Zindle::Table::TableAccess::GetDefineNameList("DNL_PVPSCENE_NAMES");
  // Without a name list the property is not written, and OnForceMatching falls back on its fixed
  // scene.
  if (!room || !names || names->empty()) return;
  const std::string& name = (*names)[platform::Random::Range(0, static_cast<int>(names->size()))];
  RoomExtensions::AddCustomProperties(room, RoomKey::SceneName, platform::room::Value(name));
}

void BaseRoomCallbacks::OnRoomDisconnected() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  // The team is taken off while the client is still in the room, before LeaveRoom.
  TeamExtensions::RemoveTeam(client.LocalPlayer().get());
  client.LeaveRoom(true);
  // The view goes with its state at once; the notice must outlive it.
  platform::Timing::Current().CallDelayedFrames(2, [] { Zindle::EventStateManager::Send("OnPreOfflineMode"); });
}

void BaseRoomCallbacks::SetTeam(platform::room::Player* player) {
  const platform::room::Room* room = CurrentRoom();
  if (room) SetTeam(player, room->PlayerCount());
}

// Puts a player on the smaller side, but lets joiners choose one after another while several are
// undecided, since each choice depends on the sides the others have taken.
void BaseRoomCallbacks::SetTeam(platform::room::Player* player, int playerCount) {
  if (!player || !IsTeamRoom()) return;
  Teams::UpdateTeams();
  Teams::TeamLists& teams = Teams::PlayersPerTeam();
  const int blue = static_cast<int>(teams[Teams::Team::Blue].size());
  const int red = static_cast<int>(teams[Teams::Team::Red].size());
  const int unassigned = playerCount - blue - red;
  // Simultaneous joiners would all wait for each other: the lowest actor
  // number among those without a side goes first.
  bool first = true;
  for (const platform::room::PlayerPtr& other : teams[Teams::Team::None])
    if (other && other->actorNumber() < player->actorNumber()) first = false;
  // With 8 players, 3 blue and 2 red, 3 are undecided: the lowest actor number takes red and the
  // others retry. With 2 or fewer undecided nobody waits. Equal sides give blue.
  if (unassigned < 3 || first) {
    TeamExtensions::SetTeam(player, red < blue ? Teams::Team::Red : Teams::Team::Blue);
    return;
  }
  const int actor = player->actorNumber();
  if (teamRetry_) platform::Timing::Current().Kill(teamRetry_);
  // The retry keeps the actor number instead of the pointer and looks the player up again, because
  // the player may have left during the wait.
  teamRetry_ = platform::Timing::Current().CallDelayed(kTeamRetrySeconds, this, [this, actor, playerCount] {
    teamRetry_ = {};
    const platform::room::Room* current = CurrentRoom();
    if (!current) return;
    platform::room::PlayerPtr again = current->GetPlayer(actor);
    if (again) SetTeam(again.get(), playerCount);
  });
}

void RoomCallbackState::OnEnter() {
  BaseSubState::OnEnter();
  platform::GameObject* object = platform::GameObject::Create(ViewName());
  // Under the UI root if there is one; otherwise the object is marked to survive a scene change,
  // since this state lives in the global manager.
  if (UIManager::IsValid())
    object->transform()->SetParent(UIManager::Instance()->Root(), false);
  else
    platform::DontDestroyOnLoad(object);
  View = AddView(object);
  View->OnEnter();
}

void RoomCallbackState::OnExit() {
  BaseSubState::OnExit();
  if (BaseRoomCallbacks* view = View.get()) {
    // The view drops its listener and timers before its object is destroyed, as both call back
    // into it.
    view->OnExit();
    platform::DestroyImmediate(view->gameObject());
  }
  View = nullptr;
  if (RemovesMatchCountDown())
    Zindle::GameStateManager::Instance()->RemoveSubStateImmediately<GameLobbyMatchCountDownState>();
}

void RoomCallbackState::OnEvent(Zindle::EventMessage& msg) {
  BaseSubState::OnEvent(msg);
  if (msg.Msg != "OnRoomDisconnected") return;
  if (BaseRoomCallbacks* view = View.get()) view->OnRoomDisconnected();
  // Last on purpose: the removal runs OnExit, which destroys the view used above, so nothing may
  // touch this state afterwards.
  Zindle::GlobalStateManager::Instance()->RemoveSubStateImmediately(this);
}
