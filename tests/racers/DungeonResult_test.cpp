// The race result replies against the in-process backend with test
// functions: the gains against the records before the reply, the records
// taken and saved, the win by rank or by the team's outcome, the ad reward
// that only saves, and a failed reply or a backend error that changes
// nothing yet still opens the popup with no gains.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "SourceContentHarness.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserMain.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Json.h"
#include "platform/core/World.h"
#include "racers/result/PacketGameDungeonResult.h"
#include "racers/result/UIDungeonResultPopupParam.h"
#include "racers/unit/GameUnitModel.h"

namespace resulttest {

// One request to open the result popup, reduced to the values the tests look at. The defaulted
// operator== lets a test compare a whole request at once, so a wrong gain, a wrong popup and a
// lost close callback all fail the same check.
struct Opened {
  bool isWin = false;
  int32_t gold = 0;
  int32_t trophy = 0;
  std::string popupName;
  bool closeCallback = false;
  bool operator==(const Opened&) const = default;
};

// Kept in a world slot: the listening sub state writes through the current world and the fixture
// reads through world 0, so neither needs a pointer to the other.
struct Popups {
  std::vector<Opened> opened;
};

// Journals the result popups the screens are asked to open.
class ResultEarshot : public Zindle::BaseUISubState<> {
 public:
  // The base state gets the message first, then anything but a result popup with a parameter of
  // the right type is passed over. The values are copied out here, so the journal never depends on
  // how long the parameter lives.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    UIDungeonResultPopupParam* param = nullptr;
    if (msg.Msg != "Popup.DungeonResult" || !Zindle::TryCast(msg.InParams, param) || !param) return;
    platform::World::Current().Slot<Popups>().opened.push_back({param->isWin, param->gold, param->trophy,
                                                                param->popupPath + param->popupName,
                                                                !param->OnCloseCallback().empty()});
  }
};

}  // namespace resulttest

namespace {

using platform::FunctionContext;
using platform::FunctionOutcome;
using platform::JsonValue;

// One logged-in world with 100 gold and 20 trophies. The gains in the tests are differences from
// these records, and the failure cases expect exactly this pair to remain.
class DungeonResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
    h->world(0).Do([&] {
      EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      NetworkManager::GameProxy()->REQ_Login("result-A");
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<resulttest::ResultEarshot>();
      // Set by hand so that the gains are known: a reply of 130 gold and 25 trophies must show as
      // 30 and 5.
      Data::User::Main()->gold = 100;
      Data::User::Main()->trophy = 20;
    });
    auto logged = h->StepUntil([&] { return h->world(0).backend().IsClientLoggedIn(); }, 10, "logged in");
    ASSERT_TRUE(logged) << logged.failure;
    h->StepRounds(2);
  }

  // Runs `f` inside world 0, where the game's singletons are used, and hands its result on with
  // its type unchanged.
  template <class F>
  decltype(auto) In(F&& f) {
    return h->world(0).Do(std::forward<F>(f));
  }
  // A test function answering `result` (empty: nothing), or failing.
  void Function(const std::string& name, const std::string& result) {
    // The text is captured by copy because the function runs later, when the request reaches the
    // backend. The looping tests register a name again for each case and count on the latest
    // registration answering. A text that is not empty has to be valid JSON, as the parsed value
    // is dereferenced at once.
    h->backend().Register(name, [result](FunctionContext&, const JsonValue&) {
      if (result.empty()) return FunctionOutcome::NoResult();
      return FunctionOutcome::Return(*platform::ParseJson(result));
    });
  }
  // Here the call itself fails, unlike a reply whose `ret` is not 0, which arrives as a normal
  // result.
  void FailingFunction(const std::string& name) {
    h->backend().Register(name, [](FunctionContext&, const JsonValue&) {
      return FunctionOutcome::Fail(platform::BackendError::Custom(1, "Broken", "the function broke"));
    });
  }
  // The balances appear twice, inside `main` and beside it. Reply(0, 130, 25) has `main` with
  // level 3, exp 7, gold 130 and trophy 25, then gold 130 and trophy 25 again at the top. The
  // fixed level lets a test see that the main record was taken.
  static std::string Reply(int ret, int gold, int trophy) {
    return R"({"ret":)" + std::to_string(ret) + R"(,"main":{"level":3,"exp":7,"gold":)" + std::to_string(gold) +
           R"(,"trophy":)" + std::to_string(trophy) + R"(},"gold":)" + std::to_string(gold) + R"(,"trophy":)" +
           std::to_string(trophy) + "}";
  }
  // This is the live journal, not a copy. A test with several cases clears it before each request,
  // otherwise UntilOpened(1) would be met by the popup of the case before. The function hides the
  // type's name inside the fixture, so the tests write resulttest::Opened.
  std::vector<resulttest::Opened>& Opened() { return h->world(0).world().Slot<resulttest::Popups>().opened; }
  // Turns the harness result into an assertion result, so ASSERT_TRUE prints why the wait ended.
  testing::AssertionResult UntilOpened(size_t count) {
    harness::DriveResult r = h->StepUntil([&] { return Opened().size() >= count; }, 10, "the result popup");
    if (r) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.failure;
  }
  std::pair<int32_t, int32_t> Balances() {
    return In([] { return std::pair{Data::User::Main()->gold, Data::User::Main()->trophy}; });
  }
  // Reads the save file as it lies on disk, so the tests see what was written and not the records
  // in memory. A file that cannot be opened gives an empty text, in which no balance is found.
  std::string SavedText() {
    const std::string path = In([] { return Data::User::Datas()->SavePath(); });
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The personal win falls back on this rank when there is no local racer, as in this fixture,
  // which creates none.
  void SetRecordRank(int rank) {
    In([&] { Data::Game::Dungeon()->rank = rank; });
  }

  std::unique_ptr<harness::GameHarness> h;
};

