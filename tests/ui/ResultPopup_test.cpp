// The race result popup on a race screen that routes "Popup.DungeonResult"
// through the screen registry, against the in-process backend: the result
// reply opens it; the design amounts by rank (a rank past the lists keeps
// the reply's), the podium with the stunned fourth spot, the team board of
// the own team with one MVP, the back key refused, one race counted, the
// interstitial past the pass count, and the ad path that settles the
// multiply before the one "OnDungeonLeave".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "SourceContentHarness.h"
#include "UIPath.h"
#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/services/AdsMediationManager.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/records/UserLog.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Json.h"
#include "platform/room/RoomClient.h"
#include "platform/sdk/AdsKit.h"
#include "platform/sdk/JsonLines.h"
#include "platform/ui/UITest.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/GameUI.h"
#include "ui/popups/result/UIDungeonResultPopup.h"

namespace {

using harness::HarnessWorld;
using platform::JsonValue;
using MatchType = Zindle::Table::MatchType;
using Zindle::Table::TableItemKeys;

// Runs the race result popup in a world whose backend answers two result calls from a script, then
// checks what the popup shows, sends and saves. ResultRace is the current UI state: it records the
// messages it hears and opens popups for those with the popup prefix. SetUp must finish login and
// the loading of a rewarded ad before a test begins. A test opens the popup by a backend reply or
// through Open, steps the harness, and reads the view, the heard messages, the recorded multiply
// requests and the analytics file.
class ResultRace : public Zindle::BaseUIState {
 public:
  // Kept in order of arrival with duplicates, so that Count can tell one leave from two.
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    heard.push_back(msg.Msg);
    // With start position 0, rfind can match at the front alone, which makes this a prefix test:
    // "Popup.DungeonResult" is routed, "ClosePopup" is not.
    if (msg.Msg.rfind("Popup.", 0) == 0)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Race, *this, msg.Msg, msg.InParams);
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
};

// Builds one line of the result list. Unit and finish flag are the same for all lines; tests vary
// the nick, rank, own flag and, for team races, the side.
UserData::ResultUnitData ResultLine(const std::string& nick, int rank, bool mine, const std::string& team = "None") {
  UserData::ResultUnitData line;
  line.unitKey = "UNIT_1";
  line.nickName = nick;
  line.rank = rank;
  line.isMine = mine;
  line.isGoalOrWin = true;
  line.team = team;
  return line;
}

std::string ResultText(const platform::Ref<platform::Text>& text) { return text ? text->text() : "<none>"; }
std::string ResultCounter(const platform::Ref<UIGoodsTextNum>& counter) {
  return counter ? std::to_string(counter->value()) : "<none>";
}

class ResultPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
    // The amounts differ from those of the multiply reply (260 and 34) and from Open's defaults
    // (11 and 3), so a number found later tells which source it came from.
    h->backend().Register("DungeonPersonalResult", [](platform::FunctionContext&, const JsonValue&) {
      return platform::FunctionOutcome::Return(JsonValue{{"ret", 0}, {"gold", 130}, {"trophy", 17}});
    });
    // Stores the request before answering, which lets a test check both how many multiplies were
    // sent and what they carried.
    h->backend().Register("DungeonResultMultiAds", [this](platform::FunctionContext&, const JsonValue& request) {
      multiplies.push_back(request);
      return platform::FunctionOutcome::Return(JsonValue{{"ret", 0}, {"gold", 260}, {"trophy", 34}});
    });
    // A scene that fails to load returns false before any manager is initialised, so the cause
    // shows up as this one failed assertion.
    ASSERT_TRUE(w().Do([this] {
      if (!platform::SceneManager::LoadScene("GlobalScene") || !platform::SceneManager::LoadScene("LobbyScene_2"))
        return false;
      UIManager::Instance()->OnChangeScene(SceneType::Lobby);
      PoolManager::Instance()->Initialize();
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      Zindle::AnalyticsServiceManager::Instance()->Initialize();
      Zindle::AdsMediationManager::Instance()->Initialize();
      LocalizeManager::Instance()->Initialize();
      // The event counts and the ad tests rely on these two flags; a null asset leaves them as
      // they are.
      if (GlobalDataAsset* flags = GlobalData::Data()) {
        flags->IsEventLog = true;
        flags->IsAds = true;
      }
      PurchaseManager::Instance();
      RegisterGameUI();
      // This just sends the login. The reply needs the harness to step, so it is awaited after
      // this Do has returned.
      NetworkManager::GameProxy()->REQ_Login("result");
      Zindle::UIStateManager::Instance()->SetNextStateImmediately<ResultRace>();
      // The cast gives null when the current state is not a ResultRace, and the return value below
      // then fails the setup.
      race = std::dynamic_pointer_cast<ResultRace>(Zindle::UIStateManager::Instance()->GetCurState()).get();
      return race != nullptr;
    }));
    auto in = h->StepUntil([&] { return w().backend().IsClientLoggedIn(); }, 10, "logged in");
    ASSERT_TRUE(in) << in.failure;
    // The ad test presses the ads button straight after opening the popup, so an ad has to be
    // loaded by then.
    auto ads = h->StepUntil(
        [&] { return w().Do([] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }); }, 10,
        "a rewarded ad");
    ASSERT_TRUE(ads) << ads.failure;
  }

  HarnessWorld& w() { return h->world(0); }
  // The race record at its end, then the popup the reply handlers open.
  std::shared_ptr<UIDungeonResultPopupState> Open(MatchType type, int rank, std::vector<UserData::ResultUnitData> lines,
                                                  bool isWin = false, int gold = 11, int trophy = 3) {
    // The message carries just the win flag and the two amounts; the match type, rank and lines
    // reach the popup through the dungeon record, so they must be written before the send. The
    // popup is looked up in the same Do, with no step between, and the result is null if it did
    // not open.
    return w().Do([&] {
      UserData::GameDungeon* dungeon = Data::Game::Dungeon();
      dungeon->matchType = type;
      dungeon->rank = rank;
      dungeon->resultUnits = std::move(lines);
      Zindle::UIStateManager::Send("Popup.DungeonResult", UIDungeonResultPopupParam::Create(isWin, gold, trophy));
      return race->GetCurrentPopupState<UIDungeonResultPopupState>();
    });
  }
  int ListItem(const char* key, int rank) {
    // Ranks start at 1 and the list at 0, so rank 5 reads entry 4. The rank must lie within the
    // list; callers check that first.
    return w().Do([&] { return static_cast<int>((*Zindle::Table::TableAccess::GetDefineValueList(key))[rank - 1]); });
  }
  bool Press(const platform::GameObject* object) {
    // Turns the object into its scene path, clicks that path, and compares the object that was hit
    // with the one asked for. A click that fails reports its message and yields false, as does a
    // hit on something else.
    return w().Do([&] {
      auto clicked = platform::UITest::Click(uitest::PathOf(object));
      EXPECT_TRUE(clicked) << clicked.message();
      return clicked && *clicked == object;
    });
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    // Reads the whole file anew on each call. A file that can't be read gives an empty list, which
    // counts as zero events.
    auto lines = platform::JsonLines::Read(w().dataDirectory() / "analytics.jsonl");
    if (lines)
      for (auto& line : *lines)
        if (line.value("kind", std::string()) == "event") names.push_back(line.value("name", std::string()));
    return names;
  }
  int EventCount(const char* key) {
    // Translates the key into the logged name through LogData inside the world, then adds one for
    // each equal name. The total covers the whole test so far, so a test with several passes has
    // to subtract an earlier count.
    const std::string name = w().Do([&] { return LogData::Create(key).LogName(); });
    int n = 0;
    for (const std::string& e : EventNames()) n += e == name;
    return n;
  }
  bool Covered() {
    // Tells whether the loading display is up, which the ad test expects from the press on the ads
    // button until the ad has come to its end.
    return w().Do([] { return UIManager::Instance()->Loading->IsDisplay(); });
  }

  std::unique_ptr<harness::GameHarness> h;
  // Not owned: the UI state manager holds the state, so the pointer is good for as long as
  // ResultRace remains there.
  ResultRace* race = nullptr;
  // Requests received by the multiply handler, oldest first; empty means that none has reached the
  // backend yet.
  std::vector<JsonValue> multiplies;
};

