// The match popup and the match-loading popups in lobby worlds on one room
// server, opened through the lobby's popup routes and pressed by path: the
// player properties published, the PvP or AI choice at its boundary, the
// players in their slots, the count-down texts, the back key refused, the
// friend room opened to quick matching, and the cancel that leaves the room.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "LobbyPopupWorlds.h"
#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"
#include "framework/states/GlobalStateManager.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/room/Teams.h"
#include "platform/core/CompositeFormat.h"
#include "platform/room/Room.h"
#include "tables/TableAccess.h"
#include "tables/TableDefineValue.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/match/UIMatchLoadingPopup.h"
#include "ui/popups/match/UIMatchPopup.h"

namespace {

using MatchType = Zindle::Table::MatchType;
using PlayType = Zindle::Table::PlayType;
using uitest::LobbyPopupWorlds;

// Finds the popup in the UI state that is current in the running world, so it belongs inside a
// W(i).Do block, where the singleton is that world's. The result is null when no such popup is
// open, which the closing checks rely on. The cast itself is not checked: the current state has to
// be a BaseUIState.
std::shared_ptr<UIMatchPopupState> OpenMatchPopup() {
  return std::dynamic_pointer_cast<Zindle::BaseUIState>(Zindle::UIStateManager::Instance()->GetCurState())
      ->GetCurrentPopupState<UIMatchPopupState>();
}
// The same lookup for the loading popups. The default type is the ordinary popup; the AI popup is
// a type of its own and has to be named by the caller.
template <class T = UIMatchLoadingPopupState>
std::shared_ptr<T> OpenLoadingPopup() {
  return std::dynamic_pointer_cast<Zindle::BaseUIState>(Zindle::UIStateManager::Instance()->GetCurState())
      ->GetCurrentPopupState<T>();
}
std::string MatchText(const platform::Ref<platform::Text>& text) { return text ? text->text() : "<none>"; }
std::string MatchProp(const char* key) {
  const auto& props = platform::room::RoomClient::Current().LocalPlayer()->CustomProperties();
  auto it = props.find(key);
  return it == props.end() ? "<none>" : it->second.ToString();
}
// Overwrites a row that must already exist, then reads it back through the accessor the game code
// uses. The ASSERTs leave only this helper, not the calling test.
void MatchSetDefine(const std::string& key, float value) {
  auto* table = Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValue>();
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->GetData(key), nullptr) << key;
  // The row is filled from columns, the key first and the value as text, so 5 goes in as
  // "5.000000" and is parsed again. Whole numbers of this size survive the trip exactly, which the
  // equality check below needs.
  table->GetData(key)->SetData({std::any(key), std::any(std::to_string(value))});
  ASSERT_EQ(Zindle::Table::TableAccess::GetDefineValue(key), value);
}

// What one slot shows: "" when hidden, else the shown frame, nick and level.
template <class TView>
std::string MatchSlot(TView& view, bool left, size_t index) {
  // Left and right are the two columns of the popup; at() throws on an index beyond the column
  // instead of reading past it.
  const auto& side = left ? view.elementsLeft : view.elementsRight;
  UIMatchLoadingPlayerElement* e = side.at(index).get();
  if (!e->gameObject()->activeSelf()) return "";
  const std::pair<const char*, UIMatchLoadingPlayerElementFrame*> frames[] = {{"SoloMe", e->frameSoloMe.get()},
                                                                              {"SoloEnemy", e->frameSoloEnemy.get()},
                                                                              {"TeamMe", e->frameTeamMe.get()},
                                                                              {"TeamEnemy", e->frameTeamEnemy.get()}};
  // Every active frame is appended, not just the first. Two frames lit at once would give "SoloMe
  // Ann 7SoloEnemy Ann 7" and fail the exact comparisons in the tests.
  std::string shown;
  for (auto& [name, frame] : frames)
    if (frame->gameObject()->activeSelf())
      shown += std::string(name) + " " + MatchText(frame->textNick) + " " + MatchText(frame->textLevel);
  return shown;
}

