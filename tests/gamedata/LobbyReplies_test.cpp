// The game's reply handlers against the in-process backend with test
// functions: the shared end of a request (overlay, lack-of-gold toast), the
// profile take-over, the nickname change with its toasts, first-change mark
// and refund, the rewards and balances of successful and failed replies, the
// unit upgrade, the leaderboards' statistic name and the server state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "SourceContentHarness.h"
#include "backend/FunctionContext.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/network/PacketGame.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"

namespace lobbytest {

// Lives in a slot of the world rather than in a global, so the sub-state that writes it and the
// fixture's Lines() that reads it share one list per world.
struct Heard {
  std::vector<std::string> lines;
};

// Journals the UI events the screens hear, with the parameters the checks read.
class LobbyEarshot : public Zindle::BaseUISubState<> {
 public:
  // Turns each event into one line: its name, then a detail when the event is of a known kind and
  // its parameters cast to the expected types. If the cast fails the bare name is kept, so the
  // same event can read "OnRefreshGoods Gold" after a currency reply and plain "OnRefreshGoods"
  // after a nickname completion.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    std::string line = msg.Msg;
    ToastParam toast;
    Zindle::Table::RewardType kind{};
    std::string name;
    std::vector<platform::PlayerLeaderboardEntry> entries;
    std::vector<RewardData> rewards;
    if (msg.Msg == "OnToast" && Zindle::TryCast(msg.InParams, toast)) {
      line += " " + toast.text;
    } else if (msg.Msg == "OnRefreshGoods" && Zindle::TryCast(msg.InParams, kind)) {
      // A prefix match, so RES.GetLeaderBoard and RES.GetLeaderBoardAroundPlayer both get the
      // statistic name and the number of entries.
      line += " " + platform::EnumName(kind);
    } else if (msg.Msg.rfind("RES.GetLeaderBoard", 0) == 0 && Zindle::TryCast(msg.InParams, name, entries)) {
      line += " " + name + " " + std::to_string(entries.size());
    } else if (msg.Msg == "RES.RewardLevelUp" && Zindle::TryCast(msg.InParams, rewards)) {
      line += " " + std::to_string(rewards.size());
    }
    // Dropping this event keeps the journal free of lines from showing and hiding the overlay, so
    // tests can compare the whole list for equality.
    if (msg.Msg == "SetLockClosePopup") return;  // the overlay's own
    platform::World::Current().Slot<Heard>().lines.push_back(line);
  }
};

}  // namespace lobbytest

namespace {

using lobbytest::Heard;
using platform::BackendError;
using platform::FunctionContext;
using platform::FunctionOutcome;
using platform::JsonValue;

// Runs one client world against the in-process backend. A test registers its backend functions,
// sends a request from inside the world with In(), steps until an effect shows with Until(), then
// compares the journal and the user data.
class LobbyRepliesTest : public ::testing::Test {
 protected:
  // Brings the client up to a logged-in state with an empty journal. The listener joins after the
  // login request is sent, and its lines are cleared once two more rounds have run, so tests start
  // without leftovers of the login.
  void SetUp() override {
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
    loading = h->world(0).Do([&] {
      // EXPECT and not ASSERT, because the lambda returns a pointer and ASSERT would need a plain
      // return. A missing UIManager comes out as null and is caught after the call.
      EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      NetworkManager::GameProxy()->REQ_Login("lobby-A");
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<lobbytest::LobbyEarshot>();
      return UIManager::Instance() ? UIManager::Instance()->Loading.get() : nullptr;
    });
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(Until([&] { return h->world(0).backend().IsClientLoggedIn(); }, "logged in"));
    h->StepRounds(2);
    Lines().clear();
  }

