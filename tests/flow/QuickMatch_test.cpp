// The quick match on worlds of one room server: every member runs the match
// check itself; the count-down starts with the d-th player, a departure stops
// it (clearing the done key so that a restart's zero reaches everyone), the
// zero starts the race once in every world with the room's scene; team rooms
// balance joiners, also simultaneous ones; a full room starts a client only
// when its snapshots list it; "rms" starts a room in test builds only.
#include <gtest/gtest.h>

#include "MatchRound.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"

namespace {

using flowtest::MatchRound;
using harness::HarnessWorld;
using V = platform::room::Value;

double RoomNumber(HarnessWorld& w, const char* key) {
  return w.Do([&] {
    const auto& props = w.room().CurrentRoom()->CustomProperties();
    auto it = props.find(key);
    const double* d = it == props.end() ? nullptr : it->second.Get<double>();
    return d ? *d : -99.0;
  });
}

std::string RoomText(HarnessWorld& w, const char* key) {
  return w.Do([&] {
    const auto& props = w.room().CurrentRoom()->CustomProperties();
    auto it = props.find(key);
    const std::string* s = it == props.end() ? nullptr : it->second.Get<std::string>();
    return s ? *s : std::string();
  });
}

TEST_F(MatchRound, PersonalRoomCountsDownFromTheFourthStopsOnItsDepartureAndStartsEveryoneOnceAtZero) {
  Open(5);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 3; ++i) Join(i);
  Settle({0, 1, 2}, 3);
  h->StepSeconds(1.0);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(CountingDown(i)) << i;

  Join(3);
  Settle({0, 1, 2, 3}, 4);
  auto counting = h->StepUntil([&] { return CountingDown(0) && CountingDown(1) && CountingDown(2) && CountingDown(3); },
                               5, "four count-downs");
  ASSERT_TRUE(counting) << counting.failure;
  EXPECT_GT(RoomNumber(W(0), "rcd"), 0.0);
  // A done key left by a zero that started nothing must not outlive a stop.
  W(0).Do([&] { return RoomExtensions::SetCustomProperties(W(0).room().CurrentRoom(), "rcdc", V(true)); });
  h->StepSeconds(0.5);

  W(3).Do([&] { return W(3).room().LeaveRoom(false); });
  Settle({0, 1, 2}, 3);
  h->StepSeconds(0.5);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(CountingDown(i)) << i;
    EXPECT_EQ(RoomNumber(W(i), "rcd"), -1.0) << i;
    EXPECT_FALSE(RoomHas(i, "rcdc")) << i;
    EXPECT_GE(J(i).Count("OnMatchCountDownOut"), 1) << i;
    EXPECT_EQ(J(i).Count("OnMatchToGameStart"), 0) << i;
  }

  Join(4);
  Settle({0, 1, 2, 4}, 4);
  const std::string scene = RoomText(W(0), "rsn");
  EXPECT_FALSE(scene.empty());
  const std::vector<size_t> members = {0, 1, 2, 4};
  auto started = h->StepUntil(
      [&] {
        for (size_t i : members)
          if (J(i).Count("OnMatchToGameStart") == 0) return false;
        return true;
      },
      15, "every member started");
  ASSERT_TRUE(started) << started.failure;
  h->StepSeconds(2.0);
  for (size_t i : members) {
    EXPECT_EQ(J(i).Count("OnMatchToGameStart"), 1) << i;
    EXPECT_EQ(J(i).Count("OnMatchToGameStart " + scene), 1) << i;
    EXPECT_GE(J(i).Count("OnMatchCountDown 0"), 1) << i;
    EXPECT_FALSE(W(i).Do([&] { return W(i).room().CurrentRoom()->IsOpen(); })) << i;
  }
  EXPECT_EQ(J(3).Count("OnMatchToGameStart"), 0);
}

Teams::Team TeamOf(HarnessWorld& w) {
  return w.Do([&] { return TeamExtensions::GetTeam(w.room().LocalPlayer().get()); });
}