// Adds the way into the match popup to the lobby worlds. A test opens its worlds first, then works
// in each through W(i).Do and lets time pass with h.
class MatchPopups : public LobbyPopupWorlds {
 public:
  // The match popup over the lobby after the lobby's match button.
  std::shared_ptr<UIMatchPopupState> OpenMatch(size_t i, MatchType type, int level) {
    // The match type, level and country are set before the send, because the popup takes its texts
    // and the published properties from them as it opens. The popup is looked up right after the
    // send, with no step between.
    return W(i).Do([&] {
      Data::Game::Dungeon()->Initialize(type);
      Data::User::Main()->level = level;
      Data::Network::Main()->countryCode = platform::CountryCode::US;
      Zindle::UIStateManager::Send("Popup.Match");
      return OpenMatchPopup();
    });
  }
};

// Both match types run in the same world, so the second round also shows that the popup opens
// again after being closed.
TEST_F(MatchPopups, TheMatchPopupNamesTheMatchAndPublishesLevelAndCountry) {
  Open({"Ann"});
  ASSERT_FALSE(HasFatalFailure());
  for (MatchType type : {MatchType::Personal, MatchType::Team}) {
    auto popup = OpenMatch(0, type, 7);
    ASSERT_NE(popup, nullptr);
    W(0).Do([&] {
      UIMatchPopupView* view = popup->View.get();
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(MatchText(view->textTitle),
                LocalizeManager::Localize(type == MatchType::Team ? "LOC_Common_5" : "LOC_Common_4"));
      EXPECT_EQ(MatchText(view->textDesc),
                LocalizeManager::Localize(type == MatchType::Team ? "LOC_Match_11" : "LOC_Match_10"));
      // These values come from the player properties, so they prove that opening the popup
      // published the level 7 and the country set in OpenMatch.
      EXPECT_EQ(MatchProp("lv"), "7");
      EXPECT_EQ(MatchProp("contry"), "US");
      EXPECT_TRUE(view->transform()->Find("Body/Tuto_QuickMatchButton") != nullptr);
      Zindle::UIStateManager::Send("ClosePopup");  // the back key closes it: it is not locked
    });
    // The popup is looked for only after two rounds, which leaves the closing time to finish
    // before the next type opens its own.
    h->StepRounds(2);
    EXPECT_EQ(W(0).Do([] { return OpenMatchPopup(); }), nullptr);
  }
}

// AI play needs both the switch on and fewer players online than the define value. With one player
// online, an offset of 0 makes the value 1, and 1 < 1 fails, so it is PvP; an offset of 1 makes it
// 2, and 1 < 2 gives the AI match.
TEST_F(MatchPopups, QuickMatchIsPvPUnlessAIPlayIsOnAndFewerThanTheDefineValueAreOnline) {
  Open({"Ann"});
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    bool isAI;
    int aboveOnline;  // the define value minus the players online
    const char* sent;
    PlayType playType;
  };
  for (const Case& c :
       {Case{false, 5, "OnQuickMatch", PlayType::PvP}, Case{true, 0, "OnQuickMatch", PlayType::PvP},
        Case{true, 1, "OnQuickAIMatch", PlayType::PvE}, Case{true, -1, "OnQuickMatch", PlayType::PvP}}) {
    SCOPED_TRACE(std::string(c.sent) + " at " + std::to_string(c.aboveOnline));
    auto popup = OpenMatch(0, MatchType::Personal, 3);
    ASSERT_NE(popup, nullptr);
    W(0).Do([&] {
      GlobalData::Data()->IsAI = c.isAI;
      // The count is read from the running client, so each case sits at its distance from the
      // boundary whatever the number online is.
      const int online = W(0).room().CountOfPlayersOnMaster();
      MatchSetDefine(Zindle::Table::TableItemKeys::DV_AI_PLAY_LOBBY_USER_COUNT,
                     static_cast<float>(online + c.aboveOnline));
      // Forgets the messages of opening the popup and of earlier cases, so the counts below belong
      // to this one press.
      L(0).heard.clear();
    });
    ASSERT_TRUE(
        Press(0, W(0).Do([&] { return popup->View->transform()->Find("Body/Tuto_QuickMatchButton")->gameObject(); })));
    W(0).Do([&] {
      EXPECT_EQ(L(0).Count(c.sent), 1);
      // The sum catches a press that sends both messages, which the count of the expected one
      // alone would let through.
      EXPECT_EQ(L(0).Count("OnQuickMatch") + L(0).Count("OnQuickAIMatch"), 1);
      EXPECT_EQ(Data::Game::Dungeon()->playType, c.playType);
      // Clears the popups before the next case, which opens a match popup of its own.
      Zindle::UIStateManager::Send("ClearPopup", true);
    });
    h->StepRounds(2);
  }
}