  // A test function that notes its parameter and answers `result` (empty: nothing).
  void Function(const std::string& name, const std::string& result) {
    // The handler captures the fixture and its own copy of the answer. Registering the same name
    // again replaces the earlier answer, which the tests that loop over cases depend on.
    h->backend().Register(name, [this, name, result](FunctionContext&, const JsonValue& parameter) {
      // Noted before the answer is given, so an entry here shows that the request arrived, not
      // that the client has handled the reply.
      parameters[name].push_back(platform::PrintJson(parameter));
      if (result.empty()) return FunctionOutcome::NoResult();
      // The parse result is dereferenced unchecked, so a non-empty result has to be valid JSON.
      return FunctionOutcome::Return(*platform::ParseJson(result));
    });
  }
  // Steps the harness until the condition holds or its limit of 10 is reached. On a timeout the
  // harness's own failure text goes into the assertion message, with `what` naming the thing
  // awaited.
  testing::AssertionResult Until(const std::function<bool()>& condition, const char* what) {
    harness::DriveResult r = h->StepUntil(condition, 10, what);
    if (r) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.failure;
  }
  // Runs the callable with the world current, which the static accessors such as
  // Data::User::Main() need. decltype(auto) hands back exactly what Do returns, references
  // included.
  template <class F>
  decltype(auto) In(F&& f) {
    return h->world(0).Do(std::forward<F>(f));
  }
  // Returns the live list by reference, so clear() on it empties the journal itself.
  std::vector<std::string>& Lines() { return h->world(0).world().Slot<Heard>().lines; }
  bool HeardLine(const std::string& line) { return std::find(Lines().begin(), Lines().end(), line) != Lines().end(); }
  // Builds the line OnEvent would write for a toast. The text is looked up inside the world so
  // that it is in the language the game shows.
  std::string Toast(const std::string& key) {
    return "OnToast " + In([&] { return LocalizeManager::Localize(key); });
  }
  static NetworkProxyGame& Proxy() { return *NetworkManager::GameProxy(); }
  UserData::UserMain& Main() {
    return *In([] { return Data::User::Main(); });
  }
  // Reads the save file from disk and not the data in memory, so a match proves that a save
  // happened. A file that cannot be opened gives an empty string, and a search in it then fails
  // the expectation.
  std::string SavedText() {
    const std::string path = In([] { return Data::User::Datas()->SavePath(); });
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::unique_ptr<harness::GameHarness> h;
  // Borrowed from the UIManager of the running world, so it is usable only while the harness is
  // up.
  UILoading* loading = nullptr;
  // Printed JSON parameters by function name, in the order the calls arrived. Filled only by
  // functions registered through Function().
  std::map<std::string, std::vector<std::string>> parameters;
};

// Calls ResultProcess directly with no request behind it, so its effects can be checked as soon as
// the call returns.
TEST_F(LobbyRepliesTest, ResultProcessHidesTheOverlayAndToastsOnlyALackOfGold) {
  const std::vector<std::pair<PacketResult, bool>> cases = {{PacketResult::Success, false},
                                                            {PacketResult::Failure, false},
                                                            {PacketResult::FailPurchased, false},
                                                            {PacketResult::FailLackOfGold, true}};
  for (const auto& [result, toast] : cases) {
    Lines().clear();
    In([&] {
      // The overlay has to be up first, or finding it hidden afterwards would prove nothing.
      loading->Show(0);
      PacketGame::ResultProcess(result);
    });
    EXPECT_FALSE(loading->IsDisplay()) << platform::EnumName(result);
    // Comparing the whole journal also rules out extra events: the three results without a toast
    // must leave it empty.
    EXPECT_EQ(Lines(), toast ? std::vector<std::string>{Toast("LOC_Toast_1")} : std::vector<std::string>{})
        << platform::EnumName(result);
  }
}

// Three profiles in turn: none at all, one with a country but no name, and one with a name but no
// location. Each later step relies on the state the one before it left.
TEST_F(LobbyRepliesTest, AProfileGivesItsCountryAndANonEmptyNameAndTheRecordsAreSavedEitherWay) {
  In([] {
    Data::User::Network()->displayName = "Before";
    platform::room::RoomClient::Current().SetNickName("Before");
    // The gold amount serves as a marker to look for in the save file. The next step uses 778, so
    // a file left over from this save cannot satisfy it.
    Data::User::Main()->gold = 777;
    PacketGame::SetPlayerProfileData(std::nullopt);
  });
  EXPECT_NE(SavedText().find("777"), std::string::npos) << "no profile still saves";

  // DisplayName stays empty here, which must leave both the stored name and the room client's
  // nickname at "Before".
  platform::PlayerProfileModel unnamed;
  unnamed.Locations.push_back({platform::CountryCode::KR});
  In([&] {
    Data::User::Main()->gold = 778;
    PacketGame::SetPlayerProfileData(unnamed);
    EXPECT_EQ(Data::Network::Main()->countryCode, platform::CountryCode::KR);
    EXPECT_EQ(Data::User::Network()->displayName, "Before");
    EXPECT_EQ(platform::room::RoomClient::Current().NickName(), "Before");
  });
  EXPECT_NE(SavedText().find("778"), std::string::npos);

  // Without a location the country set by the previous profile, KR, has to survive.
  platform::PlayerProfileModel named;
  named.DisplayName = "Neo";
  In([&] {
    PacketGame::SetPlayerProfileData(named);
    EXPECT_EQ(Data::Network::Main()->countryCode, platform::CountryCode::KR) << "no location keeps the country";
    EXPECT_EQ(Data::User::Network()->displayName, "Neo");
    EXPECT_EQ(platform::room::RoomClient::Current().NickName(), "Neo");
  });
  EXPECT_NE(SavedText().find("\"Neo\""), std::string::npos);
}

// Runs the check once per return code. An open popup shows as the absence of RES.UpdateNickName
// from the journal, the event that the accepted and the refused display name both send.
TEST_F(LobbyRepliesTest, ANicknameRefusedByTheCheckToastsItsRuleAndLeavesThePopupOpen) {
  // Code 10000 shares its text with the lack-of-gold toast, and code 1 stands for a failure with
  // no text of its own: the overlay goes away and nothing is toasted.
  const std::vector<std::pair<int, std::optional<std::string>>> cases = {
      {10100, "LOC_Toast_9"},  {10101, "LOC_Toast_13"}, {10102, "LOC_Toast_11"}, {10103, "LOC_Toast_12"},
      {10104, "LOC_Toast_10"}, {10000, "LOC_Toast_1"},  {1, std::nullopt}};
  for (const auto& [ret, key] : cases) {
    Lines().clear();
    Function("CheckNickname", R"({"ret":)" + std::to_string(ret) + "}");
    In([&] {
      loading->Show(0);
      Proxy().REQ_CheckNickname("Neo Neo");
    });
    // The overlay was shown before the request, so its hiding marks the handled reply. The extra
    // rounds after it give a late event or follow-up request time to appear before the journal is
    // compared.
    ASSERT_TRUE(Until([&] { return !loading->IsDisplay(); }, "the check's reply"));
    h->StepRounds(3);
    EXPECT_EQ(Lines(), key ? std::vector<std::string>{Toast(*key)} : std::vector<std::string>{}) << ret;
  }
  // Seven cases must give exactly seven function calls. One more would mean that a refused check
  // had gone on to the completion.
  EXPECT_TRUE(h->backend().FunctionCalls(h->world(0).backend().playerId()).size() == cases.size())
      << "nothing but the checks went out";
  EXPECT_EQ(In([] { return Data::User::Network()->displayName; }), "");
}

// Follows the whole accepted path twice: the check's reply leads to the display name update, then
// to ChangeNickNameComplete, whose reply sets the gold and sends OnRefreshGoods. The first pass
// must log the mark Y and the second N, because the first completion sets cNick.
TEST_F(LobbyRepliesTest, AnAcceptedNicknameIsStoredCompletedAndReportsYOnlyTheFirstTime) {
  Function("CheckNickname", R"({"ret":0,"nick":"Neo"})");
  Function("ChangeNickNameComplete", R"({"ret":0,"gold":40})");
  In([] {
    if (GlobalDataAsset* flags = GlobalData::Data()) flags->IsTestMode = true;  // events logged as blocks
  });
  // The event and parameter names come from the game's own lookups, so the search below keeps
  // working when those names change in the content.
  const std::string eventName =
      In([] { return LogManager::GetEventName(LogData::Create("Log_USERINFLOW_Nickname_Change")); });
  const std::string markName = In([] { return LogParameterRow("LP_S_REP")->name(); });
  ASSERT_FALSE(eventName.empty());
  for (const std::string mark : {"Y", "N"}) {
    Lines().clear();
    // Keeps the world current for the whole pass. It is declared before the capture, so the
    // capture is destroyed first, while the world is still current.
    platform::World::Scope current(h->world(0).world());
    // A new capture for each pass, so the second pass cannot find the Y entry logged by the first.
    platform::LogCapture log;
    In([] { Proxy().REQ_CheckNickname("Neo"); });
    ASSERT_TRUE(Until([&] { return HeardLine("OnRefreshGoods"); }, "the completion"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"RES.UpdateNickName", "OnRefreshGoods"}));
    bool reported = false;
    // Searches the entries that carry the event's name for text of the form name : "Y". With
    // several such entries the last one decides, and with none the mark counts as not reported.
    for (const platform::LogEntry& entry : log.entries())
      if (entry.message.find(eventName) != std::string::npos)
        reported = entry.message.find(markName + " : \"" + mark + "\"") != std::string::npos;
    EXPECT_TRUE(reported) << "the first-change mark " << mark;
  }
  In([] {
    EXPECT_EQ(Data::User::Network()->displayName, "Neo");
    EXPECT_EQ(platform::room::RoomClient::Current().NickName(), "Neo");
    EXPECT_TRUE(Data::User::Main()->cNick);
    EXPECT_EQ(Data::User::Main()->gold, 40);
    EXPECT_TRUE(GlobalData::IsFirstChangeNick());
  });
  EXPECT_NE(SavedText().find("\"Neo\""), std::string::npos);
  // One completion per pass. The second change also goes through the backend and is not skipped
  // because the name is the same.
  EXPECT_EQ(parameters["ChangeNickNameComplete"].size(), 2u);
}

// The check passes but the display name update fails. The error path must toast, send
// RES.UpdateNickName so the popup closes, and ask for the price back through AddCurrency, without
// sending ChangeNickNameComplete.
TEST_F(LobbyRepliesTest, ARefusedDisplayNameToastsAsksForTheRefundAndStillClosesThePopup) {
  Function("CheckNickname", R"({"ret":0,"nick":"Taken"})");
  // The backend refuses a refund it does not owe and answers its balance.
  Function("AddCurrency", R"({"ret":1,"currency":"GO","balance":380})");
  // 1058 has a toast of its own, the same text as check code 10101, while 1234 stands for a code
  // without one and gets the general text.
  const struct {
    int code;
    const char* key;
  } cases[] = {{1058, "LOC_Toast_13"}, {1234, "LOC_Toast_16"}};
  for (const auto& c : cases) {
    Lines().clear();
    parameters.clear();
    In([&] {
      Data::User::Main()->gold = 500;
      // Armed before the request goes out, because the display name update follows from the
      // check's reply with no chance to step in between.
      h->world(0).backend().FailNext(BackendError::Custom(c.code, "Refused", "no"), "UpdateUserTitleDisplayName");
      Proxy().REQ_CheckNickname("Taken");
    });
    ASSERT_TRUE(Until([&] { return HeardLine("OnRefreshGoods Gold"); }, "the refund's reply"));
    // The order matters: the toast and the popup event come from the error itself, while the gold
    // refresh has to wait for the reply to AddCurrency.
    EXPECT_EQ(Lines(), (std::vector<std::string>{Toast(c.key), "RES.UpdateNickName", "OnRefreshGoods Gold"})) << c.code;
    // Read from the define table, so a changed price in the content does not break the test. The
    // cast to int makes it print without decimals, as the JSON parameter does.
    const int price =
        static_cast<int>(In([] { return Zindle::Table::TableAccess::GetDefineValue("DV_NICK_CHANGE_GOLD_PRICE"); }));
    EXPECT_EQ(parameters["AddCurrency"],
              (std::vector<std::string>{R"({"currency":"GO","value":)" + std::to_string(price) + "}"}));
    // Gold was set to 500 and the reply has ret 1 with balance 380, yet 380 is taken over: for
    // AddCurrency the balance counts even when the request is refused.
    EXPECT_EQ(Main().gold, 380) << "the backend's balance is shown";
    EXPECT_TRUE(parameters["ChangeNickNameComplete"].empty());
  }
  EXPECT_EQ(In([] { return Data::User::Network()->displayName; }), "");

  // The backend's balance, once it answers.
  Lines().clear();
  Function("AddCurrency", R"({"ret":0,"currency":"GO","balance":620})");
  // The requested 120 is not added locally. Gold goes from 380 to the 620 in the reply, not to 380
  // + 120 = 500.
  In([] { Proxy().REQ_AddCurrency(Currency::Gold, 120); });
  ASSERT_TRUE(Until([&] { return HeardLine("OnRefreshGoods Gold"); }, "the granted refund"));
  EXPECT_EQ(Main().gold, 620);
}

// One table of replies, run in order on the same user. Gold carries over from case to case, so a
// row's expected amount depends on the rows above it, and moving or inserting a row shifts the
// later ones.
TEST_F(LobbyRepliesTest, RewardsAndBalancesApplyOnlyFromASuccessfulReply) {
  In([] { Data::User::Main()->gold = 100; });
  struct Case {
    const char* what;
    const char* function;
    const char* reply;
    std::function<void()> send;
    // The journal line that must appear, or empty when the row expects none to look for. Other
    // lines are allowed.
    std::string heard;
    // Gold after this case, counted from the start value of 100 through the rows before it.
    int gold;
  };
  // Rewards are added with the fraction dropped: 100 + 100 (from 100.7) + 50 = 250, and later 300
  // + 20 (from 20.9) = 320. A "gold" field replaces the amount instead, as with 300 and 400.
  // Failed replies still send their events, so the failed shop reply is heard with its one reward
  // while gold stays at 250.
  const std::vector<Case> cases = {
      {"shop rewards", "PurchaseShopItem",
       R"({"ret":0,"rewards":[{"type":1,"itemKey":"","amount":100.7},{"type":1,"itemKey":"","amount":50}]})",
       [] { Proxy().REQ_PurchaseShopItem("SHOP_1", nullptr, nullptr); }, "RES.RewardLevelUp 2", 250},
      {"failed shop reply", "PurchaseShopItem", R"({"ret":1,"rewards":[{"type":1,"itemKey":"","amount":99}]})",
       [] { Proxy().REQ_PurchaseShopItem("SHOP_1", nullptr, nullptr); }, "RES.RewardLevelUp 1", 250},
      {"level-up gold", "RewardLevelUp", R"({"ret":0,"gold":300})", [] { Proxy().REQ_RewardLevelUp(1); },
       "RES.RewardLevelUp", 300},
      {"failed level-up", "RewardLevelUp", R"({"ret":1,"gold":0})", [] { Proxy().REQ_RewardLevelUp(1); },
       "RES.RewardLevelUp", 300},
      {"attendance", "RewardAttendance", R"({"ret":0,"reward":{"type":1,"itemKey":"","amount":20.9}})",
       [] { Proxy().REQ_RewardAttendance("ATT_1", nullptr, nullptr); }, "RES.RewardAttendance", 320},
      {"failed attendance", "RewardAttendance", R"({"ret":1,"reward":{"type":1,"itemKey":"","amount":20}})",
       [] { Proxy().REQ_RewardAttendance("ATT_1", nullptr, nullptr); }, "RES.RewardAttendance", 320},
      {"failed building", "PurchaseBuilding", R"({"ret":1,"gold":0,"trophy":0,"main":{"level":9}})",
       [] { Proxy().REQ_PurchaseBuilding("T1", "B1", nullptr, nullptr); }, "OnRefreshGoods Gold", 320},
      {"failed upgrade", "UpgradeUnit", R"({"ret":1,"gold":0,"unit":{"units":[]}})",
       [] { Proxy().REQ_UpgradeUnit("UNIT_1", 2); }, "", 320},
      {"nothing returned", "AddCurrency", "", [] { Proxy().REQ_AddCurrency(Currency::Gold, 5); }, "OnRefreshGoods Gold",
       320},
      {"bought building", "PurchaseBuilding", R"({"ret":0,"gold":400,"trophy":9,"main":{"level":3}})",
       [] { Proxy().REQ_PurchaseBuilding("T1", "B1", nullptr, nullptr); }, "OnRefreshGoods Gold", 400},
      {"building bought before", "PurchaseBuilding", R"({"ret":10001,"gold":0,"trophy":0})",
       [] { Proxy().REQ_PurchaseBuilding("T1", "B1", nullptr, nullptr); }, Toast("LOC_Toast_2"), 400},
      {"failed name completion", "ChangeNickNameComplete", R"({"ret":1,"gold":0})",
       [] { Proxy().REQ_ChangeNickNameComplete(); }, "", 400},
  };
  for (const Case& c : cases) {
    Lines().clear();
    // Several rows use the same function. Without clearing, the entry of an earlier row would end
    // the wait below at once.
    parameters.clear();
    Function(c.function, c.reply);
    In(c.send);
    // Waits for the request to arrive, since some rows have no event to wait for. The four rounds
    // after it let the reply travel back and be handled.
    ASSERT_TRUE(Until([&] { return !parameters[c.function].empty(); }, c.what));
    h->StepRounds(4);
    if (!c.heard.empty()) {
      EXPECT_TRUE(HeardLine(c.heard)) << c.what;
    }
    EXPECT_FALSE(HeardLine("RES.UpgradeUnit")) << c.what;
    EXPECT_EQ(Main().gold, c.gold) << c.what;
  }
  // The failed purchase carried level 9 and must not count. Trophy stays at 9 for the same reason:
  // the replies with ret 1 and 10001 both carried 0.
  EXPECT_EQ(Main().level, 3) << "only the bought building's main record was imported";
  EXPECT_EQ(Main().trophy, 9);
  // The last row's completion failed, so the name must not be marked as changed.
  EXPECT_FALSE(Main().cNick);
}

// The reply's unit list is taken as the full state: a unit it names gets the level given there,
// and one it leaves out falls to level 1 instead of keeping its own.
TEST_F(LobbyRepliesTest, AnUpgradeSetsEveryUnitFromTheReplyAndOneWithoutAnEntryToLevelOne) {
  const auto units = In([] {
    std::vector<std::string> keys;
    for (auto& unit : Data::User::Unit()->units) {
      // Level 5 is neither of the expected results, 7 and 1, so both units must visibly change.
      unit.lv = 5;
      keys.push_back(unit.key);
    }
    return keys;
  });
  // Needs one unit to name in the reply and at least one more to leave out.
  ASSERT_GE(units.size(), 2u);
  Function("UpgradeUnit", R"({"ret":0,"gold":77,"unit":{"units":[{"key":")" + units[0] + R"(","lv":7}]}})");
  In([&] { Proxy().REQ_UpgradeUnit(units[0], 7); });
  ASSERT_TRUE(Until([&] { return HeardLine("RES.UpgradeUnit"); }, "the upgrade"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"OnRefreshGoods", "RES.UpgradeUnit"}));
  In([&] {
    EXPECT_EQ(Data::User::Unit()->FindUnitData(units[0])->lv, 7);
    EXPECT_EQ(Data::User::Unit()->FindUnitData(units[1])->lv, 1);
    EXPECT_EQ(Data::User::Main()->gold, 77);
  });
}

