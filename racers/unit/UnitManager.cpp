/*
 * Keeps registries of units keyed by network view id and derives ranks, team results, message
 * targets and replacement characters from them. AddUnit and AddTownAIUnit write to the shared
 * UnitAllDic as well as to their own dictionary, and ranks, scores and sends walk UnitAllDic.
 * RefreshRankList stores a rank in the models; GetUnitWithRank and the team scores read that
 * stored value, so they are only as fresh as its last run.
 */
#include "racers/unit/UnitManager.h"

#include <algorithm>

#include "gamedata/room/RoomProperty.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAccess.h"

namespace {

std::vector<GameUnit*> UnitManagerLiveUnits(const UnitManager::Units& units) {
  std::vector<GameUnit*> live;
  for (const auto& [id, entry] : units)
    if (GameUnit* unit = entry.unit.get()) live.push_back(unit);
  return live;
}

bool UnitManagerIsMine(const GameUnit* unit) {
  const platform::room::NetworkView* view = unit->networkView();
  return view && view->IsMine() && !view->IsRoomView() && unit->IsLocalPlayerKind();
}

}  // namespace

// The first registration of an id wins: a second Put with the same id changes nothing, even when
// the stored unit is already gone, until the entry is erased. The record is taken from the model
// here and not looked up again, so the model needs its unitData before registration if the rank is
// to survive the unit.
void UnitManager::Put(Units& units, GameUnit* unit) {
  if (!unit) return;
  const int id = unit->viewID();
  if (units.find(id) != units.end()) return;
  GameUnitModel* model = unit->UnitModel();
  units.insert_or_assign(id, Entry{platform::Ref<GameUnit>(unit), model ? model->unitData : nullptr});
}

void UnitManager::AddUnit(GameUnit* unit) {
  Put(UnitDic, unit);
  AddAllUnit(unit);
}

void UnitManager::AddAllUnit(GameUnit* unit) { Put(UnitAllDic, unit); }

void UnitManager::RemoveUnit(int viewID) {
  UnitDic.erase(viewID);
  RemoveAllUnit(viewID);
}

void UnitManager::RemoveAllUnit(int viewID) { UnitAllDic.erase(viewID); }

// A town AI unit registered this way is in UnitAllDic but not in UnitDic, so GetAllUnit finds it
// while GetUnit and IsTeam do not.
void UnitManager::AddTownAIUnit(GameUnit* unit) {
  Put(TownAIUnitDic, unit);
  AddAllUnit(unit);
}

void UnitManager::RemoveTownAIUnit(int viewID) {
  TownAIUnitDic.erase(viewID);
  RemoveAllUnit(viewID);
}

namespace {
GameUnit* UnitManagerFind(const UnitManager::Units& units, int viewID) {
  auto it = units.find(viewID);
  return it == units.end() ? nullptr : it->second.unit.get();
}
}  // namespace

GameUnit* UnitManager::GetUnit(int viewID) const { return UnitManagerFind(UnitDic, viewID); }
GameUnit* UnitManager::GetAllUnit(int viewID) const { return UnitManagerFind(UnitAllDic, viewID); }
GameUnit* UnitManager::GetTownAIUnit(int viewID) const { return UnitManagerFind(TownAIUnitDic, viewID); }

void UnitManager::ClearUnit() {
  UnitAllDic.clear();
  UnitDic.clear();
}

GameUnit* UnitManager::GetMinePlayerUnit() const {
  for (const auto& [id, entry] : UnitAllDic)
    if (GameUnit* unit = entry.unit.get(); unit && UnitManagerIsMine(unit)) return unit;
  return nullptr;
}

void UnitManager::GetMinePlayerUnitFunc(const std::function<void(GameUnit*)>& action) const {
  GameUnit* mine = GetMinePlayerUnit();
  if (mine && action) action(mine);
}

int UnitManager::GetMinePlayerUnitIndex() const {
  int index = 0;
  for (const auto& [id, entry] : UnitAllDic) {
    if (GameUnit* unit = entry.unit.get(); unit && UnitManagerIsMine(unit)) return index;
    ++index;
  }
  return -1;
}

int UnitManager::GetMinePlayerRank() const {
  GameUnit* mine = GetMinePlayerUnit();
  GameUnitModel* model = mine ? mine->UnitModel() : nullptr;
  return model ? model->rank : 0;
}

