#include "framework/states/SceneLoadState.h"

#include <gtest/gtest.h>

#include "ContentTestWorld.h"
#include "framework/states/GameStateManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Log.h"

using namespace Zindle;
using platform::SceneManager;

namespace {

struct RunState : BaseGameState {};

// A scene's ready state as the game flow writes it: it adds the loader on
// entry, lets the scene activate when allowed to, then removes the loader and
// enters its run state.
struct ReadyState : BaseGameState {
  std::shared_ptr<SceneLoadState> loader;
  bool mayActivate = false;

  void OnEnter() override { loader = Owner->AddSubState<SceneLoadState>(CreateEventParam(std::string("TitleScene"))); }
  void OnUpdate() override {
    BaseGameState::OnUpdate();
    if (!loader) return;
    if (!loader->IsActiveScene()) {
      if (mayActivate) loader->SetAfterLoading();
    } else if (loader->IsCompleted()) {
      Owner->RemoveSubStateImmediately(loader.get());
      loader = nullptr;
      SetNextStateImmediately<RunState>();
    }
  }
};

std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

// The game's scenes hold components of the layers above the framework: these
// tests load stand-ins under their names, each a root of the same name.
class SceneWorld : public test::ContentTestWorld {
 public:
  SceneWorld() {
    for (const char* name : {"TitleScene", "LobbyScene_2", "PvPScene_1", "TutorialScene", "Demo"})
      Write(std::string("Scenes/") + name + ".scene.json", std::string(R"({"roots": [{"name": ")") + name + R"("}]})");
  }
};

TEST(SceneLoadStateTest, ReadyStateLoadsHeldAtNinetyPercentThenEntersItsRunState) {
  SceneWorld w;
  GameStateManager* game = GameStateManager::Instance();
  game->SetNextStateImmediately<ReadyState>();
  auto ready = std::dynamic_pointer_cast<ReadyState>(game->GetCurrentState());
  ASSERT_NE(ready, nullptr);
  std::shared_ptr<SceneLoadState> loader = ready->loader;
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->SceneName, "TitleScene");
  EXPECT_TRUE(loader->IsAsyncLoad());
  EXPECT_FALSE(game->IsState<SceneLoadState>());  // entered at the next frame
  const std::string before = ActiveScene();

  w->StepSeconds(1.0);
  ASSERT_NE(loader->AsyncState(), nullptr);
  EXPECT_FLOAT_EQ(loader->AsyncState()->progress(), 0.9f);
  EXPECT_TRUE(loader->IsLoad());
  EXPECT_FALSE(loader->IsActiveScene());
  EXPECT_FALSE(loader->IsCompleted());
  EXPECT_EQ(ActiveScene(), before);  // held
  EXPECT_TRUE(game->IsState<ReadyState>());

  ready->mayActivate = true;
  w->StepFrames(6);
  EXPECT_EQ(ActiveScene(), "TitleScene");
  EXPECT_TRUE(game->IsState<RunState>());
  EXPECT_FALSE(game->IsState<SceneLoadState>());
  // Removed: its fields are reset for the next use.
  EXPECT_EQ(loader->AsyncState(), nullptr);
  EXPECT_FALSE(loader->IsCompleted());
  EXPECT_FALSE(loader->IsLoad());
  EXPECT_TRUE(GameStateManager::IsValid());  // the manager survives the change
}

TEST(SceneLoadStateTest, SetAfterLoadingDoesNothingBeforeTheHoldPoint) {
  SceneWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("LobbyScene_2")));
  loader->SetAfterLoading();
  w->StepSeconds(1.0);
  ASSERT_TRUE(loader->IsLoad());
  EXPECT_FALSE(loader->AsyncState()->allowSceneActivation());
  EXPECT_NE(ActiveScene(), "LobbyScene_2");
}

TEST(SceneLoadStateTest, DirectLoadCompletesAtOnceAfterTheClearing) {
  SceneWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("PvPScene_1"), false));
  EXPECT_FALSE(loader->IsAsyncLoad());
  w->StepSeconds(0.5);
  EXPECT_EQ(loader->AsyncState(), nullptr);
  EXPECT_TRUE(loader->IsCompleted());
  EXPECT_TRUE(loader->IsActiveScene());
  EXPECT_EQ(ActiveScene(), "PvPScene_1");
}

// The clearing waits min(0.5 - elapsed, 0.1) seconds once the unload is done.
TEST(SceneLoadStateTest, ClearingWaitShrinksWhenTheUnloadTookLong) {
  struct Case {
    double firstFrame;   // length of the frame in which the unload finishes
    double startsAfter;  // seconds of the wait that follows
  };
  for (const Case c : {Case{1.0 / 60, 0.1}, Case{0.45, 0.05}}) {
    SCOPED_TRACE(c.firstFrame);
    SceneWorld w;
    GameStateManager* game = GameStateManager::Instance();
    auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("Demo")));
    w->Step(c.firstFrame / 2);  // the unload finishes at the end of this frame
    w->Step(c.firstFrame / 2);  // seen done here: elapsed = firstFrame
    w->Step(c.startsAfter - 0.01);
    EXPECT_EQ(loader->AsyncState(), nullptr);
    w->Step(0.02);
    EXPECT_NE(loader->AsyncState(), nullptr);
  }
}

TEST(SceneLoadStateTest, RemovingAHeldLoadLetsTheSceneActivate) {
  SceneWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("TutorialScene")));
  w->StepSeconds(1.0);
  ASSERT_TRUE(loader->IsLoad());
  auto op = loader->AsyncState();
  game->RemoveSubStateImmediately(loader.get());
  EXPECT_TRUE(op->allowSceneActivation());
  EXPECT_FALSE(loader->IsCompleted());
  EXPECT_FALSE(loader->IsLoad());
  w->StepFrames(3);
  EXPECT_EQ(ActiveScene(), "TutorialScene");
}

TEST(SceneLoadStateTest, ASceneThatCannotLoadFailsInsteadOfHanging) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async);
    SceneWorld w;
    platform::LogCapture log;
    GameStateManager* game = GameStateManager::Instance();
    auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("NoSuchScene"), async));
    w->StepSeconds(1.0);
    EXPECT_TRUE(loader->IsFailed());
    EXPECT_FALSE(loader->IsCompleted());
    EXPECT_FALSE(loader->IsActiveScene());
    EXPECT_EQ(log.Count(platform::LogType::Error, "[Zindle SceneLoadState]"), 1);
  }
}

TEST(SceneLoadStateTest, RemovalStopsTheTasksSoAReusedInstanceIsLeftAlone) {
  SceneWorld w;
  GameStateManager* game = GameStateManager::Instance();
  auto loader = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("TitleScene")));
  w->Step();  // still clearing
  game->RemoveSubStateImmediately(loader.get());
  const std::string before = ActiveScene();
  w->StepSeconds(1.0);
  EXPECT_EQ(loader->AsyncState(), nullptr);  // the load step never ran
  EXPECT_EQ(ActiveScene(), before);

  // The stored instance is taken again for the next load, which alone runs.
  auto again = game->AddSubStateImmediately<SceneLoadState>(CreateEventParam(std::string("Demo"), false));
  EXPECT_EQ(again, loader);
  w->StepSeconds(1.0);
  EXPECT_EQ(ActiveScene(), "Demo");
  EXPECT_TRUE(again->IsCompleted());
}

}  // namespace
