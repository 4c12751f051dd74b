// The game content this layer reads: the pool and toast templates, the atlas,
// font and overlay clips, and the scenes' UI roots, global overlays, camera
// rigs and fading walls, each loaded as the game loads it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "framework/pools/Pool.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Layer.h"
#include "gamedata/pools/PoolName.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIToastText.h"
#include "gamedata/ui/UIToastView.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace {

using platform::Resources;
using platform::SceneManager;

TEST(GameContent, EveryGameSceneLoadsFromContent) {
  test::TestWorld w;
  for (const char* name :
       {"GlobalScene", "TitleScene", "LobbyScene_2", "PvPScene_1", "PvPScene_2", "TutorialScene", "Demo"}) {
    SCOPED_TRACE(name);
    // Made anew for each scene, before the load, so an error is counted against the scene that
    // logged it.
    platform::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene(name));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
    // The count stays at 1 through all seven loads, so LoadScene() replaces the open scene and
    // does not add to it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(platform::GameObject::Find(name), nullptr);
  }
}

TEST(GameContent, ThePoolTemplatesNameTheirPoolsAfterTheirFiles) {
  test::TestWorld w;
  for (const char* name :
       {PoolName::UI, PoolName::Effect, PoolName::ActorView, PoolName::Bullet, PoolName::Town, PoolName::Section}) {
    auto* pool = Resources::Load<Zindle::Pool>(std::string("Prefab/Pool/") + name);
    ASSERT_NE(pool, nullptr) << name;
    // The same constant builds the path and is compared with the stored Name. Renaming a pool
    // means changing the constant, the file name and the Name inside the asset together.
    EXPECT_EQ(pool->Name, name);
  }
  auto* ui = Resources::Load<Zindle::Pool>("Prefab/Pool/UIPool");
  std::vector<std::string> templates;
  for (const Zindle::Spawner& spawner : ui->SpawnList) templates.push_back(spawner.Name());
  // The comparison covers order as well as content, so adding, removing or moving a spawner in the
  // asset needs the same change in this list.
  EXPECT_EQ(templates, (std::vector<std::string>{
                           "UIToastView", "UIToastText", "UIEmoji", "UIInk", "UICountDownElement",
                           "UICountDownElementGo", "UICountDownElementFinish", "UICountDownElementTimeOver",
                           "UICountDownElementWin", "UICountDownElementLose", "UIUnitCollectionElement", "UIMapElement",
                           "UIPvPControllerABView", "UIPvPControllerColorMatchView", "UIPvPControllerSequentialView",
                           "UIPvPControllerTimingView", "UIPvPControllerSkunkView"}));
}

TEST(GameContent, TheToastTemplatesCarryTheirParts) {
  test::TestWorld w;
  EXPECT_NE(Resources::Load<UIToastView>("Prefab/UI/UIToastView"), nullptr);
  // The references are read from the loaded template, with no copy spawned, so an unassigned part
  // shows up here and not first when a toast is displayed.
  auto* line = Resources::Load<UIToastText>("Prefab/UI/UIToastText");
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->CanvasGroup.get(), nullptr);
  EXPECT_NE(line->rectTransform.get(), nullptr);
  EXPECT_NE(line->TextDescription.get(), nullptr);
}

TEST(GameContent, TheOverlayClipsEndWithTheirEndEvent) {
  test::TestWorld w;
  struct Case {
    const char* controller;
    std::vector<const char*> states;
  };
  const Case cases[] = {
      {"Animation/UITransition", {"UITransition_Out", "UITransition_OutForce", "UITransition_In"}},
      {"Animation/UIFade", {"UIFade_Out", "UIFade_In"}},
      {"Animation/UILetterBox", {"Show"}},
  };
  for (const Case& c : cases) {
    auto* controller = Resources::Load<platform::AnimatorController>(c.controller);
    ASSERT_NE(controller, nullptr) << c.controller;
    // The default state must be Idle, so that an overlay does not begin with one of its
    // transitions as soon as it exists.
    EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultStateIndex())].name, "Idle");
    for (const char* name : c.states) {
      const int index = controller->FindState(name);
      // A state that is not found gives a negative index. Cast to size_t it would become a huge
      // subscript, so the test has to stop here and not merely note the failure.
      ASSERT_GE(index, 0) << name;
      const platform::AnimatorState& state = controller->states()[static_cast<size_t>(index)];
      // A looping clip would reach its end event again on each pass, so the end would be reported
      // more than once.
      EXPECT_FALSE(state.isLooping()) << name;
      ASSERT_EQ(state.clipEvents().size(), 1u) << name;
      EXPECT_EQ(state.clipEvents()[0].functionName, "CallAnim_End");
      // The event sits exactly at the clip's length. With an earlier time the end would be
      // reported while the overlay is still moving.
      EXPECT_FLOAT_EQ(state.clipEvents()[0].time, state.clipLength()) << name;
    }
  }
}

