// Booted game worlds in the real lobby on one room server and backend, the
// buttons pressed by path: the AI-filled match into a race with bots, and four
// players through the quick match, the race and the result back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/FunctionContext.h"
#include "flow/global/BaseGlobalState.h"
#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/records/GameCach.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "racers/ai/PlayerAIUnit.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "tests/support/game/GameWorlds.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/match/UIMatchLoadingPopup.h"
#include "ui/popups/match/UIMatchPopup.h"
#include "ui/popups/result/UIDungeonResultPopup.h"

namespace {

using harness::HarnessWorld;
using Zindle::Table::TableItemKeys;

// Ends in a slash, so a button's name is appended directly.
const std::string kRoadLobbyMain = "/UIRoot/CanvasRoot/LobbyView/LobbyMain/";

// Follows CurPopup from the screen to the innermost popup: with a screen holding popup A and A
// holding popup B, it returns B. Null when there is no screen or nothing is open.
Zindle::UIState* RoadTopPopup() {
  auto screen = Zindle::UIStateManager::Instance()->GetCurState();
  Zindle::UIState* top = nullptr;
  for (Zindle::UIState* node = screen.get(); node && node->CurPopup; node = node->CurPopup) top = node->CurPopup;
  return top;
}
// Null also when a T is open but covered by another popup, so a non-null result says that T is on
// top.
template <class T>
T* RoadTop() {
  return dynamic_cast<T*>(RoadTopPopup());
}
// Climbs from the object to its root, putting each name in front: C under B under A gives
// "/A/B/C". A null object gives an empty string, which the callers treat as "not found".
std::string RoadPathOf(const platform::GameObject* object) {
  std::string path;
  for (const platform::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    path = "/" + t->gameObject()->name() + path;
  return path;
}
// The placeholder keeps a missing text from being dereferenced and shows up in the failure output.
std::string RoadText(const platform::Ref<platform::Text>& text) { return text ? text->text() : "<none>"; }
// Both sides must have arrived: the game state and the screen are held by separate managers, and a
// press needs the screen.
bool RoadInLobby() {
  return std::dynamic_pointer_cast<GameLobbyRunState>(Zindle::GameStateManager::Instance()->GetCurrentState()) &&
         std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState());
}
bool RoadRacing() { return Zindle::GameStateManager::Instance()->IsState<GamePvPRunState>(); }

// Which loading slots show a player: "L0 R0 L1" in slot order, the own one starred.
template <class TView>
std::string RoadSlots(TView& view) {
  std::string shown;
  // The left column sets the number of rows, and each row is read left before right. Own player at
  // left 0, others at right 0 and left 1 give "L0* R0 L1".
  for (size_t i = 0; i < view.elementsLeft.size(); ++i) {
    for (bool left : {true, false}) {
      const auto& side = left ? view.elementsLeft : view.elementsRight;
      // The size check covers a right column shorter than the left; an inactive slot adds nothing
      // to the string.
      if (i >= side.size() || !side[i]->gameObject()->activeSelf()) continue;
      shown += std::string(shown.empty() ? "" : " ") + (left ? "L" : "R") + std::to_string(i);
      if (side[i]->frameSoloMe->gameObject()->activeSelf()) shown += "*";
    }
  }
  return shown;
}

// Boot comes first, as it creates the harness the other helpers use. The helpers assert, and a
// failed ASSERT returns only from the helper, so each test checks HasFatalFailure before it relies
// on the outcome.
class LobbyRoad : public ::testing::Test {
 protected:
  // Booted worlds on fresh data, tutorials off, each run into the lobby.
  void Boot(const std::vector<std::string>& names, bool isAI) {
    harness::HarnessOptions o;
    for (const std::string& name : names) o.worlds.push_back(harness::WorldSpec(name));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    auto started = harness::StartGameWorlds(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (size_t i = 0; i < h->size(); ++i) {
      W(i).Do([&] {
        // Both flags are set per world and before harness::Boot, so they are in place when the
        // game starts up.
        GlobalData::Data()->IsShowTutorial = false;
        GlobalData::Data()->IsAI = isAI;
      });
      ASSERT_TRUE(harness::Boot(W(i)));
    }
    Await(RoadInLobby, "every lobby", 120);
    // The lobby screen settles (its entry and refreshes) before a press.
    h->StepRounds(60);
  }
  HarnessWorld& W(size_t i) { return h->world(i); }
  // Steps until `condition` holds in every world.
  void Await(const std::function<bool()>& condition, const char* what, double seconds = 30,
             const std::function<void(size_t)>& eachFrame = nullptr) {
    harness::DriveResult r = h->StepUntil(
        [&] {
          bool all = true;
          // Do stands left of `&& all` on purpose: every world is visited on each check. The other
          // way round, the first world that is not ready would keep eachFrame from running in
          // those after it.
          for (size_t i = 0; i < h->size(); ++i)
            all = W(i).Do([&] {
              // Runs before the condition, so it also sees the check on which the condition first
              // holds.
              if (eachFrame) eachFrame(i);
              return condition();
            }) && all;
          return all;
        },
        seconds, what);
    ASSERT_TRUE(r) << r.failure;
  }
  // A click at the centre of `path` once nothing covers it (the scene
  // transition opens after a while), as a person does; it must land on it.
  void Click(size_t i, const std::string& path) {
    harness::DriveResult clear = h->StepUntil(
        [&] {
          return W(i).Do([&] {
            // Looked up again on each try, since the object may not exist yet. A missing object
            // becomes an error result, which leaves `top` null and the answer false.
            platform::GameObject* object = platform::GameObject::Find(path);
            auto at = object ? platform::UITest::ScreenCenter(object)
                             : platform::Result<platform::Vector2>(platform::Error{"no " + path});
            platform::GameObject* top = at ? platform::UITest::Raycast(*at) : nullptr;
            // The ray may hit a child of the button, such as its label, so the parents are climbed
            // until the target is met. `object` is not null inside the loop, because there is a
            // `top` only when a centre was found.
            for (const platform::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
              if (t == object->transform()) return true;
            return false;
          });
        },
        10, path.c_str());
    ASSERT_TRUE(clear) << clear.failure;
    W(i).Do([&] {
      auto clicked = platform::UITest::Click(path);
      ASSERT_TRUE(clicked) << clicked.message();
      // The click can succeed as a call and still reach no object; that case comes back as null.
      ASSERT_NE(*clicked, nullptr) << "nothing took the click on " << path;
    });
  }
  // The lobby's Personal button, then the match popup's quick match.
  void PressPersonalQuickMatch(size_t i) {
    Click(i, kRoadLobbyMain + "PersonalButton");
    h->StepRounds(2);
    // The popup's path is taken from the live object, so the test doesn't depend on where the
    // popup is placed in the scene. Empty when another popup, or none, is on top.
    const std::string match = W(i).Do([] {
      auto* popup = RoadTop<UIMatchPopupState>();
      return popup && popup->View ? RoadPathOf(popup->View->gameObject()) : std::string();
    });
    ASSERT_FALSE(match.empty()) << "no match popup";
    Click(i, match + "/Body/Tuto_QuickMatchButton");
  }

  // Null until Boot has succeeded; worlds and backend are reached through it.
  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(LobbyRoad, WithFewPlayersOnlineTheQuickMatchFillsARoomWithBotsThatRaceBesideThePlayer) {
  Boot({"A"}, true);
  ASSERT_FALSE(HasFatalFailure());
  PressPersonalQuickMatch(0);
  ASSERT_FALSE(HasFatalFailure());
  // Read from the table, so the racer counts below follow it. The full slot string further down is
  // spelled out for eight places and would have to be changed by hand.
  const int places = W(0).Do([] {
    return static_cast<int>(Zindle::Table::TableAccess::GetDefineValue(TableItemKeys::DV_MATCH_MAX_PLAYER_COUNT));
  });
  // The AI loading popup lists the bots as they come, the player first on the left.
  std::set<std::string> slots;
  Await([] { return RoadTop<UIMatchLoadingAIPopupState>() != nullptr; }, "the AI loading popup", 10);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([] {
    EXPECT_EQ(Data::Game::Dungeon()->playType, Zindle::Table::PlayType::PvE);
    EXPECT_EQ(RoadTop<UIMatchLoadingPopupState>(), nullptr) << "not the ordinary loading popup";
  });
  // The popup is gone once the race runs, so its slots are sampled on every check. The set folds
  // repeated views into one and keeps the partly filled ones.
  Await(RoadRacing, "the race", 60, [&](size_t) {
    if (auto* loading = RoadTop<UIMatchLoadingAIPopupState>(); loading && loading->View)
      slots.insert(RoadSlots(*loading->View));
  });
  ASSERT_FALSE(HasFatalFailure());
  std::string seen;
  for (const std::string& s : slots) seen += " (" + s + ")";
  // The player with a single bot: seen only if the bots appear gradually and not all at once.
  EXPECT_TRUE(slots.count("L0* R0")) << seen;
  EXPECT_TRUE(slots.count("L0* R0 L1 R1 L2 R2 L3 R3")) << "every place, alternating:" << seen;

  // In the race scene the master makes a room-owned racer per bot beside the player's.
  Await([&] { return UnitManager::Instance()->GetUnitCount() == places; }, "every racer", 30);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([&] {
    EXPECT_TRUE(Zindle::GlobalStateManager::Instance()->IsState<GlobalPvPState>());
    int bots = 0;
    for (const auto& [id, entry] : UnitManager::Instance()->UnitDic) {
      GameUnit* unit = UnitManager::Instance()->GetUnit(id);
      ASSERT_NE(unit, nullptr);
      // The comparison adds 1 for a bot and 0 for the player's racer, so eight places must give
      // seven.
      bots += dynamic_cast<PlayerAIUnit*>(unit) != nullptr;
    }
    EXPECT_EQ(bots, places - 1);
    ASSERT_NE(UnitManager::Instance()->GetMinePlayerUnit(), nullptr);
    EXPECT_EQ(dynamic_cast<PlayerAIUnit*>(UnitManager::Instance()->GetMinePlayerUnit()), nullptr);
    EXPECT_EQ(Data::Game::Dungeon()->Players.size(), static_cast<size_t>(places));
  });
}

// One long run in which each phase needs the state the one before it left: experience set, four
// players matched, count-down, race, results, lobby. The worlds step together, so a wait for one
// moves the others on too.
TEST_F(LobbyRoad, FourPlayersQuickMatchRaceAndReadTheirOwnResultsBackToTheLobby) {
  const std::vector<std::string> names{"Ann", "Ben", "Cid", "Dee"};
  Boot(names, false);
  ASSERT_FALSE(HasFatalFailure());
  // Ann has nearly earned the next level on the server: her race's experience lifts it.
  h->backend().Register("TestNearLevel", [](platform::FunctionContext& c, const platform::JsonValue&) {
    std::optional<platform::JsonValue> main = c.GetObject("Main");
    if (!main || !main->is_object())
      return platform::FunctionOutcome::Fail(
          platform::BackendError::Of(platform::BackendErrorCode::Unknown, "no Main"));
    (*main)["exp"] = 10000;
    // Writes the changed object back under the same name; the other fields of "Main" go back as
    // they were read.
    c.SetObject("Main", *main);
    return platform::FunctionOutcome::Return(platform::JsonValue::object());
  });
  // Set by the success callback through a reference, so it has to outlive the wait below.
  bool near = false;
  W(0).Do([&] {
    platform::ExecuteFunctionRequest request;
    request.FunctionName = "TestNearLevel";
    request.FunctionParameter = platform::JsonValue::object();
    platform::BackendClient::Current().ExecuteFunction(
        request,
        platform::BackendClient::Success<platform::ExecuteFunctionResult>(
            [&](const platform::ExecuteFunctionResult&) { near = true; }),
        platform::BackendClient::Failure([](const platform::BackendError&) {}));
  });
  // The reply arrives while the worlds step. The failure callback does nothing, so a refused call
  // shows up as this wait running out after 10 seconds.
  ASSERT_TRUE(h->StepUntil([&] { return near; }, 10, "the experience set"));
  // Taken before any race, as the base for deciding whose level rose.
  std::vector<int> levelBefore;
  for (size_t i = 0; i < h->size(); ++i) levelBefore.push_back(W(i).Do([] { return Data::User::Main()->level; }));
  // One after another, so each finds the room the first made.
  for (size_t i = 0; i < h->size(); ++i) {
    PressPersonalQuickMatch(i);
    ASSERT_FALSE(HasFatalFailure());
    // Waits for the room and the popup together, so the next player searches only when this one is
    // really in.
    harness::DriveResult in = h->StepUntil(
        [&] { return W(i).Do([&] { return W(i).room().InRoom() && RoadTop<UIMatchLoadingPopupState>(); }); }, 10,
        "in the room");
    ASSERT_TRUE(in) << in.failure;
  }

  // Every loading popup lists the four in alternating slots, itself among them,
  // and stays open on the back key.
  Await(
      [] {
        auto* loading = RoadTop<UIMatchLoadingPopupState>();
        const std::string slots = loading && loading->View ? RoadSlots(*loading->View) : "";
        // "L0 R0 L1 R1" has 11 characters and the own player's star makes 12, so fewer players or
        // a missing star keep the wait going. The exact order is checked below.
        return slots.size() == std::string("L0 R0 L1 R1").size() + 1;
      },
      "four players listed", 10);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < h->size(); ++i) {
    W(i).Do([] {
      std::string slots = RoadSlots(*RoadTop<UIMatchLoadingPopupState>()->View);
      EXPECT_EQ(std::count(slots.begin(), slots.end(), '*'), 1) << slots;
      // The star sits at a different slot in each world; with it removed, one string fits all
      // four.
      slots.erase(std::remove(slots.begin(), slots.end(), '*'), slots.end());
      EXPECT_EQ(slots, "L0 R0 L1 R1");
      Zindle::UIStateManager::Send("ClosePopup");  // the back key
    });
  }
  // Gives the close message time to act, so a popup that did close would be noticed.
  h->StepRounds(2);
  for (size_t i = 0; i < h->size(); ++i)
    EXPECT_TRUE(W(i).Do([] { return RoadTop<UIMatchLoadingPopupState>() != nullptr; })) << names[i];

  // The count-down runs from 10 to 1 on every world, then the race starts.
  std::vector<std::set<std::string>> countDowns(h->size());
  // Each text is on screen only for a while, so it is collected on every check, one set per world.
  Await(RoadRacing, "the race", 60, [&](size_t i) {
    if (auto* loading = RoadTop<UIMatchLoadingPopupState>(); loading && loading->View)
      countDowns[i].insert(RoadText(loading->View->textCountDown));
  });
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < h->size(); ++i) {
    W(i).Do([&] {
      std::string seen;
      for (const std::string& text : countDowns[i]) seen += " (" + text + ")";
      // Builds the expected texts from the same localised format the popup is compared against.
      // Other texts in the set do no harm; a skipped number fails.
      for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(countDowns[i].count(*platform::Format(LocalizeManager::Localize("LOC_MatchLoad_1"), n)))
            << names[i] << " " << n << ":" << seen;
    });
  }

  // Each world drives its own racer to the result its own reply opens.
  std::vector<bool> driven(h->size(), false);
  Await([] { return RoadTop<UIDungeonResultPopupState>() != nullptr; }, "every result", 300,
        [&](size_t i) {
          // The worlds need not enter or leave the race on the same step, so the own racer is
          // looked up only while this world is racing.
          GameUnit* mine = RoadRacing() ? UnitManager::Instance()->GetMinePlayerUnit() : nullptr;
          // Attaches one driver per world, however often this runs.
          if (mine == nullptr || driven[i]) return;
          ScriptedRacerDriver* driver = ScriptedRacerDriver::Attach(mine);
          // Swaps the driver's reporter for one that discards its text.
          driver->reporter = [](const std::string&) {};
          driven[i] = true;
        });
  ASSERT_FALSE(HasFatalFailure());
  // Makes sure that no world reached its result without its driver.
  EXPECT_EQ(std::count(driven.begin(), driven.end(), true), 4) << "every racer driven";
  h->StepRounds(3);
  std::set<int> ranks;
  std::string views;
  std::vector<bool> rose(h->size(), false);
  for (size_t i = 0; i < h->size(); ++i) {
    SCOPED_TRACE(names[i]);
    int results = 0;
    // Counts the calls made under this player's id: exactly one result request each, neither lost
    // nor repeated.
    for (const auto& call : h->backend().FunctionCalls(W(i).backend().playerId()))
      results += call.functionName == "DungeonPersonalResult";
    EXPECT_EQ(results, 1);
    W(i).Do([&] {
      const int rank = Data::Game::Dungeon()->rank;
      // A set, so two worlds claiming the same place leave fewer than four entries and fail the
      // comparison after the loop.
      ranks.insert(rank);
      // Each world ranks from its own view; say what it saw should two agree.
      views += "\n" + names[i] + " is " + std::to_string(rank) + ":";
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
        const UserData::StatusData* status = entry.record ? entry.record->status.get() : nullptr;
        // Units without a record or status are left out of the report.
        if (!status) continue;
        views += " [view " + std::to_string(id) + " round " + std::to_string(status->round) + " segment " +
                 std::to_string(status->sectionIndex) + " rank " +
                 std::to_string(UnitManager::Instance()->GetRank(id)) + "]";
      }
      // Read while the result is open and kept for the end, where it decides which worlds must
      // show the level-up popup.
      rose[i] = Data::User::Main()->level > levelBefore[i];
      auto* popup = RoadTop<UIDungeonResultPopupState>();
      // A failed ASSERT in here leaves only this lambda; the loop still goes on to the next world.
      ASSERT_TRUE(popup && popup->View);
      UIDungeonResultPopupView& view = *popup->View;
      UIDungeonResultPersonalFrame& frame = *view.framePersonal;
      // Has to precede the list lookups: `rank - 1` is used as an index, and a rank of 0 would
      // wrap round to a huge one.
      ASSERT_TRUE(rank >= 1 && rank <= 4) << rank;
      EXPECT_TRUE(frame.gameObject()->activeSelf());
      EXPECT_EQ(view.goWin->activeSelf(), rank <= 3);
      // The rank is appended to a key that already ends in 1, so second place reads
      // "LOC_ResultTitle_12".
      EXPECT_EQ(RoadText(frame.textResultTitle), LocalizeManager::Localize("LOC_ResultTitle_1" + std::to_string(rank)));
      // The lists start at index 0: first place reads entry 0, fourth place entry 3.
      auto listed = [rank](const char* key) {
        return static_cast<int>((*Zindle::Table::TableAccess::GetDefineValueList(key))[static_cast<size_t>(rank - 1)]);
      };
      EXPECT_EQ(view.textGold->value(), listed(TableItemKeys::DVL_GAME_PERSONAL_GOLD_LIST));
      EXPECT_EQ(view.textTrophy->value(), listed(TableItemKeys::DVL_GAME_PERSONAL_TROPHY_LIST));
      // The first three spots show whatever the player's own rank; the one at index 3 shows only
      // to the player who came fourth.
      for (size_t spot = 0; spot < 3; ++spot) EXPECT_TRUE(frame.elements[spot]->gameObject()->activeSelf()) << spot;
      EXPECT_EQ(frame.elements[3]->gameObject()->activeSelf(), rank == 4) << "the stunned fourth";
      Zindle::UIStateManager::Send("ClosePopup");  // the back key
    });
  }
  EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4})) << views;
  h->StepRounds(2);
  for (size_t i = 0; i < h->size(); ++i) {
    // Asked two rounds after the back key. An empty path means the result popup is no longer on
    // top, which the assertion reports.
    const std::string confirm = W(i).Do([] {
      auto* popup = RoadTop<UIDungeonResultPopupState>();
      return popup ? RoadPathOf(popup->View->gameObject()) + "/Body/ConfirmButton" : std::string();
    });
    ASSERT_FALSE(confirm.empty()) << names[i] << ": the back key closed the result";
    Click(i, confirm);
  }

  // Back in the lobby, a world whose level rose gets its level-up popup.
  Await(RoadInLobby, "every lobby again", 60);
  ASSERT_FALSE(HasFatalFailure());
  // Leaves time for the level-up popup to open, and for a wrong one to appear where none is due.
  h->StepRounds(100);
  EXPECT_TRUE(rose[0]);
  // Checks both directions: a risen level needs the popup on top, and an unchanged one must not
  // have it.
  for (size_t i = 0; i < h->size(); ++i)
    EXPECT_EQ(W(i).Do([] { return RoadTop<UILevelUpPopupState>() != nullptr; }), rose[i]) << names[i];
}

}  // namespace
