#pragma once
// UserData::GameActor: the local player's actor record: the per-race record
// of the player's own unit, none outside a race until that unit is made. (The
// networked actor base of the racers shares the short name; it is unrelated.)
#include <memory>

#include "gamedata/game/UnitData.h"

namespace UserData {

class GameActor {
 public:
  const std::shared_ptr<UnitData>& GetUnitData() const { return unitData; }
  void SetUnitData(std::shared_ptr<UnitData> data) { unitData = std::move(data); }
  // A race starts: no unit yet.
  void OnStart() { unitData.reset(); }

 private:
  std::shared_ptr<UnitData> unitData;
};

}  // namespace UserData