TEST_F(LobbyRepliesTest, LeaderboardsCarryTheStatisticNameInItsJsonFormAndTheServerStateIsStored) {
  // Gives the player a score in "World", so that each leaderboard has one entry to return.
  h->backend().Register("Score", [](FunctionContext& ctx, const JsonValue&) {
    ctx.UpdateStatistic("World", 1042);
    return FunctionOutcome::NoResult();
  });
  In([] {
    platform::ExecuteFunctionRequest score;
    score.FunctionName = "Score";
    // Goes straight to the backend client and past the game's proxy, so no reply handler of the
    // game is involved.
    platform::BackendClient::Current().ExecuteFunction(score, nullptr, nullptr);
  });
  h->StepRounds(3);
  Lines().clear();
  In([] {
    Proxy().REQ_GetLeaderboard("World");
    Proxy().REQ_GetLeaderboardAroundPlayer("World", nullptr);
  });
  ASSERT_TRUE(Until([&] { return Lines().size() == 2; }, "both leaderboards"));
  // The statistic name arrives with its JSON quotes, "World" in quotation marks, and the events
  // must carry it that way. The 1 is the number of entries.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"RES.GetLeaderBoard \"World\" 1", "RES.GetLeaderBoardAroundPlayer \"World\" 1"}));

  Function("ServerState", R"({"ret":0,"state":{"close":true,"aosV":"1.2.0"}})");
  In([] { Proxy().REQ_ServerState(); });
  ASSERT_TRUE(Until([&] { return In([] { return Data::Network::Main()->serverState != nullptr; }); }, "the state"));
  In([] {
    EXPECT_TRUE(Data::Network::Main()->serverState->close);
    EXPECT_EQ(Data::Network::Main()->serverState->aosV, "1.2.0");
  });
  // A reply without a result must clear the state stored just before. That earlier state is
  // needed, since the pointer would otherwise be null from the start and the wait would prove
  // nothing.
  h->backend().Register("ServerState", [](FunctionContext&, const JsonValue&) { return FunctionOutcome::NoResult(); });
  In([] { Proxy().REQ_ServerState(); });
  ASSERT_TRUE(Until([&] { return In([] { return Data::Network::Main()->serverState == nullptr; }); }, "no state"));
}

