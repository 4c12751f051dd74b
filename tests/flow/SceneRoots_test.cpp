// The scene roots and their access point: "GlobalScene" holds the access
// manager, each race scene a race root on its track and the race view; the
// current root follows the scene changes and reads as none once its scene is
// gone; the racers' course root is the access point's.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "flow/lobby/GameLobbyView.h"
#include "flow/pvp/GamePvPView.h"
#include "flow/roots/GameAccessManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "racers/hooks/UnitHooks.h"

namespace {

using platform::SceneManager;

// A course root that is no race track (a lobby's or a tutorial's field).
class FieldSection : public BaseSection {
 public:
  void Initialize() override {}
  platform::Vector3 GetStartPosition() override { return platform::Vector3::zero(); }
  platform::Vector3 GetRandomPlacePosition() override { return platform::Vector3::zero(); }
};

}  // namespace

ZCLASS(FieldSection, BaseSection)

namespace {

class SceneRoots : public ::testing::Test {
 protected:
  SceneRoots() {
    EXPECT_TRUE(SceneManager::LoadScene("GlobalScene"));
    access = GameAccessManager::Instance();
  }
  test::TestWorld w;
  GameAccessManager* access = nullptr;
};

TEST_F(SceneRoots, EachRaceSceneHoldsARaceRootOnItsTrackAndTheRaceView) {
  ASSERT_NE(access, nullptr);
  for (const char* scene : {"PvPScene_1", "PvPScene_2"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::LoadScene(scene));
    ASSERT_EQ(GameAccessManager::Instance(), access) << "the manager outlives scene loads";
    access->OnChangeScene(SceneType::PvP);
    GameRootPvP* root = access->GetRootPvP();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(access->GetRootLobby(), nullptr);
    DungeonSection* track = platform::FindObjectOfType<DungeonSection>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(GameAccessManager::Section(), track);
    EXPECT_EQ(GameAccessManager::GetDungeonSection(), track);
    EXPECT_NE(platform::FindObjectOfType<GamePvPView>(), nullptr);
    // The racers rank against the access point's course.
    ASSERT_TRUE(UnitHooks::Course());
    EXPECT_EQ(UnitHooks::Course()(), static_cast<IDungeonCourse*>(track));
  }
}

TEST_F(SceneRoots, AGoneRootAnswersNoneAndSetSectionDoesNothing) {
  ASSERT_TRUE(SceneManager::LoadScene("PvPScene_1"));
  access->OnChangeScene(SceneType::PvP);
  ASSERT_NE(access->GetRootPvP(), nullptr);
  // Into the title: the title has no game root, so the old reference stays and reads as none.
  ASSERT_TRUE(SceneManager::LoadScene("TitleScene"));
  w->Step();
  access->OnChangeScene(SceneType::Title);
  EXPECT_EQ(access->GetRootPvP(), nullptr);
  EXPECT_EQ(GameAccessManager::Section(), nullptr);
  EXPECT_EQ(GameAccessManager::GetDungeonSection(), nullptr);
  platform::GameObject* object = platform::GameObject::Create("Field");
  GameAccessManager::SetSection(object->AddComponent<FieldSection>());
  EXPECT_EQ(GameAccessManager::Section(), nullptr);
  EXPECT_EQ(UnitHooks::Course()(), nullptr);
}

TEST_F(SceneRoots, ASceneWithoutARootOfItsKindLeavesNoneAndAFieldIsNoTrack) {
  ASSERT_TRUE(SceneManager::LoadScene("PvPScene_1"));
  access->OnChangeScene(SceneType::PvP);
  // The title scene has no lobby root: none, not the race root of before.
  ASSERT_TRUE(SceneManager::LoadScene("TitleScene"));
  access->OnChangeScene(SceneType::Lobby);
  EXPECT_EQ(access->gameRoot.get(), nullptr);
  EXPECT_EQ(GameAccessManager::Section(), nullptr);

  // A lobby root on a field: a section, but no track.
  platform::GameObject* object = platform::GameObject::Create("LobbyRoot");
  GameRootLobby* lobby = object->AddComponent<GameRootLobby>();
  access->OnChangeScene(SceneType::Lobby);
  ASSERT_EQ(access->GetRootLobby(), lobby);
  EXPECT_EQ(access->GetRootTutorial(), nullptr);
  FieldSection* field = object->AddComponent<FieldSection>();
  GameAccessManager::SetSection(field);
  EXPECT_EQ(GameAccessManager::Section(), field);
  EXPECT_EQ(GameAccessManager::GetDungeonSection(), nullptr);
  // Arena keeps the current root.
  access->OnChangeScene(SceneType::Arena);
  EXPECT_EQ(access->GetRootLobby(), lobby);
}

TEST_F(SceneRoots, TheLobbySceneHoldsItsLobbyRootWithTheNavigationBuilderAndTheLobbyView) {
  ASSERT_TRUE(SceneManager::LoadScene("LobbyScene_2"));
  access->OnChangeScene(SceneType::Lobby);
  GameRootLobby* root = access->GetRootLobby();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->NavMeshBuilder.get(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<GameLobbyView>(), nullptr);
}

}  // namespace
