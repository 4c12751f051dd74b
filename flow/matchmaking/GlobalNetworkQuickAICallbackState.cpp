/*
 * Plays a match against bots through a single coroutine, started on entry and killed on exit. The
 * routine waits for the room, copies its players into the race record, then adds bots until the
 * record is full and forces the start. The record in Data::Game::Dungeon() is the shared state:
 * the bots' names, teams and levels are all worked out from the players already in it. Room
 * callbacks keep the scene name and teams current, and a failed create or join removes the state.
 */
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "flow/countdown/GameLobbyMatchCountDownState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/RandomSource.h"
#include "gamedata/Data.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"

namespace {

// The two entries of a range list; {0, 0} when it has fewer.
std::pair<float, float> BotRange(const char* key) {
  // A missing or short list gives a range of zero width, so bots then arrive without a random
  // delay and get exactly the average level.
  const std::vector<float>* list = Zindle::Table::TableAccess::GetDefineValueList(key);
  if (!list || list->size() < 2) return {0.f, 0.f};
  return {(*list)[0], (*list)[1]};
}

}  // namespace

void GlobalNetworkQuickAICallbackView::RemoveState() {
  Zindle::GlobalStateManager::Instance()->RemoveSubState<GlobalNetworkQuickAICallbackState>();
}

void GlobalNetworkQuickAICallbackView::OnEnter() {
  BaseRoomCallbacks::OnEnter();
  platform::Timing& timing = platform::Timing::Current();
  // A routine left from an earlier entry is ended first, since two running together would both add
  // bots to the same record.
  if (botRoutine_) timing.Kill(botRoutine_);
  botRoutine_ = timing.Run(BotRoutine(), platform::Segment::Update, this);
}

void GlobalNetworkQuickAICallbackView::OnExit() {
  BaseRoomCallbacks::OnExit();
  if (botRoutine_) platform::Timing::Current().Kill(botRoutine_);
  botRoutine_ = {};
}

void GlobalNetworkQuickAICallbackView::OnCreatedRoom() { SetSceneName(); }
void GlobalNetworkQuickAICallbackView::OnCreateRoomFailed(int32_t, const std::string&) { RemoveState(); }
void GlobalNetworkQuickAICallbackView::OnJoinRandomFailed(int32_t, const std::string&) { RemoveState(); }
void GlobalNetworkQuickAICallbackView::OnJoinRoomFailed(int32_t, const std::string&) { RemoveState(); }

void GlobalNetworkQuickAICallbackView::OnJoinedRoom() {
  SetSceneName();
  TeamExtensions::RemoveTeam(platform::room::RoomClient::Current().LocalPlayer().get());
  Teams::UpdateTeams();
  Zindle::UIStateManager::Send("Room.OnRefreshRoom");
}

void GlobalNetworkQuickAICallbackView::OnLeftRoom() {
  RemoveState();
  Teams::Instance()->Start();
  Zindle::UIStateManager::Send("Room.OnRefreshRoom");
}

// Integer division drops the fraction: levels 3, 4 and 4 sum to 11 and give 3. The early return
// for an empty record avoids dividing by zero.
int GlobalNetworkQuickAICallbackView::GetPlayerAverageLevel() {
  const auto& players = Data::Game::Dungeon()->Players;
  if (players.empty()) return 0;
  int sum = 0;
  for (auto& [actor, player] : players) {
    int level = 1;
    auto it = player.CustomProperties->find(RoomProperty::Player::Level);
    if (it != player.CustomProperties->end()) {
      const std::string text = it->second.ToString();
      int parsed = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
      // The whole text must be a number: "12" counts as 12, while "12a" stops the parse early and
      // leaves the level at 1.
      if (ec == std::errc() && end == text.data() + text.size()) level = parsed;
    }
    sum += level;
  }
  return sum / static_cast<int>(players.size());
}

