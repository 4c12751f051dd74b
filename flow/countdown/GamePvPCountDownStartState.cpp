/*
 * Puts off the base class's reading of the start time until delay_, refilled at each entry, has
 * run out.
 */
#include "flow/countdown/GamePvPCountDownStartState.h"

#include "platform/core/Time.h"

void GamePvPCountDownStartState::OnStartTime() { delay_ = kStartDelay; }

void GamePvPCountDownStartState::OnUpdate() {
  if (delay_ >= 0) {
    delay_ -= platform::Time::deltaTime();
    if (delay_ <= 0) {
      delay_ = -1;
      GamePvPCountDownState::OnStartTime();
    }
  }
  GamePvPCountDownState::OnUpdate();
}