// Two units that both answer false to their own IsTeam() count as the same team. An id absent from
// UnitDic, or no local player, gives false.
bool UnitManager::IsTeam(int viewID) const {
  GameUnit* unit = GetUnit(viewID);
  GameUnit* mine = GetMinePlayerUnit();
  if (!unit || !mine || !unit->UnitModel() || !mine->UnitModel()) return false;
  return unit->UnitModel()->IsTeam() == mine->UnitModel()->IsTeam();
}

void UnitManager::Send(Zindle::EventMessage* msg) {
  if (!msg) return;
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic)) {
    platform::Ref<GameUnit> alive(unit);
    if (alive) unit->Send(msg, false);
  }
  msg->Remove();
}

void UnitManager::SendMinePlayer(Zindle::EventMessage* msg) {
  if (!msg) return;
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic)) {
    if (!UnitManagerIsMine(unit)) continue;
    // Passing true leaves the return of the message to the unit, hence the early return: falling
    // through to Remove would give it back twice.
    unit->Send(msg, true);
    return;  // there is at most one, and the message went back with it
  }
  msg->Remove();  // not delivered: back to the pool all the same
}

void UnitManager::SendMineAll(Zindle::EventMessage* msg) {
  if (!msg) return;
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic))
    if (UnitManagerIsMine(unit)) unit->Send(msg, false);
  msg->Remove();
}

double UnitManager::RankValueOf(const Entry& entry) {
  if (GameUnit* unit = entry.unit.get())
    if (GameUnitModel* model = unit->UnitModel()) return model->RankValue();
  const UserData::StatusData* status = entry.record ? entry.record->status.get() : nullptr;
  return GameUnitModel::RankValueOf(status, status ? platform::Vector3(status->position) : platform::Vector3());
}

// Zero-based and computed afresh at each call, unlike the rank stored in the model. An unknown id
// gives 0, so GetRank reports 1 for it.
int UnitManager::GetRankIndex(int viewID) const {
  auto it = UnitAllDic.find(viewID);
  if (it == UnitAllDic.end()) return 0;
  const double value = RankValueOf(it->second);
  int ahead = 0;
  for (const auto& [id, entry] : UnitAllDic)
    if (RankValueOf(entry) > value) ++ahead;
  return ahead;
}

// Ties share a rank and leave a gap: values 30, 20, 20 and 10 give ranks 1, 2, 2 and 4. Entries
// without a live model get no rank but still push others down through their record's value.
void UnitManager::RefreshRankList() {
  // Each unit's rank value is read once (GetRank per unit would read them all
  // again for each).
  rankValues_.clear();
  for (const auto& [id, entry] : UnitAllDic) rankValues_.push_back(RankValueOf(entry));
  size_t i = 0;
  for (const auto& [id, entry] : UnitAllDic) {
    const double value = rankValues_[i++];
    GameUnit* unit = entry.unit.get();
    GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
    if (!model) continue;
    int ahead = 0;
    for (double other : rankValues_)
      if (other > value) ++ahead;
    model->rank = ahead + 1;
  }
}

std::vector<GameUnit*> UnitManager::GetTempRankList() {
  std::vector<GameUnit*> units = UnitManagerLiveUnits(UnitAllDic);
  std::stable_sort(units.begin(), units.end(),
                   [](GameUnit* a, GameUnit* b) { return a->UnitModel()->RankValue() > b->UnitModel()->RankValue(); });
  cachedUnitList.assign(units.begin(), units.end());
  return units;
}

bool UnitManager::IsChangeRank() {
  std::vector<GameUnit*> order = GetTempRankList();
  if (order.size() != rankUnitList.size()) return true;
  for (size_t i = 0; i < order.size(); ++i)
    if (rankUnitList[i].get() != order[i]) return true;
  return false;
}

// Because ties leave gaps, a rank can have no holder and yields nullptr; of several holders the
// first in UnitAllDic order is returned.
GameUnit* UnitManager::GetUnitWithRank(int rank) const {
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic))
    if (unit->UnitModel() && unit->UnitModel()->rank == rank) return unit;
  return nullptr;
}