// Draws until the name matches no player in the record. Each draw chooses anew between table and
// guest, about half and half, so a table whose names are all taken still leaves the guest names. A
// missing or empty table means guest names only.
std::string GlobalNetworkQuickAICallbackView::GetRandomNickName() {
  Zindle::RandomSource& random = Zindle::RandomSource::Engine();
  const auto* rows = Zindle::Table::TableAccess::TableNickNameDictionary();
  const auto& players = Data::Game::Dungeon()->Players;
  for (;;) {
    std::string nick;
    if (rows && !rows->empty() && random.Range(0.f, 1.f) < 0.5f) {
      auto it = rows->begin();
      std::advance(it, random.Range(0, static_cast<int>(rows->size())));
      nick = it->second.nickName();
    } else {
      nick = UserData::NetworkMain::CreateGuestNick();
    }
    bool taken = false;
    for (auto& [actor, player] : players) taken = taken || player.NickName == nick;
    if (!taken) return nick;
  }
}

void GlobalNetworkQuickAICallbackView::AddBot(int actorNumber) {
  UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  UserData::PPlayer bot(GetRandomNickName(), actorNumber, false, true);
  if (dungeon->matchType == UserData::GameDungeon::MatchType::Team) {
    const int red = dungeon->GetTeamCount(Teams::Team::Red);
    const int blue = dungeon->GetTeamCount(Teams::Team::Blue);
    // The smaller team gets the bot and a tie goes to Blue: with 1 red and 2 blue it joins Red,
    // with 1 and 1 it joins Blue.
    bot.SetTeam(red < blue ? Teams::Team::Red : Teams::Team::Blue);
  }
  auto [low, high] = BotRange("DVL_AI_MATCH_LEVEL_RANGE");
  // The random offset is cut toward zero: an average of 5 with a draw of -1.7 gives 4, and with
  // 1.9 gives 6. The floor of 1 below catches low averages with negative offsets.
  int level = GetPlayerAverageLevel() + static_cast<int>(std::trunc(Zindle::RandomSource::Engine().Range(low, high)));
  if (level < 1) level = 1;
  (*bot.CustomProperties)[RoomProperty::Player::Level] = platform::room::Value(static_cast<int32_t>(level));
  (*bot.CustomProperties)[RoomProperty::Player::LoadPvPScene] = platform::room::Value(true);
  dungeon->SetPlayer(bot);
}

platform::Routine GlobalNetworkQuickAICallbackView::BotRoutine() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  co_await platform::WaitUntil{[&client] { return client.InRoom() && client.CurrentRoom(); }};
  // The room is tested again along with its player count, because it may be gone by a later frame.
  co_await platform::WaitUntil{[&client] { return client.CurrentRoom() && client.CurrentRoom()->PlayerCount() > 0; }};
  platform::room::Room* room = client.CurrentRoom();
  SetTeam(client.LocalPlayer().get(), room->PlayerCount());
  // The real player must be in the record before the loop, which counts its size, and before the
  // first bot, whose level and name depend on it.
  Data::Game::Dungeon()->SynchronizePlayer(room->Players());
  // One below the first bot number, since the loop increments before use and the first bot must
  // get 101.
  int actor = kFirstBotActor - 1;
  const int max = static_cast<int>(Zindle::Table::TableAccess::GetDefineValue("DV_MATCH_MAX_PLAYER_COUNT"));
  // The limit covers real players and bots together: with a maximum of 4 and one real player,
  // three bots are added, numbered 101 to 103.
  while (static_cast<int>(Data::Game::Dungeon()->Players.size()) < max) {
    auto [low, high] = BotRange("DVL_AI_MATCH_INTERVAL_RANGE");
    co_await platform::WaitSeconds{Zindle::RandomSource::Engine().Range(low, high)};
    AddBot(++actor);
    Zindle::UIStateManager::Send("Room.OnRefreshRoom");
    const float needed = Zindle::Table::TableAccess::GetDefineValue("DV_MATCH_COUNTDOWN_PLAYER_COUNT");
    // The running check comes first so that later bots don't add a second count-down.
    if (!IsMatchCountDownRunning() &&
        (IsMatchCondition() || needed < static_cast<float>(Data::Game::Dungeon()->Players.size())))
      Zindle::GameStateManager::Instance()->AddSubStateImmediately<GameLobbyMatchCountDownState>();
  }
  co_await platform::WaitSeconds{kStartDelay};
  // The handle is emptied before the forced start, so if that start leads to OnExit, the routine
  // is not killed while it is still running its last step.
  botRoutine_ = {};
  OnForceMatching("");
}
