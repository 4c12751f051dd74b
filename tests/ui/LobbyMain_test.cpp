// The lobby main screen on a test screen of worlds on one room server: after a
// race the counters show the old values and the gains fly a second later;
// without a race they refresh at once; a gained level opens the level-up
// popup whose close action runs; one lobby tutorial per entry, TeamMatch first
// once the level allows; a quick match without internet joins nothing; the
// filter and options reach the server; a refused request is repeated a second
// later and stops with the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "flow/startup/GameStartManager.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/sequences/SequenceObject.h"
#include "framework/states/BaseSubState.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/records/GameCach.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "tables/TableAccess.h"
#include "ui/lobby/UILobbyState.h"
#include "ui/popups/UILevelUpPopup.h"

namespace {

using harness::HarnessWorld;
using Zindle::Table::RewardType;
using Zindle::Table::TutorialType;
using MatchType = UserData::GameDungeon::MatchType;

// Runs the real lobby state under this empty screen, in one or more worlds, and watches it from
// outside through the messages it sends, the texts of its counters and the room each world is in.
// A test calls Open first, then sets the records and the match type, and then calls Enter, because
// the lobby compares those values as it starts. ConnectAll comes before Enter where rooms matter.
// Time moves on when the harness steps, so a check right after Enter or Send sees what happened at
// once, and a check after a step sees what was delayed.
struct LobbyMainScreen : Zindle::BaseUIState {};

// What the UI tree hears, with a reward or tutorial type when there is one.
struct LobbyMainEar : Zindle::BaseUISubState<> {
  // One line per message in the order heard, with the type's number after a space if there is one,
  // as in "OnRefreshGoods 2".
  std::vector<std::string> heard;
  // Taken from the last "Popup.LevelUp" message and not owned here; null until one is heard.
  UILevelUpPopupParam* levelUp = nullptr;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    RewardType reward{};
    TutorialType tutorial{};
    // The reward type is tried before the tutorial type. A message with neither, such as
    // "Popup.LevelUp", is logged by its bare name.
    if (Zindle::TryCast(msg.InParams, reward))
      heard.push_back(msg.Msg + " " + std::to_string(static_cast<int>(reward)));
    else if (Zindle::TryCast(msg.InParams, tutorial))
      heard.push_back(msg.Msg + " " + std::to_string(static_cast<int>(tutorial)));
    else
      heard.push_back(msg.Msg);
    if (msg.Msg == "Popup.LevelUp") Zindle::TryCast(msg.InParams, levelUp);
  }
  // Compares whole lines: "OnRefreshGoods" does not count "OnRefreshGoods 1".
  int Count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

// The global states have a manager of their own, so what is sent to them needs a listener there
// and not in the UI tree.
struct LobbyMainGlobalEar : Zindle::BaseSubState {
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseSubState::OnEvent(msg);
    heard.push_back(msg.Msg);
  }
};

