#pragma once
// Helpers of the racer tests: a world in an offline one-player room whose
// network objects come from the game's templates and whose pools are made;
// racers made by the creation protocol; a UI sub-state journalling the named
// events the screens hear; a component counting the "R7" calls of its object.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestWorld.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableView.h"

namespace racertest {

// The named events the screens hear, in order.
class ScreenJournal : public Zindle::BaseUISubState<> {
 public:
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    Heard().push_back(msg.Msg);
  }
};

// Counts the "R7" calls that reach its object.
class AnimationCallProbe : public platform::Component {
 public:
  std::vector<std::string> names;
  void OnR7(const std::string& name) { names.push_back(name); }
};
ZCLASS(AnimationCallProbe, platform::Component, RPCS(RPC("R7", &racertest::AnimationCallProbe::OnR7)))

// The creation protocol of a racer on the current world's client: a unit
// record for `key`, the template made through the room service, the record
// filled from the view's owner, OnEnter, then "R11" to every member.
inline PlayerUnit* CreateRacer(const std::string& key, const platform::Vector3& at = platform::Vector3::zero()) {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  platform::GameObject* object = client.Instantiate("Unit/PlayerUnit", at, platform::Quaternion::identity());
  if (!object) return nullptr;
  auto* unit = object->GetComponent<PlayerUnit>();
  auto* view = object->GetComponent<platform::room::NetworkView>();
  if (!unit || !view) return nullptr;
  auto record = std::make_shared<UserData::UnitData>(key);
  record->actorNum = view->ownerActorNr();
  if (platform::room::PlayerPtr owner = view->owner()) record->nickName = owner->nickName();
  record->team = "None";
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  return unit;
}

// One world in an offline room of the given match kind, pools made.
class RacerWorld {
 public:
  explicit RacerWorld(const char* matchKind = RoomFilter::C0Personal) {
    platform::room::RoomClient& client = platform::room::RoomClient::Current();
    client.SetInstantiateFunction(harness::InstantiateFromResources);
    EXPECT_TRUE(client.SetOfflineMode(true));
    platform::room::RoomOptions options;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(matchKind))}};
    EXPECT_TRUE(client.CreateRoom("RacerTest", options));
    w->Step();
    EXPECT_NE(client.CurrentRoom(), nullptr);
    PoolManager::Instance()->Initialize();
    ScreenJournal::Heard().clear();
  }
  platform::World* operator->() { return &w.world(); }
  platform::World& world() { return w.world(); }
  platform::room::Room& room() { return *platform::room::RoomClient::Current().CurrentRoom(); }
  void Journal() { Zindle::UIStateManager::Instance()->AddSubStateImmediately<ScreenJournal>(); }

 private:
  test::TestWorld w;
};

// A row of a design sheet (content/Sheets/Game/<sheet>) with some columns
// replaced, put into the current world's table under a key of its own.
template <class TTable, class TRow>
void SheetTestRow(const std::string& sheet, const std::string& key, const std::string& base,
                  const std::map<std::string, std::string>& set) {
  std::ifstream file(std::string(ZINDLE_SOURCE_DIR) + "/content/Sheets/Game/" + sheet);
  std::vector<std::string> names, cells;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> split;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) split.push_back(cell);
    if (!line.empty() && line.back() == '\t') split.push_back("");
    if (split.empty()) continue;
    if (split[0] == "DB_FIELD_NAMES") names = split;
    if (split[0] == base) cells = split;
  }
  ASSERT_FALSE(cells.empty()) << base;
  cells.resize(names.size());
  cells[0] = key;
  for (const auto& [column, value] : set) {
    auto it = std::find(names.begin(), names.end(), column);
    ASSERT_NE(it, names.end()) << column;
    cells[static_cast<size_t>(it - names.begin())] = value;
  }
  TRow row;
  Zindle::Table::CellList anyCells;
  for (const std::string& cell : cells) anyCells.emplace_back(cell);
  row.SetData(anyCells);
  Zindle::Table::TableView::Current().Own<TTable>()->tableDatas()[key] = row;
}

}  // namespace racertest