// Gold and trophy appear twice in the reply, and the outer pair wins: 910 and 42 replace the 1 and
// 2 inside "main", while level 6 comes from "main". The player's own gold stays at 100.
TEST_F(LobbyRepliesTest, AnotherAccountsMainDataTakesItsBalancesAndLeavesThePlayersOwn) {
  Function("GetUserMainData", R"({"ret":0,"gold":910,"trophy":42,"main":{"level":6,"gold":1,"trophy":2}})");
  In([] { Data::User::Main()->gold = 100; });
  // Filled with a copy of the reply from inside the callback, and so also the sign that the reply
  // has come. The callback holds it by reference, so it has to outlive the wait.
  std::optional<PacketParam::RESGetUserMainData> seen;
  In([&] {
    Proxy().REQ_GetUserMainData("other", [&](const PacketParam::RESGetUserMainData& reply) { seen = reply; });
  });
  ASSERT_TRUE(Until([&] { return seen.has_value(); }, "the other account"));
  EXPECT_EQ(seen->main.gold, 910);
  EXPECT_EQ(seen->main.trophy, 42);
  EXPECT_EQ(seen->main.level, 6);
  EXPECT_EQ(Main().gold, 100);
}

// Both functions fail with the same error, so a difference in the journal can only come from the
// packet. Both callers get their callback, but only the building's error sends events.
TEST_F(LobbyRepliesTest, ABuildingErrorTellsBothManagersAndOtherErrorsReachOnlyTheCaller) {
  const BackendError refusal = BackendError::Custom(4001, "Refused", "no");
  h->backend().Register("PurchaseBuilding",
                        [refusal](FunctionContext&, const JsonValue&) { return FunctionOutcome::Fail(refusal); });
  h->backend().Register("RewardAttendance",
                        [refusal](FunctionContext&, const JsonValue&) { return FunctionOutcome::Fail(refusal); });
  std::vector<std::string> callbacks;
  In([&] {
    Proxy().REQ_PurchaseBuilding("T1", "B1", nullptr, [&](const BackendError&) { callbacks.push_back("building"); });
    Proxy().REQ_RewardAttendance("ATT_1", nullptr, [&](const BackendError&) { callbacks.push_back("attendance"); });
  });
  ASSERT_TRUE(Until([&] { return callbacks.size() == 2; }, "both errors"));
  // Sorted because the test makes no demand on which of the two errors arrives first.
  std::sort(callbacks.begin(), callbacks.end());
  EXPECT_EQ(callbacks, (std::vector<std::string>{"attendance", "building"}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"RES.PurchaseBuilding", "OnRefreshGoods"}));
}