class LobbyMainTest : public ::testing::Test {
 protected:
  // The worlds are named "A", "B" and so on by index. An ASSERT in here ends this helper alone, so
  // each test checks HasFatalFailure before it goes on.
  void Open(int worlds) {
    harness::HarnessOptions o;
    for (int i = 0; i < worlds; ++i) o.worlds.push_back(harness::WorldSpec(std::string(1, static_cast<char>('A' + i))));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    ears.assign(h->size(), nullptr);
    for (size_t i = 0; i < h->size(); ++i) {
      ASSERT_TRUE(W(i).Do([&] {
        GameStartManager::Instance();  // the scene's start component leaves the game unstarted
        if (!platform::SceneManager::LoadScene("GlobalScene") || !platform::SceneManager::LoadScene("LobbyScene_2"))
          return false;
        UIManager::Instance()->OnChangeScene(SceneType::Lobby);
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        Zindle::UIStateManager::Instance()->SetNextStateImmediately<LobbyMainScreen>();
        // The listener joins before Enter adds the lobby, so it also hears what the lobby sends
        // while it starts, such as the level-up popup.
        ears[i] = Zindle::UIStateManager::Instance()->AddSubStateImmediately<LobbyMainEar>().get();
        return true;
      }));
    }
  }
  void ConnectAll() {
    // All worlds start connecting before the wait begins, so they share one limit of 10 seconds.
    for (size_t i = 0; i < h->size(); ++i) W(i).Do([&] { W(i).room().ConnectUsingSettings(); });
    auto ready = h->StepUntil(
        [&] {
          for (size_t i = 0; i < h->size(); ++i)
            if (!W(i).Do([&] { return W(i).room().IsConnectedAndReady(); })) return false;
          return true;
        },
        10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
  }
  // The player's records against what the lobby last showed.
  void Records(size_t i, int gold, int trophy, int level, int cachGold, int cachTrophy, int cachLevel) {
    W(i).Do([&] {
      UserData::UserMain* main = Data::User::Main();
      main->gold = gold;
      main->trophy = trophy;
      main->level = level;
      UserData::GameCach* cach = Data::Game::Cach();
      cach->gold = cachGold;
      cach->trophy = cachTrophy;
      cach->level = cachLevel;
      // Equal experience on both sides leaves no gain there, so the tests vary gold, trophies and
      // level alone.
      cach->exp = main->exp;
    });
  }
  // The state is added immediately, so its start has run when this returns and the counters can be
  // read without a step.
  void Enter(size_t i) {
    W(i).Do([] { Zindle::UIStateManager::Instance()->AddSubStateImmediately<UILobbyState>(); });
  }
  void Leave(size_t i) {
    W(i).Do([] { Zindle::UIStateManager::Instance()->RemoveSubState<UILobbyState>(); });
  }
  void Send(size_t i, std::string_view name) {
    W(i).Do([&] { Zindle::UIStateManager::Send(name); });
  }
  // Null when the scene has no lobby view. Gold and Trophy use the result directly, so they need
  // Open to have succeeded.
  UILobbyMainView* View(size_t i) {
    return W(i).Do([] {
      UILobbyView* lobby = UIManager::Instance()->UILobbyView<UILobbyView>();
      return lobby ? lobby->lobbyMain.get() : nullptr;
    });
  }
  std::string Gold(size_t i) { return View(i)->goodsGold->textGoods->text(); }
  std::string Trophy(size_t i) { return View(i)->goodsTrophy->textGoods->text(); }
  int Flying(size_t i) {
    return W(i).Do([] {
      int n = 0;
      // Adds 1 for a piece that is active together with its parents and 0 for one that is put
      // away.
      for (auto* icon : platform::FindObjectsOfType<Zindle::SequenceObject>())
        n += icon->gameObject()->activeInHierarchy();
      return n;
    });
  }
  bool InRoom(size_t i) {
    return W(i).Do([&] { return W(i).room().InRoom(); });
  }

  HarnessWorld& W(size_t i) { return h->world(i); }
  LobbyMainEar& E(size_t i) { return *ears.at(i); }

  std::unique_ptr<harness::GameHarness> h;
  // One per world, at the world's index. The state managers hold the listeners, so these pointers
  // are good while h keeps the worlds alive.
  std::vector<LobbyMainEar*> ears;
};

TEST_F(LobbyMainTest, AfterARaceTheCountersShowTheOldValuesAndTheGainsFlyASecondLater) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  // The player owns 500 gold and 30 trophies where the lobby last showed 400 and 20, so 100 and 10
  // are to fly in. The level is 1 on both sides, which keeps the level-up popup out of this test.
  Records(0, 500, 30, 1, 400, 20, 1);
  // The match type tells the lobby that a race was just played. It has to be set before Enter;
  // without it the counters refresh at once, as the next test shows.
  W(0).Do([] { Data::Game::Dungeon()->matchType = MatchType::Team; });
  Enter(0);
  ASSERT_NE(View(0), nullptr);
  EXPECT_EQ(Gold(0), "400");
  EXPECT_EQ(Trophy(0), "20");
  EXPECT_NE(View(0)->skin.get(), nullptr) << "the walking character";

  // 0.9 and then 0.2 seconds lie on either side of the one-second delay: nothing flies at 0.9, and
  // pieces are in the air at 1.1.
  h->StepSeconds(0.9);
  EXPECT_EQ(Flying(0), 0);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 2"), 0);
  h->StepSeconds(0.2);
  EXPECT_GT(Flying(0), 0) << "trophies and gold fly from the team button";
  EXPECT_EQ(Gold(0), "400") << "until the first piece lands";
  auto landed = h->StepUntil([&] { return E(0).Count("OnRefreshGoods 1") > 0; }, 5, "the gold landed");
  ASSERT_TRUE(landed) << landed.failure;
  // Gives the remaining pieces time to land and the counters time to finish. The counts of 1 below
  // then show that later pieces do not send the refresh again.
  h->StepSeconds(2);
  EXPECT_EQ(Gold(0), "500");
  EXPECT_EQ(Trophy(0), "30");
  EXPECT_EQ(E(0).Count("OnRefreshGoods 2"), 1);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 3"), 1);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 1"), 1);
  EXPECT_EQ(E(0).Count("Popup.LevelUp"), 0);
}

