#pragma once
// GameDungeon: the current race (a race is a dungeon throughout the game's
// names): its match and play type, rounds, start times, the local player's rank
// and falls, the unit kinds raced, the room's players as snapshots (PPlayer),
// one result line per racer at the end (ResultUnitData) and the AI difficulty.
// From the result lines it computes the team scores and the winning side.
// PPlayer keeps the room player's own property table, not a copy. Never saved.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/room/Teams.h"
#include "platform/core/OrderedMap.h"
#include "platform/room/Player.h"
#include "platform/room/Value.h"
#include "tables/TableEnums.h"

namespace UserData {

// A player of the match: a room player's snapshot, or an AI player.
class PPlayer {
 public:
  PPlayer() = default;
  // An AI player: no user id, no master client, an empty property table, no team.
  PPlayer(std::string nickName, int32_t actorNumber, bool isLocal, bool isAI);
  explicit PPlayer(const platform::room::Player& player) { Initialize(player); }

  // Copies the room player's identity and flags, shares its property table,
  // and takes its team from the property "team".
  void Initialize(const platform::room::Player& player);
  void SetTeam(Teams::Team value) { team = value; }
  Teams::Team GetTeam() const { return team; }

  std::string UserId;
  std::string NickName;
  int32_t ActorNumber = 0;
  bool IsLocal = false;
  bool IsMasterClient = false;
  std::shared_ptr<platform::room::PropertyTable> CustomProperties = std::make_shared<platform::room::PropertyTable>();
  std::any TagObject;
  bool IsAI = false;

 private:
  Teams::Team team = Teams::Team::None;
};

// One racer's line of the race result.
class ResultUnitData {
 public:
  std::string unitKey;  // the unit kind the racer ended with
  std::string nickName;
  int32_t rank = 0;  // 1 = first
  bool isMine = false;
  bool isGoalOrWin = false;
  std::string team;  // "Red", "Blue" or "None"

  // The line is on the local player's side: in a personal race the player's
  // own line, in a team race a line of the local room player's team; false in
  // any other race.
  bool IsTeam() const;
};

class GameDungeon {
 public:
  using PlayType = Zindle::Table::PlayType;
  using MatchType = Zindle::Table::MatchType;
  using DifficultyType = Zindle::Table::DifficultyType;
  using Room = std::map<int, platform::room::PlayerPtr>;

  int32_t curRound = 0;
  int32_t maxRound = 3;
  PlayType playType = PlayType::None;
  MatchType matchType = MatchType::None;
  float startTime = 0;
  int32_t rank = 0;
  float sectionEnterTime = 0;
  int32_t deadCount = 0;
  std::string mapName;
  std::vector<std::string> useUnitKeys;
  std::vector<ResultUnitData> resultUnits;
  platform::OrderedMap<int32_t, PPlayer> Players;
  bool isStartCountDownOut = false;

  // Matchmaking starts: the match type, no players yet.
  void Initialize(MatchType type);
  // A new race: rounds, times, falls, unit keys and results reset, the
  // race-start snapshot taken, the AI difficulty from the player's level.
  void OnStart();

  // Players becomes the room's: entries of players gone are removed, the
  // others refreshed or added. An AI player stays only while its actor number
  // is a room player's.
  void SynchronizePlayer(const Room& room);
  void ClearPlayer(const Room& room);
  void ClearPlayer() { Players.clear(); }
  void SetPlayer(const platform::room::Player& player);
  // Stores the snapshot under its actor number (AI players).
  void SetPlayer(const PPlayer& player);
  void RemovePlayer(int32_t actorNumber) { Players.erase(actorNumber); }
  void RemovePlayer(const platform::room::Player& player) { RemovePlayer(player.actorNumber()); }
  int32_t GetTeamCount(Teams::Team team) const;

  // The lobby value of "C0": "Team" for a team match, else "Personal".
  std::string GetMatchRoomCode() const;
  float GetPlaySecond() const;
  // Whole seconds in the current segment, halves to the even neighbour.
  int32_t GetSectionPlaySecond() const;
  void SetMapName(std::string sceneName) { mapName = std::move(sceneName); }
  std::string GetUserUnitKeys() const;
  // The local player's result line; null before the results are filled.
  const ResultUnitData* GetMineUnit() const;

  // The points of one side's finishers by rank ("DVL_TEAM_SCORE_LIST", entry 0
  // for rank 1); a finisher ranked outside the list scores 0.
  int32_t GetTeamScore(bool ally) const;
  int32_t GetAllyTeamScore() const { return GetTeamScore(true); }
  int32_t GetOpponentTeamScore() const { return GetTeamScore(false); }
  // The higher score wins; a tie goes to the side holding rank 1.
  bool IsAllyTeamWin() const;
  bool IsAllyTeamRank1st() const;

  DifficultyType Difficulty() const { return difficulty; }
  int32_t DifficultyIndex() const { return static_cast<int32_t>(difficulty); }

 private:
  std::vector<int32_t> cachRemoveKeys;
  DifficultyType difficulty = DifficultyType::Easy;
};

}  // namespace UserData