// Takes the long way round instead of Open: the request goes to the backend, its scripted reply is
// handled, and that handling sends the popup message which ResultRace routes.
TEST_F(ResultPopupTest, TheReplyOpensItLockedAndTheRaceIsCountedAndSaved) {
  w().Do([] {
    Data::Game::Dungeon()->matchType = MatchType::Personal;
    Data::Game::Dungeon()->rank = 2;
    NetworkManager::GameProxy()->REQ_DungeonPersonalResult(platform::CountryCode::KR, 2);
  });
  auto opened = h->StepUntil(
      [&] { return w().Do([&] { return race->GetCurrentPopupState<UIDungeonResultPopupState>() != nullptr; }); }, 10,
      "the result popup");
  ASSERT_TRUE(opened) << opened.failure;
  w().Do([&] {
    auto popup = race->GetCurrentPopupState<UIDungeonResultPopupState>();
    EXPECT_EQ(popup->View->transform()->parent(), UIManager::Instance()->UIPopupRoot());
    // Opening the popup is what adds the race to the play count, so it is already 1 here, before
    // any button is pressed.
    EXPECT_EQ(Data::User::Log()->playCount, 1);
    EXPECT_FALSE(popup->View->goTablClose->activeSelf());
    Zindle::UIStateManager::Send("ClosePopup");  // the back key
  });
  // Gives the close message three rounds to take effect; the popup has to be still there
  // afterwards.
  h->StepRounds(3);
  EXPECT_NE(w().Do([&] { return race->GetCurrentPopupState<UIDungeonResultPopupState>(); }), nullptr);
  // Slightly more than the two seconds for which the tap-to-close object stays hidden; it was
  // checked as inactive right after opening.
  h->StepSeconds(2.1);
  EXPECT_TRUE(w().Do([&] {
    return race->GetCurrentPopupState<UIDungeonResultPopupState>()->View->goTablClose->activeSelf();
  })) << "tap-to-close after two seconds";
  EXPECT_EQ(EventCount("Log_PLAYEND_End"), 1);
  EXPECT_EQ(EventCount("Log_MONEY_Gold_Earn"), 1);
}

