// The way into the tutorial and out of it: a new player's start goes from the
// title into the practice field, whose pages change the avatar's character
// ("R4") and segment (opening the fences behind it), and the last page leads
// to the lobby, online again, so
// that the lobby's quick match meets another player; the next start of the
// same player goes straight to the lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/startup/StartupExits.h"
#include "flow/tutorial/BaseUITutorialState.h"
#include "flow/tutorial/GameTutorialReadyState.h"
#include "flow/tutorial/TutorialSection.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "platform/room/RoomClient.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameWorlds.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

using TutorialType = UserTutorial::TutorialType;

std::string TutorialGameStateName() {
  auto s = Zindle::GameStateManager::Instance()->GetCurrentState();
  if (std::dynamic_pointer_cast<GameTutorialReadyState>(s)) return "GameTutorialReadyState";
  if (std::dynamic_pointer_cast<GameTutorialRunState>(s)) return "GameTutorialRunState";
  if (std::dynamic_pointer_cast<GameLobbyReadyState>(s)) return "GameLobbyReadyState";
  if (std::dynamic_pointer_cast<GameLobbyRunState>(s)) return "GameLobbyRunState";
  return "other";
}

bool LobbyRuns() {
  return std::dynamic_pointer_cast<GameLobbyRunState>(Zindle::GameStateManager::Instance()->GetCurrentState()) &&
         std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState());
}

// The Battle sequencer of the overlay, or null.
BaseTutorialStateData* Sequencer() {
  UITutorialView* view = UITutorialView::Current();
  return view && view->Model ? view->Model->CurrentTutorialData.get() : nullptr;
}

// The avatar's character and the segment its course copy is in (-1 without one).
struct AvatarSpot {
  std::string key;
  int segment = -1;
  std::vector<bool> fences;  // each segment's fence up
};

AvatarSpot Avatar() {
  AvatarSpot spot;
  GameUnit* avatar = UnitManager::Instance()->GetMinePlayerUnit();
  GameUnitModel* model = avatar ? avatar->UnitModel() : nullptr;
  if (!model) return spot;
  if (model->unitData) spot.key = model->unitData->key;
  auto* course = dynamic_cast<UnitCourse*>(model->Section.get());
  DungeonSectionObject* copy = course ? course->Copy() : nullptr;
  if (!copy) return spot;
  for (size_t i = 0; i < copy->sectionList.size(); ++i) {
    if (copy->sectionList[i].get() == copy->CurrentSection()) spot.segment = static_cast<int>(i);
    auto* element = dynamic_cast<TutorialSectionElement*>(copy->sectionList[i].get());
    spot.fences.push_back(element && element->goFence && element->goFence->activeSelf());
  }
  return spot;
}

class TutorialEntryTest : public ::testing::Test {
 protected:
  template <class F>
  decltype(auto) A(F&& f) {
    return game->world(0).Do(std::forward<F>(f));
  }
  template <class F>
  decltype(auto) B(F&& f) {
    return game->world(1).Do(std::forward<F>(f));
  }
  // Two players on one room server and backend, their folders kept across
  // harnesses; the second goes straight to the lobby.
  void Start() {
    game.reset();
    harness::HarnessOptions o;
    for (const auto* folder : {&dataA, &dataB}) {
      harness::WorldSpec spec(folder == &dataA ? "A" : "B");
      spec.dataDirectory = folder->path();
      o.worlds.push_back(spec);
    }
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.databasePath.clear();
    o.backend.dataDirectory = backendData.path();
    o.identitySecret = "tutorial-entry-test-secret";
    auto started = harness::StartGameWorlds(std::move(o));
    ASSERT_TRUE(started) << started.message();
    game = std::move(*started);
    game->world(1).Do([] {
      StartupExits::Instance()->toTutorial = [] {
        Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(
            Zindle::CreateEventParam(false));
      };
    });
    trace.clear();
  }
  // Boots A (and B when asked), tracing A's main states, until `until` holds on A.
  void Run(bool withB, const std::function<bool()>& until, const char* what) {
    ASSERT_TRUE(harness::Boot(game->world(0)));
    if (withB) {
      ASSERT_TRUE(harness::Boot(game->world(1)));
    }
    Step(until, what);
  }
  void Step(const std::function<bool()>& until, const char* what, double seconds = 120) {
    harness::DriveResult r = game->StepUntil(
        [&] {
          return A([&] {
            const std::string name = TutorialGameStateName();
            if (name != "other" && (trace.empty() || trace.back() != name)) trace.push_back(name);
            return until();
          });
        },
        seconds, what);
    ASSERT_TRUE(r) << r.failure;
  }

