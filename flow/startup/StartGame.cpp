#include "flow/startup/StartGame.h"

#include "flow/startup/GameStartManager.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"

namespace {

struct StartGameSwitch {
  bool enabled = false;
};

}  // namespace

void StartGame::SetEnabled(bool enabled) { platform::World::Current().Slot<StartGameSwitch>().enabled = enabled; }

bool StartGame::IsEnabled() { return platform::World::Current().Slot<StartGameSwitch>().enabled; }

void StartGame::Awake() {
  if (!IsEnabled() || GameStartManager::IsValid()) return;
  platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
  platform::Application::SetTargetFrameRate(kFrameRate);
  GameStartManager::Instance()->GameStart();
}
