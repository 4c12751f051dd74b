// The cheats that act on the game's flow, typed into the console of a test
// build: ForceStart in a quick-match room writes only the start property and
// every member's quick-match callbacks start the match on the named scene;
// LeaveDungeon in a running race leaves it for the lobby as the pause popup
// does (the room left, the racers cleared, the switch under the transition).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../flow/MatchRound.h"
#include "../flow/RaceRound.h"
#include "devtools/cheats/CheatSystem.h"
#include "devtools/console/Console.h"
#include "flow/pvp/BaseGamePvPState.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/settings/GlobalData.h"

namespace {

using Brakkel::Console;
using flowtest::MatchRound;
using harness::HarnessWorld;

bool InstallCheats() {
  GlobalData::Data()->IsTestMode = true;
  return Console::Install() != nullptr && CheatSystem::Install() != nullptr;
}

std::set<std::string> RoomKeys(HarnessWorld& w) {
  return w.Do([&] {
    std::set<std::string> keys;
    for (const auto& [key, value] : w.room().CurrentRoom()->CustomProperties()) keys.insert(key);
    return keys;
  });
}

TEST_F(MatchRound, ForceStartWritesOnlyTheStartPropertyAndEveryMemberStartsTheMatch) {
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i : {0, 1}) ASSERT_TRUE(W(i).Do([] { return InstallCheats(); }));
  Join(0);
  Join(1);
  Settle({0, 1}, 2);
  h->StepSeconds(0.5);
  ASSERT_FALSE(CountingDown(0)) << "two of eight: no count-down of its own";
  const std::set<std::string> before = RoomKeys(W(1));
  ASSERT_EQ(before.count(RoomProperty::Room::CheatStart), 0u);

  W(0).Do([] { Console::RunCommand("ForceStart PvPScene_2"); });
  auto started = h->StepUntil(
      [&] {
        return J(0).Count("OnMatchToGameStart PvPScene_2") == 1 && J(1).Count("OnMatchToGameStart PvPScene_2") == 1;
      },
      5, "the forced start on both worlds");
  ASSERT_TRUE(started) << started.failure;
  std::set<std::string> written = RoomKeys(W(1));
  for (const std::string& key : before) written.erase(key);
  EXPECT_EQ(written, std::set<std::string>{RoomProperty::Room::CheatStart});
  h->StepSeconds(1.0);
  for (size_t i : {0, 1}) EXPECT_EQ(J(i).Count("OnMatchToGameStart"), 1) << i;
}

}  // namespace

namespace {

using flowtest::RaceRound;

TEST_F(RaceRound, LeaveDungeonLeavesTheRunningRaceForTheLobby) {
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  RunAndStart(2);
  ASSERT_FALSE(HasFatalFailure());
  int toLobby = 0;
  ASSERT_TRUE(W(0).Do([&] {
    RaceExits::Instance()->toLobby = [&toLobby] { ++toLobby; };
    return InstallCheats();
  }));
  h->StepRound();
  W(0).Do([] { Console::RunCommand("LeaveDungeon"); });
  EXPECT_EQ(J(0).Count("OnDungeonLeave"), 1);
  h->StepSeconds(3.0);
  EXPECT_EQ(toLobby, 1);
  EXPECT_FALSE(W(0).Do([&] { return W(0).room().InRoom(); }));
  EXPECT_EQ(W(0).Do([] { return UnitManager::Instance()->GetUnitCount(); }), 0);
  EXPECT_EQ(W(1).Do([&] { return W(1).room().CurrentRoom()->PlayerCount(); }), 1) << "B races on alone";
  EXPECT_EQ(J(1).Count("OnDungeonLeave"), 0);
}

}  // namespace