  test::TempDir dataA{"zindle-tutorial-entry-a"};
  test::TempDir dataB{"zindle-tutorial-entry-b"};
  test::TempDir backendData{"zindle-tutorial-entry-backend"};
  std::unique_ptr<harness::GameHarness> game;
  std::vector<std::string> trace;
};

TEST_F(TutorialEntryTest, ANewPlayerPlaysThePracticeFieldThenMeetsAnotherPlayerOnlineAndNextTimeGoesToTheLobby) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Run(
      true, [] { return Sequencer() != nullptr && UnitManager::Instance()->GetMinePlayerUnit() != nullptr; },
      "the tutorial's first page");
  A([] {
    EXPECT_TRUE(Zindle::UIStateManager::Instance()->IsState<UITutorialRunState>());
    EXPECT_TRUE(platform::room::RoomClient::Current().OfflineMode());
  });
  const std::vector<std::string> keys = A([] {
    const auto* list =
        Zindle::Table::TableAccess::GetDefineNameList(Zindle::Table::TableItemKeys::DNL_TUTORIAL_UNIT_KEYS);
    return list ? *list : std::vector<std::string>();
  });
  ASSERT_GE(keys.size(), 4u);

  // Each page advanced from outside as soon as it plays; after a character
  // page the avatar is the listed character in the listed segment.
  struct Change {
    int lesson;
    size_t unit;
    int segment;
  };
  const std::vector<Change> changes = {{61, 1, 1}, {62, 2, 2}, {63, 3, 3}, {64, 3, 4}};
  std::vector<int> lessons;
  for (int page = 0;; ++page) {
    Step([&] { return !Sequencer() || (Sequencer()->Index == page && !Sequencer()->IsLeaving()); }, "the next page");
    ASSERT_FALSE(HasFatalFailure());
    const int lesson = A([] { return Sequencer() ? Sequencer()->CurrentTableTutorialData->exceptionNum() : -1; });
    if (lesson < 0) break;
    lessons.push_back(lesson);
    A([] { Zindle::UIStateManager::Send("OnNextTutorialPage"); });
    for (const Change& c : changes) {
      if (c.lesson != lesson) continue;
      SCOPED_TRACE(lesson);
      Step([&] { return Avatar().key == keys[c.unit]; }, "the new character", 5);
      const AvatarSpot spot = A(Avatar);
      EXPECT_EQ(spot.segment, c.segment);
      // Only the segment the avatar is in is fenced: the ones left opened, the ones ahead wait.
      std::vector<bool> fences(5, false);
      fences[static_cast<size_t>(c.segment)] = true;
      EXPECT_EQ(spot.fences, fences);
    }
  }
  EXPECT_EQ(lessons.size(), 21u);
  EXPECT_EQ(lessons.back(), 100);

  Step(LobbyRuns, "the lobby");
  const std::vector<std::string> intoLobby = {"GameTutorialReadyState", "GameTutorialRunState", "GameLobbyReadyState",
                                              "GameLobbyRunState"};
  ASSERT_GE(trace.size(), intoLobby.size());
  EXPECT_EQ(std::vector<std::string>(trace.end() - 4, trace.end()), intoLobby);
  A([] {
    EXPECT_TRUE(Data::User::Tutorial()->IsTutorialComplete(TutorialType::Battle));
    EXPECT_FALSE(platform::room::RoomClient::Current().OfflineMode());
  });

  // Both players' quick matches meet in one room on the server.
  auto lobbyB = game->StepUntil([&] { return B(LobbyRuns); }, 60, "B's lobby");
  ASSERT_TRUE(lobbyB) << lobbyB.failure;
  for (auto* w : {&game->world(0), &game->world(1)})
    w->Do([] {
      Data::Game::Dungeon()->Initialize(Zindle::Table::MatchType::Personal);
      Zindle::UIStateManager::Send("OnQuickMatch");
    });
  auto inRoom = [](harness::HarnessWorld& w) {
    return w.Do([] {
      platform::room::RoomClient& client = platform::room::RoomClient::Current();
      return client.InRoom() && client.IsConnected() && client.CurrentRoom()->PlayerCount() == 2;
    });
  };
  auto met = game->StepUntil([&] { return inRoom(game->world(0)) && inRoom(game->world(1)); }, 30, "one room");
  ASSERT_TRUE(met) << met.failure;
  EXPECT_EQ(A([] { return platform::room::RoomClient::Current().CurrentRoom()->name(); }),
            B([] { return platform::room::RoomClient::Current().CurrentRoom()->name(); }));

  // The saved completion holds at the next start.
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Run(false, LobbyRuns, "the lobby again");
  EXPECT_EQ(trace, (std::vector<std::string>{"GameLobbyRunState"})) << "no tutorial state";
}

}  // namespace
