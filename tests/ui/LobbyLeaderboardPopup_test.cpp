// The leaderboard popup in the lobby over three accounts on one backend: the
// player's own entry first, then the top of "World"; a statistic of 12345 is
// score 12 and level 345; the own country's tab asks "Country_" + code; a
// cached tab asks nothing; the countries are ranked in the key order of
// "RankCountry", and what is no object or no country code is skipped; an
// answered tab shows no loading, even with no rows.
#include "LobbyPopupWorld.h"
#include "backend/BackendTestSupport.h"
#include "platform/core/Enum.h"
#include "ui/popups/lobby/UILeaderboardPopup.h"

namespace lobbytest {
namespace {

class LeaderboardPopupTest : public LobbyPopupTest {
 protected:
  void SetUp() override {
    LobbyPopupTest::SetUp();
    h->backend().Register("TestStat", [](platform::FunctionContext& c, const JsonValue& p) {
      c.UpdateStatistic(p.at("name").get<std::string>(), p.at("value").get<int32_t>());
      if (p.contains("nick")) c.SetDisplayName(p.at("nick").get<std::string>());
      return platform::FunctionOutcome::Return(JsonValue::object());
    });
    h->backend().Register("TestSetTitleData", [](platform::FunctionContext& c, const JsonValue& p) {
      c.SetTitleData(p.at("key").get<std::string>(), p.at("value").get<std::string>());
      return platform::FunctionOutcome::Return(JsonValue::object());
    });
    // Two other players above this one.
    for (auto [device, nick, value] :
         {std::tuple{"lb-first", "First", 99001}, std::tuple{"lb-second", "Second", 50002}}) {
      test::Caller other = test::LoginCustom(h->backend(), device, "KR");
      ASSERT_TRUE(test::Execute(h->backend(), other, "TestStat",
                                JsonValue{{"name", "World"}, {"value", value}, {"nick", nick}}));
    }
    Call("TestStat", JsonValue{{"name", "World"}, {"value", 12345}, {"nick", "Me"}});
    Call("TestStat", JsonValue{{"name", "Country_" + Code()}, {"value", 12345}});
  }
  std::string Code() {
    return In([] { return platform::EnumName(Data::Network::Main()->countryCode); });
  }
  // The leaderboard answers heard, in order.
  std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    for (const auto& e : Heard())
      if (e.rfind("RES.Get", 0) == 0) answers.push_back(e);
    return answers;
  }
  std::shared_ptr<UILeaderboardPopupState> OpenBoard() {
    Open("Popup.Leaderboard");
    auto popup = Top<UILeaderboardPopupState>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  std::vector<std::string> Rows(UILeaderboardPopupState& popup) {
    return In([&] {
      std::vector<std::string> rows;
      for (const auto& cell : popup.Model->currentList)
        rows.push_back(std::to_string(cell->rank) + " " + cell->name + " " + std::to_string(cell->score) + "/" +
                       std::to_string(cell->level));
      return rows;
    });
  }
};

TEST_F(LeaderboardPopupTest, TheWorldTabShowsTheOwnRowThenTheTopAndCachesItsTabs) {
  auto popup = OpenBoard();
  ASSERT_NE(popup, nullptr);
  Await([&] { return popup->Model->currentList.size() == 3; }, "the top of World");
  EXPECT_EQ(Rows(*popup), (std::vector<std::string>{"1 First 99/1", "2 Second 50/2", "3 Me 12/345"}));
  EXPECT_EQ(Answers(), (std::vector<std::string>{"RES.GetLeaderBoardAroundPlayer", "RES.GetLeaderBoard"}))
      << "around the player, then the top";
  In([&] {
    ASSERT_NE(popup->Model->currentPlayer, nullptr);
    EXPECT_EQ(popup->Model->currentPlayer->rank, 3);
    UILeaderboardPopupView* view = popup->View.get();
    EXPECT_TRUE(view->rankPlayerMineElement->gameObject()->activeSelf());
    EXPECT_EQ(view->rankPlayerMineElement->textScore->text(), "12");
    EXPECT_EQ(view->rankPlayerMineElement->textLevel->text(), "345");
    EXPECT_FALSE(view->goLoading->activeSelf());
    EXPECT_EQ(view->scrollView->NumberOfCells(), 3);
  });

  // The own country's players, then back: the cached world list asks nothing.
  Press(popup->View.get(), "Body/Tabs/LocalTab");
  Await([&] { return popup->Model->currentTab == RankTab::Country && popup->Model->currentList.size() == 1; },
        "the country's players");
  EXPECT_EQ(Rows(*popup), std::vector<std::string>{"1 Me 12/345"});
  EXPECT_EQ(In([] { return UILeaderboardPopupModel::GetStatisticsName(RankTab::Country); }), "Country_" + Code());
  EXPECT_EQ(Answers().size(), 4u);
  Press(popup->View.get(), "Body/Tabs/WorldTab");
  EXPECT_EQ(Rows(*popup).size(), 3u) << "at once";
  h->StepRounds(5);
  EXPECT_EQ(Answers().size(), 4u) << "a cached tab asks nothing";
}

TEST_F(LeaderboardPopupTest, CountriesAreRankedInKeyOrderAndWhatIsNoCountryIsSkipped) {
  struct Case {
    std::string value;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {R"({"US":{"score":30},"JP":{"score":"40"},"Atlantis":{"score":9},"KR":{"score":"x"}})",
       {"1 US 30/0", "2 JP 40/0", "3 KR 0/0"}},
      {R"([1,2,3])", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Call("TestSetTitleData", JsonValue{{"key", "RankCountry"}, {"value", c.value}});
    auto popup = OpenBoard();
    ASSERT_NE(popup, nullptr);
    Press(popup->View.get(), "Body/Tabs/CountryTab");
    EXPECT_TRUE(In([&] { return popup->View->goLoading->activeSelf(); })) << "while it is asked for";
    h->StepRounds(6);
    EXPECT_EQ(popup->Model->currentTab, RankTab::Local);
    EXPECT_EQ(Rows(*popup), c.rows);
    EXPECT_FALSE(In([&] { return popup->View->goLoading->activeSelf(); })) << "answered, even with no rows";
    In([] { Zindle::UIStateManager::Send("ClosePopup"); });
    h->StepRounds(2);
  }
}

}  // namespace
}  // namespace lobbytest