// Ann goes through the match popup and Ben does not, so one player has a published level and the
// other falls back to 1. The order matters: Ann's popup and the friend callback state must be in
// place before she joins, since the loading popup is expected to change both.
TEST_F(MatchPopups, LoadingListsThePlayersInTurnShowsTheCountDownAndRefusesTheBackKey) {
  Open({"Ann", "Ben"});
  ASSERT_FALSE(HasFatalFailure());
  auto match = OpenMatch(0, MatchType::Personal, 7);
  ASSERT_NE(match, nullptr);
  // As the friend popups leave it; the loading popup ends it.
  W(0).Do([] { Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkFriendCallbackState>(); });
  Join(0, 4, true);
  ASSERT_FALSE(HasFatalFailure());
  W(1).Do([] { Data::Game::Dungeon()->Initialize(MatchType::Personal); });  // no match popup: no "lv"
  Join(1);
  ASSERT_FALSE(HasFatalFailure());
  Settle(2);
  ASSERT_FALSE(HasFatalFailure());
  // A few extra rounds after both have settled let the popup and the player lists catch up before
  // they are read.
  h->StepRounds(3);

  W(0).Do([&] {
    auto loading = OpenLoadingPopup();
    ASSERT_NE(loading, nullptr);
    UIMatchLoadingPopupView& view = *loading->View;
    // The friend-kind room is opened to quick matching.
    platform::room::Room* room = W(0).room().CurrentRoom();
    // The same 8 is the total in the "2 / 8" label checked below.
    EXPECT_EQ(room->MaxPlayers(), 8);
    EXPECT_EQ(room->CustomProperties().at(RoomFilter::C1).ToString(), "Match");
    // The two callback states change places: the quick one is added and the friend one removed, so
    // only one of them answers the room's events.
    EXPECT_NE(Zindle::GlobalStateManager::Instance()->GetSubState<GlobalNetworkQuickCallbackState>(), nullptr);
    EXPECT_EQ(Zindle::GlobalStateManager::Instance()->GetSubState<GlobalNetworkFriendCallbackState>(), nullptr);
    // The match popup stays below, its canvas off.
    ASSERT_NE(OpenMatchPopup(), nullptr);
    EXPECT_FALSE(OpenMatchPopup()->View->canvas->enabled());

    // Each client draws itself with the "Me" frame. Ann's 7 was published by the match popup; Ben
    // has no "lv", so his level shows as 1.
    EXPECT_EQ(MatchSlot(view, true, 0), "SoloMe Ann 7");
    EXPECT_EQ(MatchSlot(view, false, 0), "SoloEnemy Ben 1");
    EXPECT_EQ(MatchSlot(view, true, 1), "");
    EXPECT_EQ(MatchText(view.textPlayerCount), LocalizeManager::Localize("LOC_MatchLoad_JoinPeople") + " : 2 / 8");
    EXPECT_NE(view.skin.get(), nullptr);
    // The character model hangs below the popup's own anchor.
    EXPECT_EQ(view.skin->transform()->parent(), view.offsetUnit.get());
    EXPECT_NE(MatchText(view.textTip), "");

    // Each tick and what the count-down then reads; a text parameter is ignored.
    const std::string starting = *platform::Format(LocalizeManager::Localize("LOC_MatchLoad_1"), 3);
    const std::string go = LocalizeManager::Localize("LOC_MatchLoad_2");
    // A number above 0 is put into the first text, while 0 switches to the second one.
    Zindle::UIStateManager::Send("OnMatchCountDown", 3);
    EXPECT_EQ(MatchText(view.textCountDown), starting);
    Zindle::UIStateManager::Send("OnMatchCountDown", 0);
    EXPECT_EQ(MatchText(view.textCountDown), go);
    // The parameter has the wrong type, so neither the label nor the model moves; both stay at the
    // 0 sent before.
    Zindle::UIStateManager::Send("OnMatchCountDown", std::string("5"));
    EXPECT_EQ(MatchText(view.textCountDown), go);
    EXPECT_EQ(loading->Model->countDown, 0);
    Zindle::UIStateManager::Send("OnMatchCountDownOut");
    EXPECT_EQ(MatchText(view.textCountDown), "");
    // Out of time is -1 and not 0, because 0 is itself a tick with a text to show.
    EXPECT_EQ(loading->Model->countDown, -1);
    // Five players in the map's order: left 0, 1, 2 and right 0, 1.
    for (int bot = 101; bot <= 103; ++bot)
      Data::Game::Dungeon()->SetPlayer(UserData::PPlayer("Bot" + std::to_string(bot), bot, false, true));
    // The bots were put straight into the player data, so the view is told to redraw by hand.
    view.OnRefresh();
    // Players fill the columns in turn: player n goes left when n is even, right when odd, in row
    // n / 2. Bot101 is n = 2, so left row 1; Bot102 is n = 3, right row 1; Bot103 is n = 4, left
    // row 2.
    EXPECT_EQ(MatchSlot(view, true, 1), "SoloEnemy Bot101 1");
    EXPECT_EQ(MatchSlot(view, false, 1), "SoloEnemy Bot102 1");
    EXPECT_EQ(MatchSlot(view, true, 2), "SoloEnemy Bot103 1");
    EXPECT_EQ(MatchSlot(view, false, 2), "");

    // Both messages are sent before any round passes; their joint effect is read after the rounds
    // below.
    Zindle::UIStateManager::Send("ClosePopup");          // the back key
    Zindle::UIStateManager::Send("Popup.MatchLoading");  // a second opening
  });
  h->StepRounds(2);
  W(0).Do([&] {
    auto loading = OpenLoadingPopup();
    ASSERT_NE(loading, nullptr);
    // PreState is the popup directly underneath. A second loading popup would stand there instead
    // of the match popup.
    EXPECT_EQ(loading->PreState, OpenMatchPopup().get()) << "one loading popup, right above the match popup";
    EXPECT_TRUE(W(0).room().InRoom());
  });
}

