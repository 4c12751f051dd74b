// The tutorial field on a world connected to the room server: the ready state
// loads "TutorialScene", the field's view waits for the disconnect to finish
// before going offline, finds "TutorialRoom" at once and places the avatar
// and seven walkers (their course copies without fences or goal lines), its
// controls carrying the lesson pages' focus keys;
// "OnDungeonLeave" leaves the room and offline mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "flow/roots/GameAccessManager.h"
#include "flow/startup/GameStartManager.h"
#include "flow/tutorial/GameTutorialReadyState.h"
#include "flow/tutorial/TutorialSection.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/room/RoomClient.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tests/support/game/GameWorlds.h"
#include "ui/tutorial/TutorialManager.h"

namespace {

using platform::room::ClientState;

TEST(TutorialField, ConnectedWorldGoesOfflineAfterTheDisconnectAndPlacesAvatarAndWalkers) {
  harness::HarnessOptions o;
  o.worlds.push_back(harness::WorldSpec("player"));
  o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
  o.backend.contentDirectory = o.contentDirectory;
  auto started = harness::StartGameWorlds(std::move(o));
  ASSERT_TRUE(started) << started.message();
  std::unique_ptr<harness::GameHarness> h = std::move(*started);
  harness::HarnessWorld& w = h->world(0);
  ASSERT_TRUE(w.Do([&] {
    GameStartManager::Instance();  // the scene's start component leaves the game unstarted
    PoolManager::Instance()->Initialize();
    Data::Instance()->Initialize();
    return platform::SceneManager::LoadScene("GlobalScene") && w.room().ConnectUsingSettings();
  }));
  auto connected = h->StepUntil([&] { return w.Do([&] { return w.room().IsConnectedAndReady(); }); }, 10, "connected");
  ASSERT_TRUE(connected) << connected.failure;

  // Every frame until offline: connected or fully disconnected, never offline mid-disconnect.
  bool offlineWhileDisconnecting = false;
  w.Do([] { Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTutorialReadyState>(); });
  auto offline = h->StepUntil(
      [&] {
        return w.Do([&] {
          platform::room::RoomClient& client = w.room();
          if (client.OfflineMode() && client.NetworkClientState() == ClientState::Disconnecting)
            offlineWhileDisconnecting = true;
          return client.OfflineMode();
        });
      },
      20, "offline");
  ASSERT_TRUE(offline) << offline.failure;
  EXPECT_FALSE(offlineWhileDisconnecting);
  w.Do([&] {
    platform::room::RoomClient& client = w.room();
    EXPECT_FALSE(client.IsConnected());
    ASSERT_NE(client.CurrentRoom(), nullptr) << "the offline room exists at once";
    EXPECT_EQ(client.CurrentRoom()->name(), "TutorialRoom");
    EXPECT_TRUE(Zindle::GameStateManager::Instance()->IsState<GameTutorialRunState>());
  });

  auto placed = h->StepUntil([&] { return w.Do([] { return UnitManager::Instance()->TownAIUnitDic.size() >= 7; }); },
                             10, "walkers");
  ASSERT_TRUE(placed) << placed.failure;
  h->StepSeconds(1.0);
  w.Do([] {
    UnitManager* units = UnitManager::Instance();
    EXPECT_EQ(units->TownAIUnitDic.size(), 7u) << "a refresh only tops up";
    GameUnit* avatar = units->GetMinePlayerUnit();
    ASSERT_NE(avatar, nullptr);
    auto* section = dynamic_cast<TutorialSection*>(GameAccessManager::Section());
    ASSERT_NE(section, nullptr);
    const platform::Vector3 start = section->GetStartPosition();
    EXPECT_LT((avatar->transform()->position() - start).magnitude(), 1.0f);
    // The walkers' course copies have the field's segments without goal lines
    // or fences: nothing of theirs stops the avatar or counts as its goal.
    for (const auto& [id, entry] : units->TownAIUnitDic) {
      (void)id;
      GameUnitModel* model = entry.unit ? entry.unit->UnitModel() : nullptr;
      auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
      DungeonSectionObject* copy = course ? course->Copy() : nullptr;
      ASSERT_NE(copy, nullptr) << id;
      EXPECT_EQ(copy->GetSectionCount(), 5);
      for (const auto& element : copy->sectionList) {
        auto* segment = dynamic_cast<TutorialSectionElement*>(element.get());
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->goFence.get(), nullptr);
        EXPECT_EQ(segment->goTrigger.get(), nullptr);
      }
    }
    // The lesson pages point at the scene's controls.
    for (const char* key : {"Tuto_Joystick", "Tuto_SkillButton"})
      EXPECT_NE(TutorialManager::Instance()->GetFocusObject(key), nullptr) << key;
  });

  w.Do([] { Zindle::GameStateManager::Send("OnDungeonLeave"); });
  h->StepSeconds(0.2);
  w.Do([&] {
    EXPECT_FALSE(w.room().OfflineMode()) << "the lobby's next match must reach the server";
    EXPECT_FALSE(w.room().InRoom());
    EXPECT_EQ(UnitManager::Instance()->GetMinePlayerUnit(), nullptr);
  });
}

}  // namespace