TEST(GameContent, TheGlobalSceneHoldsTheUIManagerAndTheResources) {
  test::TestWorld w;
  platform::LogCapture log;
  ASSERT_TRUE(SceneManager::LoadScene("GlobalScene"));
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  // Asserted and not just expected, because the next lines read through this pointer.
  ASSERT_NE(ui->Transition.get(), nullptr);
  // The player has to sit on the transition's own object. Comparing the two owners catches a
  // reference wired to the player of another overlay, which a null check would let through.
  EXPECT_EQ(ui->Transition->animatorPlayer->gameObject(), ui->Transition->gameObject());
  EXPECT_NE(ui->Transition->animatorPlayer->animator.get(), nullptr);
  EXPECT_NE(ui->Fade->animatorPlayer.get(), nullptr);
  EXPECT_NE(ui->LetterBox->animatorPlayer.get(), nullptr);
  EXPECT_NE(ui->LetterBox->goFrame.get(), nullptr);
  EXPECT_NE(ui->Loading->GoFrame.get(), nullptr);
  // The loading frame has to be stored switched off, or it would show as soon as the scene is
  // loaded. activeSelf() reads the object's own flag, whatever its parents are set to.
  EXPECT_FALSE(ui->Loading->GoFrame->activeSelf());
  ResourceManager* resources = ResourceManager::Instance();
  ASSERT_NE(resources, nullptr);
  EXPECT_NE(resources->atlas.get(), nullptr);
  EXPECT_NE(resources->fontAsset.get(), nullptr);
}

TEST(GameContent, EverySceneHasTheUIRootOfItsKind) {
  test::TestWorld w;
  ASSERT_TRUE(SceneManager::LoadScene("GlobalScene"));
  // The manager comes with GlobalScene but is used after each later LoadScene(), which replaces
  // that scene. It therefore has to outlive the scene that brought it, and this pointer stays
  // valid through the loop.
  UIManager* ui = UIManager::Instance();
  struct Case {
    const char* scene;
    SceneType type;
  };
  for (const Case& c : {Case{"TitleScene", SceneType::Title}, Case{"TutorialScene", SceneType::Tutorial},
                        Case{"LobbyScene_2", SceneType::Lobby}, Case{"PvPScene_1", SceneType::PvP},
                        Case{"PvPScene_2", SceneType::PvP}}) {
    platform::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene(c.scene)) << c.scene;
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << c.scene;
    // Called after LoadScene(), because the manager has to pick up the UI root of the scene that
    // has just been loaded.
    ui->OnChangeScene(c.type);
    ASSERT_NE(ui->uiRoot.get(), nullptr) << c.scene;
    // Of the four typed getters just the one matching the scene may give a root. For TitleScene
    // that is GetRootTitle(), while the tutorial, lobby and PvP getters must give null.
    EXPECT_EQ(ui->GetRootTitle() != nullptr, c.type == SceneType::Title);
    EXPECT_EQ(ui->GetRootTutorial() != nullptr, c.type == SceneType::Tutorial);
    EXPECT_EQ(ui->GetRootLobby() != nullptr, c.type == SceneType::Lobby);
    EXPECT_EQ(ui->GetRootPvP() != nullptr, c.type == SceneType::PvP);
    for (platform::Transform* parent :
         {ui->UICanvasRoot(), ui->UIPopupRoot(), ui->UIEffectRoot(), ui->UIToastRoot(), ui->UIPopoverRoot()})
      EXPECT_NE(parent, nullptr) << c.scene;
    // Only the two race scenes get past this condition; the others have just been shown to give
    // null here.
    if (UIRootPvP* race = ui->GetRootPvP()) {
      EXPECT_NE(race->OffsetController.get(), nullptr);
    }
  }
}

TEST(GameContent, TheRaceScenesHaveACameraRigAndFadingWalls) {
  for (const auto& [scene, wallCount] : {std::pair{"PvPScene_1", 4u}, std::pair{"PvPScene_2", 4u}}) {
    // A new world for each scene, so the second round cannot find the camera manager or the walls
    // of the first.
    test::TestWorld w;
    ASSERT_TRUE(SceneManager::LoadScene(scene));
    CameraManager* camera = CameraManager::Instance();
    ASSERT_NE(camera, nullptr) << scene;
    EXPECT_EQ(camera->MainCamera.get(), platform::Camera::main());
    EXPECT_TRUE(camera->isAlpha);
    std::vector<WallAlphaRenderer*> walls = platform::FindObjectsOfType<WallAlphaRenderer>();
    // The count is part of the scene's content, so adding or removing a fading wall there means
    // changing the number in the table above.
    EXPECT_EQ(walls.size(), wallCount) << scene;
    for (WallAlphaRenderer* wall : walls) {
      EXPECT_EQ(wall->gameObject()->layer(), Layer::LAYER_WALL());
      EXPECT_NE(wall->renderer.get(), nullptr);
      // Nothing has been targeted and no frame has been stepped yet, so each wall must still be
      // fully opaque.
      EXPECT_FLOAT_EQ(wall->Alpha(), 1.0f);
    }
  }
}

TEST(GameContent, AUnitBehindTheFirstWallOfTheTrackFadesIt) {
  test::TestWorld w;
  ASSERT_TRUE(SceneManager::LoadScene("PvPScene_1"));
  platform::GameObject* unit = platform::GameObject::Create("Unit");
  // The unit is the only target given to the camera. At z = 8 it is hidden by the first wall
  // alone, so the second one serves as the counter-check that fading is not applied to the whole
  // track.
  unit->transform()->SetPosition({0, 0, 8});
  CameraManager::Instance()->AddTarget(unit->transform());
  // Two seconds leave the fade time to finish. The check below wants an alpha of exactly 0, not a
  // value on the way there.
  w->StepSeconds(2);
  platform::GameObject* first = platform::GameObject::Find("Walls/Wall_1");
  platform::GameObject* second = platform::GameObject::Find("Walls/Wall_2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(first->GetComponent<WallAlphaRenderer>()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(second->GetComponent<WallAlphaRenderer>()->Alpha(), 1.0f);
}

}  // namespace