TEST_F(ResultPopupTest, APersonalRaceShowsTheRanksAmountsTitlesAndPodium) {
  struct Case {
    int rank;
    bool fourthSpot;
    bool listed;  // the rank has entries in the reward lists
  };
  // Rank 1 stands on the podium itself. Ranks 5 and 9 put the own racer in the fourth spot, and 9
  // is also past the reward lists. Rank 0 has no own line at all, so neither the spot nor a listed
  // amount applies.
  for (const Case& c : {Case{1, false, true}, Case{5, true, true}, Case{9, true, false}, Case{0, false, false}}) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    // Deliberately out of rank order: the podium must come out as Ann, Bob, Cat, which holds only
    // if the popup places the lines by rank.
    std::vector<UserData::ResultUnitData> lines = {ResultLine("Cat", 3, false), ResultLine("Ann", 1, false),
                                                   ResultLine("Bob", 2, false), ResultLine("Dan", 4, false)};
    // Of the cases above, rank 1 alone takes this branch and marks index 1, which is Ann.
    if (c.rank >= 1 && c.rank <= 4) lines[static_cast<size_t>(c.rank == 1 ? 1 : 3)].isMine = true;
    // Ranks 5 and 9 belong to none of the four lines, so a fifth one is added for the own racer.
    if (c.rank > 4) lines.push_back(ResultLine("Me", c.rank, true));
    auto popup = Open(MatchType::Personal, c.rank, lines);
    ASSERT_NE(popup, nullptr);
    w().Do([&] {
      UIDungeonResultPopupView& view = *popup->View;
      UIDungeonResultPersonalFrame& frame = *view.framePersonal;
      EXPECT_TRUE(frame.gameObject()->activeSelf());
      EXPECT_FALSE(view.frameTeam->gameObject()->activeSelf());
      // Rank 5 shows entry 4 of the gold list; ranks 9 and 0 have no entry and show the 11 that
      // Open passed in.
      EXPECT_EQ(ResultCounter(view.textGold),
                std::to_string(c.listed ? ListItem(TableItemKeys::DVL_GAME_PERSONAL_GOLD_LIST, c.rank) : 11));
      EXPECT_EQ(ResultCounter(view.textTrophy),
                std::to_string(c.listed ? ListItem(TableItemKeys::DVL_GAME_PERSONAL_TROPHY_LIST, c.rank) : 3));
      // First place has a text of its own; the others put the number into a shared pattern, and
      // rank 0 goes through that pattern too.
      const std::string rankText = c.rank == 1 ? LocalizeManager::Localize("LOC_Common_18")
                                               : *platform::Format(LocalizeManager::Localize("LOC_Common_21"), c.rank);
      for (const auto* label : {&frame.textRank, &frame.textTitleTrophy, &frame.textTitleGold})
        EXPECT_EQ(ResultText(*label), rankText);
      // The rank is appended to a key that already ends in 1: rank 1 looks up LOC_ResultTitle_11
      // and rank 5 LOC_ResultTitle_15. Ranks 0 and 9 fall outside 1 to 8 and leave the title
      // empty.
      EXPECT_EQ(
          ResultText(frame.textResultTitle),
          c.rank >= 1 && c.rank <= 8 ? LocalizeManager::Localize("LOC_ResultTitle_1" + std::to_string(c.rank)) : "");
      EXPECT_EQ(ResultText(frame.elements[0]->textNick), "Ann");
      EXPECT_EQ(ResultText(frame.elements[1]->textNick), "Bob");
      EXPECT_EQ(ResultText(frame.elements[2]->textNick), "Cat");
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame.elements[static_cast<size_t>(i)]->gameObject()->activeSelf());
      // The spot depends on the own rank and not on the number of lines: at rank 1 Dan is fourth
      // in the list, yet the spot stays hidden.
      EXPECT_EQ(frame.elements[3]->gameObject()->activeSelf(), c.fourthSpot);
      if (c.fourthSpot) {
        // At ranks 5 and 9 the own racer takes the spot ahead of Dan, although Dan's rank 4 is
        // better.
        EXPECT_EQ(ResultText(frame.elements[3]->textNick), c.rank == 5 || c.rank == 9 ? "Me" : "Dan");
        ASSERT_NE(frame.elements[3]->skin.get(), nullptr);
        // An update of zero seconds lets the animator enter the requested state without moving
        // time on, so the state can be read at once.
        frame.elements[3]->skin->animator->Update(0);
        EXPECT_TRUE(frame.elements[3]->skin->animator->GetCurrentAnimatorStateInfo(0).IsName("Stun"));
      }
      ASSERT_NE(frame.elements[0]->skin.get(), nullptr);
      frame.elements[0]->skin->animator->Update(0);
      EXPECT_TRUE(frame.elements[0]->skin->animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
      EXPECT_EQ(view.goWin->activeSelf(), false);
      // Each case opens its own popup, so this one is cleared and the two rounds below let the
      // clearing finish first.
      Zindle::UIStateManager::Send("ClearPopup", true);
    });
    h->StepRounds(2);
  }
}