// Both worlds are checked with the same code, so each player must see the own name on the left and
// the other one on the right, whichever team was given.
TEST_F(MatchPopups, InATeamRoomTheOwnTeamStandsLeftAndPlayersWithoutATeamAreLeftOut) {
  Open({"Ann", "Ben"});
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i : {0u, 1u}) {
    W(i).Do([] { Data::Game::Dungeon()->Initialize(MatchType::Team); });
    Join(i);
    ASSERT_FALSE(HasFatalFailure());
  }
  Settle(2);
  ASSERT_FALSE(HasFatalFailure());
  // Teams arrive some rounds after joining. The wait asks for them in the room's player list and
  // in the game's own player data, in both worlds, because a player still without a team would be
  // missing from the slots.
  auto teamed = h->StepUntil(All([](harness::HarnessWorld& w) {
                               for (auto& p : w.room().PlayerList())
                                 if (TeamExtensions::GetTeam(p.get()) == Teams::Team::None) return false;
                               for (auto& [a, p] : Data::Game::Dungeon()->Players)
                                 if (p.GetTeam() == Teams::Team::None) return false;
                               return true;
                             }),
                             10, "teams given");
  ASSERT_TRUE(teamed) << teamed.failure;
  const char* names[] = {"Ann", "Ben"};
  for (size_t i : {0u, 1u}) {
    W(i).Do([&] {
      // Added only after the wait: a player with team None in the data would keep that wait from
      // ever ending.
      Data::Game::Dungeon()->SetPlayer(UserData::PPlayer("Bot", 101, false, true));  // team None
      auto loading = OpenLoadingPopup();
      ASSERT_NE(loading, nullptr);
      loading->View->OnRefresh();
      EXPECT_EQ(MatchSlot(*loading->View, true, 0), std::string("TeamMe ") + names[i] + " 1");
      EXPECT_EQ(MatchSlot(*loading->View, false, 0), std::string("TeamEnemy ") + names[1 - i] + " 1");
      // The second row is empty on both sides, so the bot without a team was placed in neither
      // column.
      EXPECT_EQ(MatchSlot(*loading->View, true, 1), "");
      EXPECT_EQ(MatchSlot(*loading->View, false, 1), "");
    });
  }
}

