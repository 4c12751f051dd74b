#pragma once
// "GlobalScene" loaded for its managers without starting the game: its
// StartGame does nothing once the start manager exists, as after a real start.
#include "flow/startup/GameStartManager.h"
#include "platform/assets/SceneManager.h"

namespace test {

inline bool LoadGlobalScene() {
  GameStartManager::Instance();
  return platform::SceneManager::LoadScene("GlobalScene");
}

}  // namespace test
