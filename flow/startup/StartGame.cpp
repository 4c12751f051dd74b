/*
 * Guards the one-time start: asking for the instance creates the manager, so later components
 * return early.
 */
#include "flow/startup/StartGame.h"

#include "flow/startup/GameStartManager.h"
#include "platform/core/Application.h"

void StartGame::Awake() {
  if (GameStartManager::IsValid()) return;
  platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
  platform::Application::SetTargetFrameRate(kFrameRate);
  GameStartManager::Instance()->GameStart();
}