TEST_F(ResultPopupTest, ATeamRaceShowsOnlyTheOwnTeamWithOneMVP) {
  // The own side comes from this room property, a byte, and has to be set before the popup opens.
  // Here 2 goes with the "Blue" lines; further down 1 goes with "Red".
  w().Do([] {
    platform::room::RoomClient::Current().LocalPlayer()->CustomProperties()["team"] = platform::room::Value(uint8_t{2});
  });
  // The sides alternate by rank, so filtering must drop ranks 1 and 3 and move Me (2) and Mate (4)
  // up into elements 0 and 1, leaving element 2 hidden.
  auto popup = Open(MatchType::Team, 2,
                    {ResultLine("Red1", 1, false, "Red"), ResultLine("Me", 2, true, "Blue"),
                     ResultLine("Red2", 3, false, "Red"), ResultLine("Mate", 4, false, "Blue")},
                    true);
  ASSERT_NE(popup, nullptr);
  w().Do([&] {
    UIDungeonResultPopupView& view = *popup->View;
    UIDungeonResultTeamFrame& frame = *view.frameTeam;
    EXPECT_TRUE(frame.gameObject()->activeSelf());
    EXPECT_TRUE(view.goWin->activeSelf());
    // The winning side's amount comes from the design table and replaces the 11 that Open sent.
    EXPECT_EQ(ResultCounter(view.textGold), std::to_string(static_cast<int>(Zindle::Table::TableAccess::GetDefineValue(
                                                TableItemKeys::DV_GAME_TEAM_WIN_GOLD))));
    EXPECT_EQ(ResultText(frame.elements[0]->textNick), "Me");
    EXPECT_EQ(ResultText(frame.elements[1]->textNick), "Mate");
    EXPECT_FALSE(frame.elements[2]->gameObject()->activeSelf());
    EXPECT_FALSE(frame.elements[0]->goMVP->activeSelf()) << "no rank 1 on the own team";
    EXPECT_EQ(ResultText(frame.textTitleGold), LocalizeManager::Localize("LOC_Common_10"));
    EXPECT_EQ(ResultCounter(frame.textAllyScore), std::to_string(Data::Game::Dungeon()->GetAllyTeamScore()));
    std::vector<std::string> wins;
    // A win may show any one of five titles, LOC_ResultTitle_6 to LOC_ResultTitle_10, so the check
    // is for membership and not for one fixed text.
    for (int k = 6; k <= 10; ++k) wins.push_back(LocalizeManager::Localize("LOC_ResultTitle_" + std::to_string(k)));
    EXPECT_NE(std::find(wins.begin(), wins.end(), ResultText(frame.textResultTitle)), wins.end());
    Zindle::UIStateManager::Send("ClearPopup", true);
  });
  h->StepRounds(2);
  w().Do([] {
    platform::room::RoomClient::Current().LocalPlayer()->CustomProperties()["team"] = platform::room::Value(uint8_t{1});
  });
  // Now the own racer holds rank 1 on the own side, which is what turns the MVP mark on; the one
  // Blue line is filtered out, so element 1 stays hidden.
  popup = Open(MatchType::Team, 1, {ResultLine("Me", 1, true, "Red"), ResultLine("Blue1", 2, false, "Blue")}, true);
  ASSERT_NE(popup, nullptr);
  w().Do([&] {
    UIDungeonResultTeamFrame& frame = *popup->View->frameTeam;
    EXPECT_TRUE(frame.elements[0]->goMVP->activeSelf());
    EXPECT_FALSE(frame.elements[1]->gameObject()->activeSelf());
  });
}

TEST_F(ResultPopupTest, ConfirmLeavesOnceAndShowsAnInterstitialOnlyPastThePassCount) {
  const int pass = w().Do([] {
    return static_cast<int>(Zindle::Table::TableAccess::GetDefineValue(TableItemKeys::DV_ADS_INTERSTITIAL_PASS_COUNT));
  });
  for (int before : {pass - 1, pass}) {  // the popup counts this race: playCount becomes pass, then pass + 1
    SCOPED_TRACE(before);
    w().Do([&] {
      Data::User::Log()->playCount = before;
      // Added so that its removal can be seen: leaving the race has to take this sub state away.
      // The heard list is emptied below so that the second pass counts its leave from zero.
      Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkPvPCallbackState>();
      race->heard.clear();
    });
    // The analytics file keeps the events of the first pass, so the check below uses the
    // difference from this count.
    const int tries = EventCount("Log_ADVERTISEMENT_Try");
    auto popup = Open(MatchType::Personal, 2, {ResultLine("Me", 2, true)});
    ASSERT_NE(popup, nullptr);
    auto* confirm = w().Do([&] { return popup->View->transform()->Find("Body/ConfirmButton")->gameObject(); });
    // Pressed twice with no step between, so the second press arrives before the harness has run
    // on; still one leave may be heard.
    ASSERT_TRUE(Press(confirm));
    ASSERT_TRUE(Press(confirm));
    h->StepRounds(2);
    EXPECT_EQ(w().Do([&] { return race->Count("OnDungeonLeave"); }), 1);
    EXPECT_EQ(
        w().Do([] { return Zindle::GlobalStateManager::Instance()->GetSubState<GlobalNetworkPvPCallbackState>(); }),
        nullptr);
    // The bound is strict: a play count equal to the pass count gives no try, and one more gives
    // exactly one.
    EXPECT_EQ(EventCount("Log_ADVERTISEMENT_Try") - tries, before == pass ? 1 : 0);
    w().Do([] { Zindle::UIStateManager::Send("ClearPopup", true); });
    h->StepRounds(2);
  }
}

