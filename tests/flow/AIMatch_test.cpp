// The AI-filled match in a hidden room of one: bots 101 to 107 at intervals
// drawn from the design range, unique nicknames, levels of at least 1, sides
// within one of each other in a team match, and the start 0.5 s after the
// seventh bot, with the seeded engine generator.
#include <gtest/gtest.h>

#include <set>

#include "MatchRound.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "platform/core/Random.h"
#include "tables/TableAccess.h"

namespace {

using flowtest::MatchRound;
using harness::HarnessWorld;
using V = platform::room::Value;
using MatchType = Zindle::Table::MatchType;

// The network times of the journal lines starting with `prefix`.
class TimedLines : public Zindle::BaseUISubState<> {
 public:
  // Kept in arrival order under the bare message name, with the room clock at that moment, so that
  // the tests can subtract one entry's time from another's.
  std::vector<std::pair<std::string, double>> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    heard.emplace_back(msg.Msg, platform::room::RoomClient::Current().Time());
  }
  std::vector<double> TimesOf(const std::string& text) const {
    std::vector<double> out;
    // Compares the whole name: asking for "OnMatchCountDown" would not return the times of
    // "OnMatchCountDownOut".
    for (auto& [t, at] : heard)
      if (t == text) out.push_back(at);
    return out;
  }
};

class AIMatch : public MatchRound {
 public:
  TimedLines* lines = nullptr;
  // Returns once the match has announced its start. The ASSERTs in here leave only this function,
  // so a caller has to check HasFatalFailure() before it reads lines.
  void Fill(MatchType type, int seed) {
    Open(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(W(0).Do([&] {
      // Seeding comes first, so that the draws below follow from the seed. The dungeon is
      // initialised before its match room code is read, and the listener is added before the room
      // exists, so that it hears the join's refresh too.
      platform::Random::InitState(seed);
      Data::Game::Dungeon()->Initialize(type);
      lines = Zindle::UIStateManager::Instance()->AddSubStateImmediately<TimedLines>().get();
      Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickAICallbackState>();
      platform::room::RoomOptions options;
      options.maxPlayers = 1;
      options.isOpen = false;
      options.isVisible = false;
      options.customRoomProperties = {{RoomFilter::C0, V(Data::Game::Dungeon()->GetMatchRoomCode())},
                                      {RoomFilter::C1, V(std::string(RoomFilter::C1Match))}};
      return W(0).room().CreateRoom("", options);
    }));
    auto started = h->StepUntil([&] { return J(0).Count("OnMatchToGameStart") > 0; }, 40, "the AI match starts");
    ASSERT_TRUE(started) << started.failure;
  }
};

TEST_F(AIMatch, SevenBotsArriveAtDrawnIntervalsAndTheRaceStartsHalfASecondAfterTheLast) {
  Fill(MatchType::Personal, 7);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([&] {
    auto& players = Data::Game::Dungeon()->Players;
    EXPECT_EQ(players.size(), 8u);
    std::set<std::string> nicks;
    for (int actor = 101; actor <= 107; ++actor) {
      auto it = players.find(actor);
      if (it == players.end()) {
        // A fatal ASSERT cannot be used in a lambda that returns a value, so a missing bot is
        // recorded and skipped before the iterator is dereferenced.
        ADD_FAILURE() << "no bot " << actor;
        continue;
      }
      const UserData::PPlayer& bot = it->second;
      EXPECT_TRUE(bot.IsAI);
      const int32_t* level = bot.CustomProperties->at("lv").Get<int32_t>();
      EXPECT_TRUE(level && *level >= 1) << actor;
      EXPECT_EQ(bot.CustomProperties->count("lps"), 1u);
      nicks.insert(bot.NickName);
    }
    // Seven bots and the local player make eight names; one duplicate would leave the set at
    // seven.
    nicks.insert(W(0).room().LocalPlayer()->nickName());
    EXPECT_EQ(nicks.size(), 8u);
    return true;
  });
  // The first refresh is the join's; then one for every bot.
  std::vector<double> refresh = lines->TimesOf("Room.OnRefreshRoom");
  ASSERT_EQ(refresh.size(), 8u);
  // Starts at 2 because the gap from the join to the first bot is not held to the range; that
  // leaves the six gaps between the seven bots.
  for (size_t i = 2; i < refresh.size(); ++i) {
    EXPECT_GE(refresh[i] - refresh[i - 1], 0.8 - 0.05) << i;
    EXPECT_LE(refresh[i] - refresh[i - 1], 2.5 + 0.05) << i;
  }
  std::vector<double> start = lines->TimesOf("OnMatchToGameStart");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_NEAR(start[0] - refresh.back(), 0.5, 0.05);
  EXPECT_GE(J(0).Count("OnMatchCountDown"), 1);
  EXPECT_FALSE(W(0).Do([&] { return W(0).room().CurrentRoom()->IsOpen(); }));
}

TEST_F(AIMatch, TeamBotsKeepTheSidesWithinOne) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Fill(MatchType::Team, seed);
    ASSERT_FALSE(HasFatalFailure());
    W(0).Do([&] {
      const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
      // With eight players in all, as the next check demands, the difference is even, so at most 1
      // means 4 against 4.
      EXPECT_LE(std::abs(dungeon->GetTeamCount(Teams::Team::Red) - dungeon->GetTeamCount(Teams::Team::Blue)), 1);
      EXPECT_EQ(dungeon->GetTeamCount(Teams::Team::Red) + dungeon->GetTeamCount(Teams::Team::Blue), 8);
      return true;
    });
    // Drops this seed's harness before the next Fill opens its own; lines must not be read after
    // this.
    h.reset();
  }
}

}  // namespace
