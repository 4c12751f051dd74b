/*
 * Runs the start-up and then hands over to the next scene, in two halves joined by events.
 * CorProcess does the loading and leaves a loader in SceneLoader; later the covered transition
 * raises IsNextScene, and only then does OnUpdate activate the scene, drop the loader and go on.
 * Those two fields are shared by the routine, the transition's callbacks and the update.
 */
#include "flow/startup/GameTitleRunState.h"

#include <string>
#include <utility>

#include "flow/startup/GameSceneManager.h"
#include "flow/startup/SceneTransition.h"
#include "flow/startup/StartupExits.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Time.h"

void GameTitleRunState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameTitleState::SetParams(std::move(stateParams));
  SceneLoader = nullptr;
  IsNextScene = false;
  Zindle::UIStateManager::Send("OnStateLoadingComplete");
}

void GameTitleRunState::OnEnter() {
  BaseGameTitleState::OnEnter();
  StartupExits::Install();
  GameSceneManager::Instance()->OnChangeScene(SceneType::Title);
  if (!GlobalData::IsTestMode()) Zindle::GameStateManager::Send("OnStartLoadScene");
}

void GameTitleRunState::OnExit() {
  BaseGameTitleState::OnExit();
  // The routine works through a raw pointer to this state, so it is stopped here and cannot resume
  // on a state that has been left.
  platform::StopRoutine(process_);
  process_ = {};
  if (SceneLoader && Owner) Owner->RemoveSubState(SceneLoader.get());
  SceneLoader = nullptr;
}

void GameTitleRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameTitleState::OnEvent(msg);
  if (msg.Msg == "OnStartLoadScene") {
    // A repeated event while the routine still runs is ignored, which keeps a second start-up and
    // a second loader from being made.
    if (Owner && !platform::IsRoutineRunning(process_)) process_ = platform::StartRoutine(Owner, CorProcess(this));
  } else if (msg.Msg == "OnGotoScene") {
    GoToScene();
  }
}

platform::Routine GameTitleRunState::CorProcess(GameTitleRunState* self) {
  GameSceneManager* scenes = GameSceneManager::Instance();
  co_await GameSceneManager::CorBeforeLoad(scenes);
  self->SetNextScene();
  // Without an owner no loader is made; the null test lets the routine pass on to the after-load
  // part instead of waiting forever.
  co_await platform::WaitUntil{[self] { return !self->SceneLoader || self->SceneLoader->IsLoad(); }};
  co_await GameSceneManager::CorAfterLoad(scenes);
}

void GameTitleRunState::SetNextScene() {
  if (Owner)
    SceneLoader = Owner->AddSubState<Zindle::SceneLoadState>(Zindle::CreateEventParam(std::string(kNextScene), true));
}

// Neither callback captures this state. Each looks up the current state when it is called, because
// the state may have been replaced by then; a current state of another type counts as no longer
// loading.
void GameTitleRunState::GoToScene() {
  SceneTransition::Show(
      [] {
        if (!Zindle::GameStateManager::IsValid()) return;
        if (auto run =
                std::dynamic_pointer_cast<GameTitleRunState>(Zindle::GameStateManager::Instance()->GetCurrentState()))
          run->IsNextScene = true;
      },
      SceneTransition::OneSecondAfter([] {
        if (!Zindle::GameStateManager::IsValid()) return false;
        auto run =
            std::dynamic_pointer_cast<GameTitleRunState>(Zindle::GameStateManager::Instance()->GetCurrentState());
        // Also true once OnUpdate has lowered the flag while this state is still current, so the
        // delay normally counts from the switch to the next state.
        return run && (run->SceneLoader != nullptr || !run->IsNextScene);
      }));
}

void GameTitleRunState::OnUpdate() {
  BaseGameTitleState::OnUpdate();
  if (!IsNextScene) return;
  if (SceneLoader) {
    if (!SceneLoader->IsActiveScene()) SceneLoader->SetAfterLoading();
    if (SceneLoader->IsCompleted()) {
      if (Owner) Owner->RemoveSubState(SceneLoader.get());
      SceneLoader = nullptr;
    }
    return;
  }
  // Lowered before going on, so a further update of this state cannot leave the title twice.
  IsNextScene = false;
  StartupExits::GoOnFromTitle();
}