TEST_F(LobbyMainTest, WithoutARaceTheCountersRefreshAtOnceAndNothingFlies) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  // The same gains as in the race test, but no match type is set.
  Records(0, 500, 30, 1, 400, 20, 1);
  Enter(0);
  // Still before the second at which a race's gains would start, so the new values can only come
  // from the entry itself.
  h->StepSeconds(0.7);
  EXPECT_EQ(Gold(0), "500");
  EXPECT_EQ(Trophy(0), "30");
  // 0.7 + 1.5 is 2.2 seconds, well past the moment a flight would have begun.
  h->StepSeconds(1.5);
  EXPECT_EQ(Flying(0), 0);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 1"), 0);
}

TEST_F(LobbyMainTest, ARaceWithoutGainsRefreshesAtTheFlightWithoutFlying) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  // Equal values on both sides make every gain zero, though a race was played.
  Records(0, 400, 20, 1, 400, 20, 1);
  W(0).Do([] { Data::Game::Dungeon()->matchType = MatchType::Personal; });
  Enter(0);
  // Just past the delay. With no piece to wait for, all three refresh messages must be out
  // already.
  h->StepSeconds(1.1);
  EXPECT_EQ(Flying(0), 0);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 2"), 1);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 3"), 1);
  EXPECT_EQ(E(0).Count("OnRefreshGoods 1"), 1);
}

TEST_F(LobbyMainTest, AGainedLevelOpensTheLevelUpPopupWhoseCloseRunsTheActionAndItsCloseFliesTheGold) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  // Level 3 against a shown level of 2 is the gained level, and no match type is set, so the popup
  // comes from the entry and not from a race.
  Records(0, 700, 20, 3, 400, 20, 2);
  Enter(0);
  EXPECT_EQ(E(0).Count("Popup.LevelUp"), 1);
  bool ran = false;
  W(0).Do([&] {
    Data::Game::Cach()->level = 2;  // the level widget caught up when it refreshed
    // The level has to be behind again for this message to open a second popup. The action sent
    // along must end up in that popup's close callbacks.
    Zindle::UIStateManager::Send("OnRefreshGoods", RewardType::Exp, std::function<void()>([&ran] { ran = true; }));
  });
  ASSERT_EQ(E(0).Count("Popup.LevelUp"), 2);
  ASSERT_NE(E(0).levelUp, nullptr);
  ASSERT_EQ(E(0).levelUp->onCloseCallback.size(), 1u);
  // The test calls the callback itself and sends the closing message separately below, so the
  // action and the gold flight are checked apart.
  E(0).levelUp->onCloseCallback[0]();
  EXPECT_TRUE(ran);

  Send(0, "OnClosedLevelUpPopup");
  // Checked without a step in between: this flight starts with the message and has no one-second
  // delay.
  EXPECT_GT(Flying(0), 0) << "the level's gold";
  auto landed = h->StepUntil([&] { return E(0).Count("OnRefreshGoods 1") > 0; }, 5, "the gold landed");
  EXPECT_TRUE(landed) << landed.failure;
}

