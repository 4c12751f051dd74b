/*
 * Runs the bookkeeping of a race from matchmaking to the final score. Initialize sets the match
 * type and empties the player list, room updates pass through SynchronizePlayer, and OnStart
 * resets the counters and the clocks that GetPlaySecond and GetSectionPlaySecond measure from. The
 * scoring methods read resultUnits, which must be filled first, and ask a line for its side
 * through ResultUnitData::IsTeam, which reads matchType back from the data root's dungeon.
 */
#include "gamedata/game/GameDungeon.h"

#include <cmath>

#include "gamedata/Data.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace UserData {

using Zindle::Table::TableAccess;
using Keys = Zindle::Table::TableItemKeys;

PPlayer::PPlayer(std::string nickName, int32_t actorNumber, bool isLocal, bool isAI)
    : NickName(std::move(nickName)), ActorNumber(actorNumber), IsLocal(isLocal), IsAI(isAI) {}

void PPlayer::Initialize(const platform::room::Player& player) {
  UserId = player.userId();
  NickName = player.nickName();
  ActorNumber = player.actorNumber();
  IsLocal = player.IsLocal();
  IsMasterClient = player.IsMasterClient();
  // The table is shared, so later changes made in it show through this snapshot, while the team
  // below stays as read until the next Initialize.
  CustomProperties = player.CustomPropertiesShared();
  TagObject = player.tagObject;
  team = TeamExtensions::GetTeam(&player);
  IsAI = false;
}

bool ResultUnitData::IsTeam() const {
  const GameDungeon* dungeon = Data::Game::Dungeon();
  if (!dungeon) return false;
  switch (dungeon->matchType) {
    case GameDungeon::MatchType::Personal: return isMine;
    case GameDungeon::MatchType::Team:
      return team == TeamExtensions::GetTeamName(platform::room::RoomClient::Current().LocalPlayer().get());
    default: return false;
  }
}

void GameDungeon::Initialize(MatchType type) {
  matchType = type;
  Players.clear();
}

void GameDungeon::OnStart() {
  curRound = 0;
  maxRound = static_cast<int32_t>(TableAccess::GetDefineValue(Keys::DV_GAME_ROUND));
  rank = 0;
  startTime = platform::Time::time();
  // One clock reading serves both, so the first section is timed from exactly the race start.
  sectionEnterTime = startTime;
  deadCount = 0;
  useUnitKeys.clear();
  resultUnits.clear();
  GameCach* cach = Data::Game::Cach();
  const UserMain* main = Data::User::Main();
  if (cach && main) cach->Import(*main);
  isStartCountDownOut = false;
  difficulty = TableAccess::GetDifficultyType(main ? main->level : 0);
}

void GameDungeon::SynchronizePlayer(const Room& room) {
  ClearPlayer(room);
  for (const auto& [actorNumber, player] : room) {
    // A null room entry is skipped, yet its number counts as present in ClearPlayer, so an older
    // snapshot under it stays, unrefreshed.
    if (player) SetPlayer(*player);
  }
}

void GameDungeon::ClearPlayer(const Room& room) {
  cachRemoveKeys.clear();
  for (const auto& [actorNumber, player] : Players) {
    if (!room.contains(actorNumber)) cachRemoveKeys.push_back(actorNumber);
  }
  // Erased in a second pass, because removing entries while the loop above walks Players could
  // break its iteration.
  for (int32_t actorNumber : cachRemoveKeys) Players.erase(actorNumber);
}

void GameDungeon::SetPlayer(const platform::room::Player& player) {
  auto it = Players.find(player.actorNumber());
  if (it != Players.end()) {
    // Refreshing in place also clears IsAI, so an AI entry under this actor number turns into a
    // room player.
    it->second.Initialize(player);
    return;
  }
  Players.insert_or_assign(player.actorNumber(), PPlayer(player));
}

void GameDungeon::SetPlayer(const PPlayer& player) { Players.insert_or_assign(player.ActorNumber, player); }

int32_t GameDungeon::GetTeamCount(Teams::Team team) const {
  int32_t count = 0;
  for (const auto& [actorNumber, player] : Players) count += player.GetTeam() == team ? 1 : 0;
  return count;
}

std::string GameDungeon::GetMatchRoomCode() const {
  return matchType == MatchType::Team ? RoomFilter::C0Team : RoomFilter::C0Personal;
}

float GameDungeon::GetPlaySecond() const { return platform::Time::time() - startTime; }

int32_t GameDungeon::GetSectionPlaySecond() const {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(platform::Time::time() - sectionEnterTime));
}

std::string GameDungeon::GetUserUnitKeys() const {
  std::string joined;
  for (const std::string& unitKey : useUnitKeys) {
    if (!joined.empty()) joined += ", ";
    joined += unitKey;
  }
  return joined;
}

const ResultUnitData* GameDungeon::GetMineUnit() const {
  for (const ResultUnitData& line : resultUnits) {
    // The pointer refers into resultUnits, so it holds only until that vector changes, as it does
    // in OnStart.
    if (line.isMine) return &line;
  }
  return nullptr;
}

int32_t GameDungeon::GetTeamScore(bool ally) const {
  const std::vector<float>* points = TableAccess::GetDefineValueList(Keys::DVL_TEAM_SCORE_LIST);
  int32_t score = 0;
  for (const ResultUnitData& line : resultUnits) {
    if (!line.isGoalOrWin || line.IsTeam() != ally) continue;
    // A rank past the list, written by a peer, scores nothing.
    if (!points || line.rank < 1 || static_cast<std::size_t>(line.rank) > points->size()) continue;
    // Rank 1 reads entry 0. Each entry loses its fraction before it is added, so 2.5 and 1.5 add
    // up to 3.
    score += static_cast<int32_t>((*points)[static_cast<std::size_t>(line.rank - 1)]);
  }
  return score;
}

bool GameDungeon::IsAllyTeamWin() const {
  const int32_t allyScore = GetAllyTeamScore();
  const int32_t opponentScore = GetOpponentTeamScore();
  // A tie includes 0 to 0, when nobody scored; without a line of rank 1 the answer is then false.
  if (allyScore != opponentScore) return allyScore > opponentScore;
  return IsAllyTeamRank1st();
}

bool GameDungeon::IsAllyTeamRank1st() const {
  for (const ResultUnitData& line : resultUnits) {
    if (line.rank == 1) return line.IsTeam();
  }
  return false;
}

}  // namespace UserData