// Checks the binding tables themselves without sending a request: the handler stored for a packet
// must be the one found under the slot's name.
TEST_F(LobbyRepliesTest, TheGameConnectionBindsEachReplyHandlerUnderItsPacket) {
  // Slot names are written out because they do not always follow the packet's name: GetObject, for
  // example, is bound to RES_GetObjects.
  const std::vector<std::pair<Packet, const char*>> handlers = {
      {Packet::ServerState, "RES_ServerState"},
      {Packet::Login, "RES_Login"},
      {Packet::LoginPlatform, "RES_LoginPlatform"},
      {Packet::LinkPlatform, "RES_LinkPlatform"},
      {Packet::InitUserData, "RES_InitUserData"},
      {Packet::GetPlayerProfile, "RES_GetPlayerProfile"},
      {Packet::GetObject, "RES_GetObjects"},
      {Packet::GetUserMainData, "RES_GetUserMainData"},
      {Packet::UpdateUserTitleDisplayName, "RES_UpdateUserTitleDisplayName"},
      {Packet::CheckNickname, "RES_CheckNickname"},
      {Packet::ChangeNickNameComplete, "RES_ChangeNickNameComplete"},
      {Packet::Helloworld, "RES_Helloworld"},
      {Packet::GetLeaderboard, "RES_GetLeaderboard"},
      {Packet::GetContryLeaderboard, "RES_GetContryLeaderboard"},
      {Packet::GetLeaderboardAroundPlayer, "RES_GetLeaderboardAroundPlayer"},
      {Packet::DungeonEnter, "RES_DungeonEnter"},
      {Packet::RewardAttendance, "RES_RewardAttendance"},
      {Packet::PurchaseBuilding, "RES_PurchaseBuilding"},
      {Packet::RewardLevelUp, "RES_RewardLevelUp"},
      {Packet::AddCurrency, "RES_AddCurrency"},
      {Packet::PurchaseShopItem, "RES_PurchaseShopItem"},
      {Packet::UpgradeUnit, "RES_UpgradeUnit"},
      // The race results' handlers come with the racers, which this binary
      // links for the content's pools.
      {Packet::DungeonPersonalResult, "RES_DungeonPersonalResult"},
      {Packet::DungeonTeamResultWin, "RES_DungeonTeamResultWin"},
      {Packet::DungeonTeamResultLose, "RES_DungeonTeamResultLose"},
      {Packet::DungeonResultMultiAds, "RES_DungeonResultMultiAds"},
  };
  // The full list of error handlers. The size check further down fails if another one is bound, so
  // a new error handler has to be added here.
  const std::vector<std::pair<Packet, const char*>> errors = {
      {Packet::Error, "RES_Error"},
      {Packet::Login, "RES_LoginError"},
      {Packet::UpdateUserTitleDisplayName, "RES_UpdateUserTitleDisplayNameError"},
      {Packet::PurchaseBuilding, "RES_PurchaseBuildingError"},
      {Packet::DungeonPersonalResult, "RES_DungeonPersonalResultError"},
      {Packet::DungeonTeamResultWin, "RES_DungeonTeamResultWinError"},
      {Packet::DungeonTeamResultLose, "RES_DungeonTeamResultLoseError"},
  };
  In([&] {
    const NetworkStubGame& stub = NetworkManager::Instance()->Game->Stub;
    for (const auto& [packet, slot] : handlers) {
      auto it = stub.StubDictionary.find(packet);
      // ASSERT guards the dereference on the next line. Inside a lambda it leaves only the lambda,
      // which then skips the remaining checks.
      ASSERT_NE(it, stub.StubDictionary.end()) << slot;
      EXPECT_EQ(it->second, stub.FindSlot(slot)->handler()) << slot;
    }
    for (const auto& [packet, slot] : errors) {
      auto it = stub.StubErrorDictionary.find(packet);
      ASSERT_NE(it, stub.StubErrorDictionary.end()) << slot;
      EXPECT_EQ(it->second, stub.FindSlot(slot)->handler()) << slot;
    }
    EXPECT_EQ(stub.StubErrorDictionary.size(), errors.size());
    // Reserved numbers are never bound.
    for (Packet reserved : {Packet::LinkPlatformGoogle, Packet::LinkPlatformApple, Packet::LinkPlatformFacebook,
                            Packet::GetUserInventory})
      EXPECT_FALSE(stub.StubDictionary.contains(reserved)) << PacketName(reserved);
  });
}

}  // namespace
