// An AI-filled race through the race round: the master client makes one
// room-owned racer per bot snapshot of the race record, whose records carry
// the room's reserved owner 0 and the bots' names; the wait ends on the
// client's own "lps" (bots count as loaded); a client that is not the master
// makes no bots but sees the master's.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RaceRound.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/NetworkView.h"
#include "racers/ai/PlayerAIUnit.h"

namespace {

using flowtest::RaceRound;
using harness::HarnessWorld;

constexpr int kBots = 7;

// Seven bot snapshots, already loaded, in the current world's race record.
void AddBots() {
  for (int i = 0; i < kBots; ++i) {
    UserData::PPlayer bot("Bot" + std::to_string(i + 1), 1000 + i, false, true);
    (*bot.CustomProperties)[RoomProperty::Player::LoadPvPScene] = platform::room::Value(true);
    Data::Game::Dungeon()->SetPlayer(bot);
  }
}

// The room-owned racers this world knows: their records' owners and names.
struct Bots {
  int count = 0;
  std::set<int> owners;
  std::set<std::string> names;
};
Bots BotsHere() {
  Bots bots;
  for (auto& [id, entry] : UnitManager::Instance()->UnitDic) {
    GameUnit* unit = entry.unit.get();
    platform::room::NetworkView* view = unit ? unit->GetComponent<platform::room::NetworkView>() : nullptr;
    if (!view || !view->IsRoomView()) continue;
    ++bots.count;
    bots.owners.insert(entry.record->actorNum);
    bots.names.insert(entry.record->nickName);
    EXPECT_NE(dynamic_cast<PlayerAIUnit*>(unit), nullptr);
  }
  return bots;
}

TEST_F(RaceRound, TheMasterMakesOneRoomOwnedRacerPerBotAndTheWaitEndsOnItsOwnLoad) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([] {
    AddBots();
    return true;
  });
  RunAndStart(1 + kBots);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([] {
    const Bots bots = BotsHere();
    EXPECT_EQ(bots.count, kBots);
    EXPECT_EQ(bots.owners, std::set<int>{0}) << "room-owned: the reserved owner 0";
    EXPECT_EQ(bots.names.size(), static_cast<size_t>(kBots));
    EXPECT_EQ(bots.names.count("Bot1"), 1u);
    return true;
  });
}

TEST_F(RaceRound, AClientThatIsNotTheMasterMakesNoBots) {
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  for (int i : {0, 1})
    W(i).Do([] {
      AddBots();
      return true;
    });
  RunAndStart(2 + kBots);
  ASSERT_FALSE(HasFatalFailure());
  for (int i : {0, 1}) {
    SCOPED_TRACE(W(i).name());
    EXPECT_EQ(W(i).Do([] { return BotsHere().count; }), kBots) << "the master's bots, seen everywhere";
  }
}

}  // namespace