// The function is registered before the request is sent. Rank 2 makes it a win.
TEST_F(DungeonResultTest, APersonalResultSavesTheBackendsBalancesAndShowsTheGains) {
  Function("DungeonPersonalResult", Reply(0, 130, 25));
  SetRecordRank(2);
  In([] { NetworkManager::GameProxy()->REQ_DungeonPersonalResult(platform::CountryCode::KR, 2); });
  ASSERT_TRUE(UntilOpened(1));
  EXPECT_EQ(Opened()[0], (resulttest::Opened{true, 30, 5, "Popup/UIDungeonResultPopup", true}));
  EXPECT_EQ(Balances(), std::pair(130, 25));
  EXPECT_EQ(In([] { return Data::User::Main()->level; }), 3) << "the backend's main record is taken";
  const std::string saved = SavedText();
  EXPECT_NE(saved.find("130"), std::string::npos);
  EXPECT_NE(saved.find("25"), std::string::npos);
}

TEST_F(DungeonResultTest, ThePersonalWinIsRanksOneToThreeAndTheTeamResultsAreTheirOutcome) {
  struct Case {
    const char* function;
    int rank;
    bool isWin;
    int trophyGain;
  };
  // Rank 3 is the last to win and 4 the first to lose, while 0 must not pass as better than first.
  // The team rows carry ranks that would decide the other way: 8 still wins and 1 still loses.
  const std::vector<Case> cases = {{"DungeonPersonalResult", 3, true, 0},
                                   {"DungeonPersonalResult", 4, false, 0},
                                   {"DungeonPersonalResult", 0, false, 0},
                                   {"DungeonTeamResultWin", 8, true, 0},
                                   {"DungeonTeamResultLose", 1, false, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " at rank " + std::to_string(c.rank));
    // Read anew because the reply of each case is saved into the records. In the last case 20
    // trophies become 15, which the popup shows as -5.
    const auto [gold, trophy] = Balances();
    Function(c.function, Reply(0, gold, trophy + c.trophyGain));
    SetRecordRank(c.rank);
    Opened().clear();
    In([&] {
      Game_C2S::Proxy& proxy = *NetworkManager::GameProxy();
      const std::string name = c.function;
      if (name == "DungeonPersonalResult") proxy.REQ_DungeonPersonalResult(platform::CountryCode::KR, c.rank);
      if (name == "DungeonTeamResultWin") proxy.REQ_DungeonTeamResultWin(platform::CountryCode::KR, c.rank);
      if (name == "DungeonTeamResultLose") proxy.REQ_DungeonTeamResultLose(platform::CountryCode::KR);
    });
    ASSERT_TRUE(UntilOpened(1));
    EXPECT_EQ(Opened()[0].isWin, c.isWin);
    EXPECT_EQ(Opened()[0].trophy, c.trophyGain) << "a loss can show fewer trophies";
  }
}

