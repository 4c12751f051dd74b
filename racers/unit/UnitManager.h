#pragma once
// UnitManager: the units this client knows, by network view id (its own and
// the copies), with what is computed over all of them: race ranks, team
// scores, delivery of named events, and the next character a racer turns
// into. Entries are weak: a unit destroyed before ClearUnit reads as none
// (skipped by lookups and sends; its rank inputs come from its status record).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "gamedata/game/UnitData.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

class GameUnit;

class UnitManager : public Zindle::MonoSingletonWithCreateDontDestory<UnitManager> {
 public:
  // A registered unit: the unit while it lives, and its record, which outlives it.
  struct Entry {
    platform::Ref<GameUnit> unit;
    std::shared_ptr<UserData::UnitData> record;
  };
  using Units = platform::OrderedMap<int, Entry>;

  Units UnitAllDic;
  Units UnitDic;
  Units TownAIUnitDic;
  Units UnitBossDic;
  std::vector<platform::Ref<GameUnit>> cachedUnitList;
  std::vector<platform::Ref<GameUnit>> rankUnitList;

  void AddUnit(GameUnit* unit);
  void AddAllUnit(GameUnit* unit);
  void RemoveUnit(int viewID);
  void RemoveAllUnit(int viewID);
  void AddTownAIUnit(GameUnit* unit);
  void RemoveTownAIUnit(int viewID);
  GameUnit* GetUnit(int viewID) const;
  GameUnit* GetAllUnit(int viewID) const;
  GameUnit* GetTownAIUnit(int viewID) const;
  int GetUnitCount() const { return static_cast<int>(UnitAllDic.size()); }
  void ClearUnit();

  // The local player's own racer (or town avatar): mine and not room-owned.
  GameUnit* GetMinePlayerUnit() const;
  // Calls `action` with that unit; nothing without one.
  void GetMinePlayerUnitFunc(const std::function<void(GameUnit*)>& action) const;
  int GetMinePlayerRank() const;
  // Its position among the registered units; -1 without one.
  int GetMinePlayerUnitIndex() const;
  bool IsTeam(int viewID) const;

  // To every live registered unit, then back to the pool once.
  void Send(Zindle::EventMessage* msg);
  // To the local player's unit; with none, not delivered (but returned to the pool).
  void SendMinePlayer(Zindle::EventMessage* msg);
  void SendMineAll(Zindle::EventMessage* msg);

  // 1 + the number of registered units with a strictly greater rank value.
  int GetRankIndex(int viewID) const;
  int GetRank(int viewID) const { return GetRankIndex(viewID) + 1; }
  void RefreshRankList();
  // The live units by decreasing rank value (refilling cachedUnitList).
  std::vector<GameUnit*> GetTempRankList();
  // Whether that order differs from rankUnitList (which nothing fills).
  bool IsChangeRank();
  GameUnit* GetUnitWithRank(int rank) const;

  int GetTeamScore(bool isAlly) const;
  int GetAllyTeamScore() const { return GetTeamScore(true); }
  int GetOpponentTeamScore() const { return GetTeamScore(false); }
  bool IsAllyTeamWin() const;
  bool IsAllyTeamRank1st() const;

  // A unit-table key of the wanted class, not currentKey when another exists.
  static std::string GetRandomUnitKey(const std::string& currentKey, int rank);

  // The rank value of an entry: the unit's, or from its record once it is gone.
  static double RankValueOf(const Entry& entry);

 private:
  static void Put(Units& units, GameUnit* unit);
  std::vector<double> rankValues_;  // reused by RefreshRankList
};
ZCLASS(UnitManager, Zindle::ZindleBehaviour)
