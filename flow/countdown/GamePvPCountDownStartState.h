#pragma once
// The race start count-down: 5 seconds under "rgscd", done under "rgscdc".
// It reads its start time 1.0 s (game time) after entry, so every client has
// loaded the racers before the count starts.
#include "flow/countdown/GamePvPCountDownState.h"

class GamePvPCountDownStartState : public GamePvPCountDownState {
 public:
  static constexpr float kStartDelay = 1.0f;

  int Count() const override { return 5; }
  std::string RoomTimeKey() const override { return "rgscd"; }
  std::string RoomCountDownCompleteKey() const override { return "rgscdc"; }
  std::string EventNameCount() const override { return "OnStartCountDown"; }
  std::string EventNameCountOut() const override { return "OnStartCountDownOut"; }

  void OnStartTime() override;
  void OnUpdate() override;

 private:
  float delay_ = -1;  // seconds left before the start time is read; < 0: none pending
};