// Rank 1 reads the list's first value; a rank of 0, or one past the list's end, adds nothing. The
// cast drops fractions per unit, so two scores of 2.5 add 4, not 5.
int UnitManager::GetTeamScore(bool isAlly) const {
  const std::vector<float>* scores = Zindle::Table::TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST");
  int total = 0;
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic)) {
    GameUnitModel* model = unit->UnitModel();
    if (!model || !model->IsGoalOrWin() || model->IsTeam() != isAlly) continue;
    const int index = model->rank - 1;
    if (scores && index >= 0 && index < static_cast<int>(scores->size()))
      total += static_cast<int>((*scores)[static_cast<size_t>(index)]);
  }
  return total;
}

bool UnitManager::IsAllyTeamRank1st() const {
  for (GameUnit* unit : UnitManagerLiveUnits(UnitAllDic)) {
    GameUnitModel* model = unit->UnitModel();
    if (model && model->rank == 1) return model->IsTeam();
  }
  return false;
}

// On equal scores the team holding rank 1 decides; when no unit has rank 1, a draw is not a win.
bool UnitManager::IsAllyTeamWin() const {
  const int ally = GetAllyTeamScore();
  const int opponent = GetOpponentTeamScore();
  return ally > opponent || (ally == opponent && IsAllyTeamRank1st());
}

// Picks a class first, then one key of that class. anyRow ignores currentKey, so it can return the
// same character again; it is the fallback outside a room and when the class offers no other key.
std::string UnitManager::GetRandomUnitKey(const std::string& currentKey, int rank) {
  using Zindle::Table::TableAccess;
  using Zindle::Table::UnitClassType;
  const auto* rows = TableAccess::GetTableUnitDictionary();
  if (!rows || rows->empty()) return std::string();
  auto anyRow = [&] {
    auto it = rows->begin();
    std::advance(it, platform::Random::Range(0, static_cast<int>(rows->size())));
    return it->first;
  };
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return anyRow();

  UnitClassType wanted = UnitClassType::Mid;
  const float d = TableAccess::GetDefineValue("DV_CLASS_MID_TO_DEFENDER_RATE");
  const float c = TableAccess::GetDefineValue("DV_CLASS_MID_TO_CHASER_RATE");
  // The three shares split one unit interval: rates of 0.2 for d and 0.3 for c leave a = 0.5, so
  // in the general draw below 0.6 gives Defender and 0.8 gives Chaser. Before the start the
  // defender's share goes to Chaser.
  const float a = 1 - d - c;
  if (room->CustomProperties().count(RoomProperty::Room::GameStartCountDownComplete) == 0) {
    // Before the start no defender is drawn.
    wanted = platform::Random::value() < a ? UnitClassType::Mid : UnitClassType::Chaser;
  } else {
    UnitManager* manager = Instance();
    const int n = manager ? manager->GetUnitCount() : 0;
    const float p = n > 0 ? static_cast<float>(rank) / static_cast<float>(n) : 0.0f;
    bool drawn = false;
    // Leaders are drawn towards Defender and trailers towards Chaser, with odds that grow towards
    // either end: rank 2 of 8 has p = 0.25 and, if that is within the first limit, a 0.75 chance
    // of Defender. Rank 1 takes this branch whatever its p; a lone racer has p = 1, so nearly
    // always falls through to the general draw.
    if (rank == 1 || p <= TableAccess::GetDefineValue("DV_CLASS_VALUE_DEFENDER")) {
      if (1 - p >= platform::Random::value()) {
        wanted = UnitClassType::Defender;
        drawn = true;
      }
    } else if (p >= TableAccess::GetDefineValue("DV_CLASS_VALUE_CHASER")) {
      if (p >= platform::Random::value()) {
        wanted = UnitClassType::Chaser;
        drawn = true;
      }
    }
    if (!drawn) {
      const float r = platform::Random::value();
      if (r < a) {
        wanted = UnitClassType::Mid;
      } else if (r < a + d) {
        wanted = UnitClassType::Defender;
      } else if (r < a + d + c) {
        wanted = UnitClassType::Chaser;
      } else {
        wanted = UnitClassType::Mid;
      }
    }
  }
  std::vector<std::string> candidates;
  for (const auto& [key, row] : *rows)
    if (row.classType() == wanted && (currentKey.empty() || key != currentKey)) candidates.push_back(key);
  if (candidates.empty()) return anyRow();
  return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}