TEST_F(DungeonResultTest, TheAdRewardOnlySaves) {
  Function("DungeonResultMultiAds", Reply(0, 160, 20));
  bool called = false;
  In([&] {
    NetworkManager::GameProxy()->REQ_DungeonResultMultiAds(
        platform::CountryCode::KR, Zindle::Table::MatchType::Personal, 1, true,
        [&](const PacketParam::RESDungeonResultMultiAds&) { called = true; }, nullptr, "token");
  });
  // With no popup to wait for, the callback marks the arrival of the reply.
  ASSERT_TRUE(h->StepUntil([&] { return called; }, 10, "the ad reply's callback"));
  // Leaves room for a popup to turn up before the journal is checked to be empty.
  h->StepRounds(2);
  EXPECT_EQ(Balances(), std::pair(160, 20));
  EXPECT_NE(SavedText().find("160"), std::string::npos);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(DungeonResultTest, AFailedReplyOrABackendErrorChangesNothingAndStillOpensThePopupWithNoGains) {
  struct Case {
    const char* what;
    std::optional<std::string> reply;  // none: the function breaks
  };
  // An empty string is a function that returns nothing; no string at all is a function that
  // breaks.
  const std::vector<Case> cases = {
      {"ret 1 with balances", Reply(1, 999, 99)}, {"no result", std::string()}, {"a backend error", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.reply) {
      Function("DungeonTeamResultWin", *c.reply);
    } else {
      FailingFunction("DungeonTeamResultWin");
    }
    Opened().clear();
    In([] { NetworkManager::GameProxy()->REQ_DungeonTeamResultWin(platform::CountryCode::KR, 1); });
    ASSERT_TRUE(UntilOpened(1));
    // The win stays true because the request itself says the team won; only the gains drop to 0.
    EXPECT_EQ(Opened()[0], (resulttest::Opened{true, 0, 0, "Popup/UIDungeonResultPopup", true}));
    EXPECT_EQ(Balances(), std::pair(100, 20));
  }
  Function("DungeonResultMultiAds", Reply(1, 999, 99));
  bool called = false;
  In([&] {
    NetworkManager::GameProxy()->REQ_DungeonResultMultiAds(
        platform::CountryCode::KR, Zindle::Table::MatchType::Team, 1, true,
        [&](const PacketParam::RESDungeonResultMultiAds&) { called = true; }, nullptr, "token");
  });
  // The callback is called for a failed reply too, which is what this wait rests on.
  ASSERT_TRUE(h->StepUntil([&] { return called; }, 10, "the ad reply's callback"));
  EXPECT_EQ(Balances(), std::pair(100, 20)) << "a failed ad reply changes nothing either";
}

// The local racer's rank decides over the race record's.
TEST(DungeonPersonalWin, TheLocalRacersRankDecidesOverTheRaceRecords) {
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  // A losing rank in the record, so the wins at 1 and 3 below can come only from the racer.
  Data::Game::Dungeon()->rank = 8;
  EXPECT_FALSE(DungeonPersonalIsWin()) << "no local racer: the record's rank";
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->UnitModel(), nullptr);
  for (const auto& [rank, win] : std::vector<std::pair<int, bool>>{{1, true}, {3, true}, {4, false}}) {
    unit->UnitModel()->rank = rank;
    EXPECT_EQ(DungeonPersonalIsWin(), win) << rank;
  }
}

}  // namespace