TEST_F(LobbyMainTest, OneLobbyTutorialPerEntryTeamMatchFirstOnceTheLevelAllows) {
  struct Case {
    bool battle, personal, nick, team;
    bool atLockLevel;
    int expected;  // the tutorial type asked for; 0: none
  };
  // Columns are battle, personal, nick and team completed, then whether the level reaches the
  // lock. With battle alone done, level at the lock gives 4 (TeamMatch) and one below gives 2
  // (PersonalMatch). With all but team done, below the lock gives 0, since the remaining tutorial
  // is still locked.
  const Case cases[] = {
      {false, false, false, false, true, 0},  // the battle tutorial first
      {true, false, false, false, true, 4},  {true, false, false, false, false, 2},
      {true, true, false, false, false, 3},  {true, true, true, false, false, 0},
      {true, true, true, false, true, 4},    {true, false, false, true, true, 2},
      {true, true, true, true, true, 0},
  };
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  const int lock =
      W(0).Do([] { return static_cast<int>(Zindle::Table::TableAccess::GetDefineValue("DV_TEAMMATCH_LOCK_LEVEL")); });
  // Keeps lock - 1, the level used for the locked cases, at 1 or more.
  ASSERT_GT(lock, 1);
  for (const Case& c : cases) {
    W(0).Do([&] {
      UserTutorial* tutorial = Data::User::Tutorial();
      const std::pair<TutorialType, bool> done[] = {{TutorialType::Battle, c.battle},
                                                    {TutorialType::PersonalMatch, c.personal},
                                                    {TutorialType::NickChange, c.nick},
                                                    {TutorialType::TeamMatch, c.team}};
      // One world serves all cases, so the completions of the case before must go first.
      tutorial->TutorialCompletes.clear();
      for (auto [type, complete] : done)
        if (complete) tutorial->TutorialCompletes.insert(static_cast<int>(type));
      Data::User::Main()->level = c.atLockLevel ? lock : lock - 1;
      // The shown level follows the player's, so changing the level between cases does not count
      // as a gained one.
      Data::Game::Cach()->level = Data::User::Main()->level;
    });
    E(0).heard.clear();
    Enter(0);
    std::vector<std::string> started;
    // rfind at position 0 matches lines that begin with the name; the tutorial's number follows
    // it, as in "OnStartTutorial 4".
    for (const std::string& line : E(0).heard)
      if (line.rfind("OnStartTutorial", 0) == 0) started.push_back(line);
    const std::vector<std::string> expected =
        c.expected ? std::vector<std::string>{"OnStartTutorial " + std::to_string(c.expected)}
                   : std::vector<std::string>{};
    // Compares the whole list, so a second tutorial started in the same entry fails as well.
    EXPECT_EQ(started, expected) << c.battle << c.personal << c.nick << c.team << c.atLockLevel;
    // The state must be gone before the next pass, so that Enter makes a new entry with that
    // case's records.
    Leave(0);
    h->StepRounds(2);
  }
}

TEST_F(LobbyMainTest, SetCurrencyCanvasOrderOverridesAboveZeroOnly) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  Enter(0);
  platform::Canvas* canvas = View(0)->canvasCurrency.get();
  ASSERT_NE(canvas, nullptr);
  W(0).Do([] { Zindle::UIStateManager::Send("SetCurrencyCanvasOrder", 30); });
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 30);
  W(0).Do([] { Zindle::UIStateManager::Send("SetCurrencyCanvasOrder", 0); });
  EXPECT_FALSE(canvas->overrideSorting());
  // Switches the override on again first; otherwise the message without a number would find it
  // already off and prove nothing.
  W(0).Do([] { Zindle::UIStateManager::Send("SetCurrencyCanvasOrder", 5); });
  Send(0, "SetCurrencyCanvasOrder");
  EXPECT_FALSE(canvas->overrideSorting()) << "no int: off";
}

TEST_F(LobbyMainTest, QuickMatchWithoutInternetTellsTheGlobalStatesAndJoinsNothing) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  ConnectAll();
  ASSERT_FALSE(HasFatalFailure());
  LobbyMainGlobalEar* global = W(0).Do([&] {
    // Changed after ConnectAll, so the room client is connected and ready. Joining nothing is then
    // due to the reachability check and not to a missing connection.
    W(0).world().application().reachability = platform::NetworkReachability::NotReachable;
    return Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<LobbyMainGlobalEar>().get();
  });
  Enter(0);
  Send(0, "OnQuickMatch");
  // Longer than the one-second wait of a repeated request, so a retry would show up as a second
  // "OnNetworkDisconnect".
  h->StepSeconds(2);
  EXPECT_EQ(std::count(global->heard.begin(), global->heard.end(), "OnNetworkDisconnect"), 1);
  EXPECT_FALSE(InRoom(0));
  EXPECT_EQ(E(0).Count("Popup.MatchLoading"), 0);
  EXPECT_FALSE(W(0).Do([] { return UIManager::Instance()->Loading->IsDisplay(); }));
}