TEST_F(ResultPopupTest, AFailedAdKeepsThePopupAndAWatchedOneSettlesTheMultiplyBeforeTheOneLeave) {
  // The ad is shown but closed before its reward is earned. The setting is read when an ad is
  // shown, so it is set before the press.
  w().Do([] { platform::AdsKit::Current().settings.rewardedShow = platform::AdShowOutcome::ClosedEarly; });
  auto popup = Open(MatchType::Personal, 2, {ResultLine("Me", 2, true)}, true);
  ASSERT_NE(popup, nullptr);
  auto* ads = w().Do([&] { return popup->View->goAdsButton.get(); });
  auto* confirm = w().Do([&] { return popup->View->transform()->Find("Body/ConfirmButton")->gameObject(); });
  ASSERT_TRUE(Press(ads));
  EXPECT_TRUE(Covered());
  h->StepRounds(10);
  EXPECT_FALSE(Covered());
  // The button stays, so the player can try another ad; no leave was sent and the popup is still
  // open.
  EXPECT_TRUE(w().Do([&] { return ads->activeSelf(); }));
  EXPECT_EQ(w().Do([&] { return race->Count("OnDungeonLeave"); }), 0);
  EXPECT_NE(w().Do([&] { return race->GetCurrentPopupState<UIDungeonResultPopupState>(); }), nullptr);

  w().Do([] { platform::AdsKit::Current().settings.rewardedShow = platform::AdShowOutcome::Watched; });
  // The first ad has been used up by showing it, so the second press has to wait until another is
  // loaded.
  auto loaded =
      h->StepUntil([&] { return w().Do([] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }); },
                   10, "the next rewarded ad");
  ASSERT_TRUE(loaded) << loaded.failure;
  ASSERT_TRUE(Press(ads));
  // Turns false for good if a leave is heard while the multiply has not yet reached the backend.
  bool coveredUntilTheReply = true;
  auto rewarded = h->StepUntil(
      [&] {
        return w().Do([&] {
          // The window under test: the ads button is already hidden, yet no multiply request has
          // arrived. On each poll within it the confirm handler is called directly, and that must
          // not make the popup leave early.
          if (!ads->activeSelf() && multiplies.empty()) {
            popup->View->OnConfirmClick();  // pressed meanwhile
            coveredUntilTheReply = coveredUntilTheReply && (race->Count("OnDungeonLeave") == 0);
          }
          return race->Count("OnDungeonLeave") > 0;
        });
      },
      10, "the leave");
  ASSERT_TRUE(rewarded) << rewarded.failure;
  // The confirms made in the meantime must not have sent a second request.
  ASSERT_EQ(multiplies.size(), 1u);
  EXPECT_TRUE(coveredUntilTheReply) << "no leave before the multiply's reply";
  // The defaults 0, false and "" differ from the expected values, so a field left out of the
  // request fails these checks.
  EXPECT_EQ(multiplies[0].value("rank", 0), 2);
  EXPECT_EQ(multiplies[0].value("isWin", false), true);
  EXPECT_FALSE(multiplies[0].value("receipt", std::string()).empty()) << "the ad's reward token";
  Press(confirm);  // after leaving: nothing more
  h->StepRounds(3);
  EXPECT_EQ(w().Do([&] { return race->Count("OnDungeonLeave"); }), 1);
  EXPECT_FALSE(Covered());
  // The gold of the scripted multiply reply becomes the player's balance as it stands: 260.
  EXPECT_EQ(w().Do([] { return Data::User::Main()->gold; }), 260);
}

}  // namespace
