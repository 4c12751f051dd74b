// Starts that need no count-down's zero: a room of eight starts every member
// at once as it fills, a client only once its own snapshots list it; an
// AI-filled match whose full size is one starts 0.5 s in, without bots.
#include <gtest/gtest.h>

#include "MatchRound.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "tables/TableAccess.h"
#include "tables/TableDefineValue.h"

namespace {

using flowtest::MatchRound;
using V = platform::room::Value;

TEST_F(MatchRound, ARoomOfEightStartsAtOnceEachClientOnlyWhenItsSnapshotsListIt) {
  Open(8);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 7; ++i) Join(i);
  Settle({0, 1, 2, 3, 4, 5, 6}, 7);
  // The eighth joins with a bare view that keeps no snapshots by itself.
  W(7).Do([&] {
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, V(std::string(RoomFilter::C0Personal))}};
    return W(7).room().JoinOrCreateRoom("match", options);
  });
  Settle({0, 1, 2, 3, 4, 5, 6, 7}, 8);
  h->StepSeconds(0.5);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(J(i).Count("OnMatchToGameStart"), 1) << i;

  W(7).Do([&] {
    platform::GameObject* object = platform::GameObject::Create("Bare");
    auto* view = object->AddComponent<GlobalNetworkQuickCallbackView>();
    Data::Game::Dungeon()->Players.clear();
    view->OnCheckMatching();
    EXPECT_EQ(J(7).Count("OnMatchToGameStart"), 0);
    Data::Game::Dungeon()->SynchronizePlayer(W(7).room().CurrentRoom()->Players());
    view->OnCheckMatching();
    EXPECT_EQ(J(7).Count("OnMatchToGameStart"), 1);
    return true;
  });
}

TEST_F(MatchRound, AnAIMatchOfOneStartsHalfASecondInWithoutBots) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([&] {
    auto* table = Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValue>();
    auto* row = table ? table->GetData("DV_MATCH_MAX_PLAYER_COUNT") : nullptr;
    EXPECT_NE(row, nullptr);
    if (row) row->SetData({std::any(std::string("DV_MATCH_MAX_PLAYER_COUNT")), std::any(std::string("1"))});
    Data::Game::Dungeon()->Initialize(Zindle::Table::MatchType::Personal);
    platform::room::RoomOptions options;
    options.maxPlayers = 1;
    options.isOpen = false;
    options.isVisible = false;
    options.customRoomProperties = {{RoomFilter::C0, V(std::string(RoomFilter::C0Personal))},
                                    {RoomFilter::C1, V(std::string(RoomFilter::C1Match))}};
    return W(0).room().CreateRoom("", options);
  });
  auto in = h->StepUntil([&] { return W(0).Do([&] { return W(0).room().InRoom(); }); }, 5, "in the room");
  ASSERT_TRUE(in) << in.failure;
  // The routine's first step is the frame the state is added on.
  const double added = W(0).Do([&] {
    Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickAICallbackState>();
    return platform::room::RoomClient::Current().Time();
  });
  auto started = h->StepUntil([&] { return J(0).Count("OnMatchToGameStart") > 0; }, 5, "the match of one starts");
  ASSERT_TRUE(started) << started.failure;
  const double at = W(0).Do([] { return platform::room::RoomClient::Current().Time(); });
  EXPECT_NEAR(at - added, 0.5, 0.05);
  W(0).Do([] {
    EXPECT_EQ(Data::Game::Dungeon()->Players.size(), 1u);
    return true;
  });
  EXPECT_EQ(J(0).Count("Room.OnRefreshRoom"), 0);
}

}  // namespace