// Follows one cancel of the ordinary popup and one of the AI popup in the same world, so the event
// counts at the end cover both.
TEST_F(MatchPopups, CancelLeavesTheRoomClosesTheMatchPopupAndOnlyTheOrdinaryOneLogsSkip) {
  Open({"Ann"});
  ASSERT_FALSE(HasFatalFailure());
  auto match = OpenMatch(0, MatchType::Personal, 4);
  ASSERT_NE(match, nullptr);
  Join(0);
  ASSERT_FALSE(HasFatalFailure());
  h->StepRounds(2);
  // The parameter's name is looked up in the world, not written out here, and serves for both
  // events.
  const std::string category = ParamName(0, "LP_S_MATCHING_CAT");
  auto loadingLog = Events(0, "Log_MATCHING_Loading");
  ASSERT_EQ(loadingLog.size(), 1u);
  EXPECT_EQ(loadingLog[0]["parameters"].value(category, std::string()), "LOADING");

  auto* cancel = W(0).Do([] { return OpenLoadingPopup()->View->transform()->Find("Body/CancelButton")->gameObject(); });
  ASSERT_TRUE(Press(0, cancel));
  // Leaving goes through the room server, so it is polled for and not expected right after the
  // press.
  auto left = h->StepUntil([&] { return W(0).Do([&] { return !W(0).room().InRoom(); }); }, 10, "left the room");
  ASSERT_TRUE(left) << left.failure;
  // The popups are checked two rounds after the room was left, which gives them time to close.
  h->StepRounds(2);
  W(0).Do([] {
    EXPECT_EQ(OpenLoadingPopup(), nullptr);
    EXPECT_EQ(OpenMatchPopup(), nullptr);
    EXPECT_EQ(Zindle::GlobalStateManager::Instance()->GetSubState<GlobalNetworkQuickCallbackState>(), nullptr);
  });
  // The same event name also covers a cancelled search; the category "SKIP" tells it apart.
  auto skip = Events(0, "Log_MATCHING_Loading_Success");
  ASSERT_EQ(skip.size(), 1u);
  EXPECT_EQ(skip[0]["parameters"].value(category, std::string()), "SKIP");
  EXPECT_EQ(skip[0]["parameters"].value(ParamName(0, "LP_S_MOD_TYPE"), std::string()), "Personal");

  // The AI popup in a room of one: cancel leaves, and logs nothing.
  W(0).Do([&] {
    Data::Game::Dungeon()->Initialize(MatchType::Personal);
    // A closed, hidden room with one place keeps every other player out.
    platform::room::RoomOptions options;
    options.maxPlayers = 1;
    options.isOpen = false;
    options.isVisible = false;
    ASSERT_TRUE(W(0).room().CreateRoom("", options));
    // The popup is asked for before the room is entered, so the test waits for the room before it
    // looks for the button.
    Zindle::UIStateManager::Send("Popup.MatchLoadingAI");
  });
  auto joined = h->StepUntil([&] { return W(0).Do([&] { return W(0).room().InRoom(); }); }, 10, "in the AI room");
  ASSERT_TRUE(joined) << joined.failure;
  auto* aiCancel = W(0).Do([] {
    auto ai = OpenLoadingPopup<UIMatchLoadingAIPopupState>();
    // A missing popup gives null here, so the ASSERT below reports it instead of the test
    // crashing.
    return ai ? ai->View->transform()->Find("Body/CancelButton")->gameObject() : nullptr;
  });
  ASSERT_NE(aiCancel, nullptr);
  ASSERT_TRUE(Press(0, aiCancel));
  left = h->StepUntil([&] { return W(0).Do([&] { return !W(0).room().InRoom(); }); }, 10, "left the AI room");
  ASSERT_TRUE(left) << left.failure;
  EXPECT_EQ(W(0).Do([] { return OpenLoadingPopup<UIMatchLoadingAIPopupState>(); }), nullptr);
  // Still the one event of each kind from the ordinary popup: the AI popup logged neither its
  // opening nor its cancel.
  EXPECT_EQ(Events(0, "Log_MATCHING_Loading_Success").size(), 1u);
  EXPECT_EQ(Events(0, "Log_MATCHING_Loading").size(), 1u);
}

}  // namespace