TEST_F(LobbyMainTest, QuickMatchRoomsCarryTheFilterAndOptionsAndMeetOnlyTheirKind) {
  Open(4);
  ASSERT_FALSE(HasFatalFailure());
  ConnectAll();
  ASSERT_FALSE(HasFatalFailure());
  const MatchType kinds[] = {MatchType::Personal, MatchType::Personal, MatchType::Team};
  // Each world is in its room before the next one asks, so the second personal match has an open
  // room to find.
  for (size_t i = 0; i < 3; ++i) {
    W(i).Do([&] { Data::Game::Dungeon()->Initialize(kinds[i]); });
    Enter(i);
    Send(i, "OnQuickMatch");
    EXPECT_EQ(E(i).Count("Popup.MatchLoading"), 1) << i;
    auto in = h->StepUntil([&] { return InRoom(i); }, 10, "in a room");
    ASSERT_TRUE(in) << in.failure;
  }
  // Personal like worlds 0 and 1, so a room of its own comes from the AI request and not from a
  // different match type.
  W(3).Do([] { Data::Game::Dungeon()->Initialize(MatchType::Personal); });
  Enter(3);
  Send(3, "OnQuickAIMatch");
  EXPECT_EQ(E(3).Count("Popup.MatchLoadingAI"), 1);
  auto in = h->StepUntil([&] { return InRoom(3); }, 10, "in the AI room");
  ASSERT_TRUE(in) << in.failure;

  auto roomOf = [&](size_t i) { return W(i).Do([&] { return W(i).room().CurrentRoom(); }); };
  auto text = [](platform::room::Room* room, const char* key) {
    auto it = room->CustomProperties().find(key);
    const std::string* s = it == room->CustomProperties().end() ? nullptr : it->second.Get<std::string>();
    return s ? *s : std::string("<none>");
  };
  EXPECT_EQ(roomOf(0)->name(), roomOf(1)->name()) << "the second personal match joins the first's room";
  EXPECT_NE(roomOf(2)->name(), roomOf(0)->name()) << "a team match does not";
  EXPECT_NE(roomOf(3)->name(), roomOf(0)->name()) << "the AI match has its own room";
  const int max =
      W(0).Do([] { return static_cast<int>(Zindle::Table::TableAccess::GetDefineValue("DV_MATCH_MAX_PLAYER_COUNT")); });
  struct Expect {
    size_t world;
    const char* c0;
    int maxPlayers;
    bool visible;
  };
  // World 1 is left out because it shares world 0's room. The AI room takes one player and is
  // hidden and closed, so one flag serves for both IsVisible and IsOpen.
  for (const Expect& e :
       {Expect{0, "Personal", max, true}, Expect{2, "Team", max, true}, Expect{3, "Personal", 1, false}}) {
    platform::room::Room* room = roomOf(e.world);
    EXPECT_EQ(text(room, "C0"), e.c0) << e.world;
    EXPECT_EQ(text(room, "C1"), "Match") << e.world;
    EXPECT_EQ(room->MaxPlayers(), e.maxPlayers) << e.world;
    EXPECT_EQ(room->IsVisible(), e.visible) << e.world;
    EXPECT_EQ(room->IsOpen(), e.visible) << e.world;
    EXPECT_FALSE(room->AutoCleanUp()) << e.world;
  }
  // The filter names the same C0 and C1 that the rooms carry above; if the two differed, a quick
  // match would not find a room of its kind.
  EXPECT_EQ(UILobbyMainState::MatchFilter("Team"), "C0 = 'Team' AND C1 = 'Match'");
}

TEST_F(LobbyMainTest, ARefusedRequestIsRepeatedASecondLaterAndStopsWithTheScreen) {
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  ConnectAll();
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 2; ++i) {
    // Still in a room: the leave is under way when the request goes out.
    W(i).Do([&] { return W(i).room().JoinOrCreateRoom("old-" + std::to_string(i)); });
    auto in = h->StepUntil([&] { return InRoom(i); }, 10, "in the old room");
    ASSERT_TRUE(in) << in.failure;
    Enter(i);
    // Sent without a step after Enter, so the leave cannot have finished and the request has to be
    // refused.
    Send(i, "OnQuickMatch");
    EXPECT_EQ(E(i).Count("Popup.MatchLoading"), 0) << "refused while leaving";
  }
  // World 1's screen goes while its repeat is still due; world 0 keeps its screen and shows what
  // the repeat does.
  Leave(1);
  // World 1 joined its old room after world 0 had been refused, so part of world 0's second is
  // already used. 0.8 stays short of the repeat, and the 0.4 that follows takes it past.
  h->StepSeconds(0.8);
  EXPECT_EQ(E(0).Count("Popup.MatchLoading"), 0);
  h->StepSeconds(0.4);
  EXPECT_EQ(E(0).Count("Popup.MatchLoading"), 1) << "repeated a second later";
  auto in = h->StepUntil([&] { return InRoom(0); }, 10, "the match room");
  EXPECT_TRUE(in) << in.failure;
  // Far beyond the second after which world 1 would have asked again, so a repeat that outlived
  // its screen would be seen here.
  h->StepSeconds(3);
  EXPECT_EQ(E(1).Count("Popup.MatchLoading"), 0) << "the screen is gone";
  EXPECT_FALSE(InRoom(1));
}

}  // namespace
