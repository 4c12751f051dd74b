#pragma once
// The scene-change transition as the flow's run states use it: the screen is
// covered, `onCovered` switches the game state under it, and the transition
// opens when `ready` answers true (polled by the transition). Without a
// transition object (a world without "GlobalScene") the switch runs at once.
// OneSecondAfterLoaded answers true 1 s of real time after the current main
// game state stopped being a T that still has its scene loader.
#include <functional>
#include <memory>

#include "framework/states/GameStateManager.h"
#include "platform/core/Time.h"

namespace SceneTransition {

constexpr float kOpenDelay = 1.0f;

void Show(std::function<void()> onCovered, std::function<bool()> ready);

// A predicate that answers true `kOpenDelay` seconds after `isLoading` last answered true.
std::function<bool()> OneSecondAfter(std::function<bool()> isLoading);

// The current main game state is a T whose scene loader is still there.
template <class T>
bool IsLoading() {
  if (!Zindle::GameStateManager::IsValid()) return false;
  auto state = std::dynamic_pointer_cast<T>(Zindle::GameStateManager::Instance()->GetCurrentState());
  return state && state->SceneLoader != nullptr;
}

template <class T>
std::function<bool()> OneSecondAfterLoaded() {
  return OneSecondAfter([] { return IsLoading<T>(); });
}

}  // namespace SceneTransition