TEST_F(MatchRound, TeamRoomsBalanceJoinersAndSimultaneousJoinersAllGetSides) {
  Open(7);
  ASSERT_FALSE(HasFatalFailure());
  // Three join in one frame: each is unassigned among three.
  for (size_t i = 0; i < 3; ++i) Join(i, RoomFilter::C0Team, 8, false);
  Settle({0, 1, 2}, 3);
  // And all three without a side try at once, each counting three players.
  for (size_t i = 0; i < 3; ++i)
    W(i).Do([&] {
      TeamExtensions::RemoveTeam(W(i).room().LocalPlayer().get());
      return true;
    });
  h->StepSeconds(0.5);
  for (size_t i = 0; i < 3; ++i)
    W(i).Do([&] {
      auto state = Zindle::GlobalStateManager::Instance()->GetSubState<GlobalNetworkQuickCallbackState>();
      state->View->SetTeam(W(i).room().LocalPlayer().get(), 3);
      return true;
    });
  auto sides = h->StepUntil(
      [&] {
        for (size_t i = 0; i < 3; ++i)
          if (TeamOf(W(i)) == Teams::Team::None) return false;
        return true;
      },
      5, "three sides");
  ASSERT_TRUE(sides) << sides.failure;
  // Two more make 2 Red and 3 Blue or 3 and 2; the sixth evens them.
  Join(3, RoomFilter::C0Team);
  Join(4, RoomFilter::C0Team);
  Settle({0, 1, 2, 3, 4}, 5);
  h->StepSeconds(1.5);
  int red = 0, blue = 0;
  for (size_t i = 0; i < 5; ++i) (TeamOf(W(i)) == Teams::Team::Red ? red : blue)++;
  ASSERT_EQ(red + blue, 5);
  EXPECT_EQ(std::abs(red - blue), 1);
  const Teams::Team smaller = red < blue ? Teams::Team::Red : Teams::Team::Blue;
  Join(5, RoomFilter::C0Team);
  h->StepSeconds(1.5);
  EXPECT_EQ(TeamOf(W(5)), smaller);
  // 3 and 3: the seventh goes Blue.
  Join(6, RoomFilter::C0Team);
  h->StepSeconds(1.5);
  EXPECT_EQ(TeamOf(W(6)), Teams::Team::Blue);
}

void SetTeamOf(HarnessWorld& w, Teams::Team team) {
  w.Do([&] {
    TeamExtensions::SetTeam(w.room().LocalPlayer().get(), team);
    return true;
  });
}

TEST_F(MatchRound, UnequalSidesCountDownOnlyPastDAndTheForcedStartWaitsForEqualSides) {
  Open(5);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 3; ++i) Join(i, RoomFilter::C0Team);
  Settle({0, 1, 2}, 3);
  h->StepSeconds(1.0);
  for (size_t i = 0; i < 3; ++i) SetTeamOf(W(i), Teams::Team::Red);
  h->StepSeconds(0.5);
  // The fourth takes Blue: 3 Red and 1 Blue fail the match condition at n = d.
  Join(3, RoomFilter::C0Team);
  Settle({0, 1, 2, 3}, 4);
  h->StepSeconds(1.0);
  EXPECT_EQ(TeamOf(W(3)), Teams::Team::Blue);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(CountingDown(i)) << i;
  // The fifth (Blue) makes n > d: the count-down runs with unequal sides.
  Join(4, RoomFilter::C0Team);
  Settle({0, 1, 2, 3, 4}, 5);
  auto counting = h->StepUntil([&] { return CountingDown(0) && CountingDown(4); }, 5, "count-down past d");
  ASSERT_TRUE(counting) << counting.failure;
  h->StepSeconds(13.0);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(J(i).Count("OnMatchToGameStart"), 0) << i;
  // A Red leaves: 2 and 2, more than 10 s after "rcd", start.
  W(2).Do([&] { return W(2).room().LeaveRoom(false); });
  auto started = h->StepUntil(
      [&] {
        for (size_t i : {0, 1, 3, 4})
          if (J(i).Count("OnMatchToGameStart") != 1) return false;
        return true;
      },
      5, "equal sides start");
  ASSERT_TRUE(started) << started.failure;
}

TEST_F(MatchRound, AFullRoomStartsAtOnceAndCheatStartWorksOnlyInTestBuilds) {
  Open(4);
  ASSERT_FALSE(HasFatalFailure());
  // A room of two, full with the second: both start without a count-down's zero.
  Join(0, RoomFilter::C0Personal, 2);
  Join(1, RoomFilter::C0Personal, 2);
  auto full =
      h->StepUntil([&] { return J(0).Count("OnMatchToGameStart") == 1 && J(1).Count("OnMatchToGameStart") == 1; }, 3,
                   "a full room starts");
  ASSERT_TRUE(full) << full.failure;

  // "rms" in another room of two not yet full.
  for (size_t i : {2, 3})
    W(i).Do([&] {
      Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
      platform::room::RoomOptions options;
      options.maxPlayers = 8;
      options.customRoomProperties = {{RoomFilter::C0, V(std::string(RoomFilter::C0Personal))}};
      return W(i).room().JoinOrCreateRoom("cheat", options);
    });
  Settle({2, 3}, 2);
  for (bool testMode : {false, true}) {
    for (size_t i : {2, 3})
      W(i).Do([&] {
        if (GlobalData::Data()) GlobalData::Data()->IsTestMode = testMode;
        return true;
      });
    W(2).Do([&] {
      return RoomExtensions::SetCustomProperties(W(2).room().CurrentRoom(), "rms", V(std::string("PvPScene_2")));
    });
    h->StepSeconds(1.0);
    for (size_t i : {2, 3}) EXPECT_EQ(J(i).Count("OnMatchToGameStart PvPScene_2"), testMode ? 1 : 0) << testMode << i;
  }
}

}  // namespace
