#pragma once
// The race end count-down: 10 seconds from the first finisher's time under
// "rgecd", done under "rgecdc"; read at entry.
#include "flow/countdown/GamePvPCountDownState.h"

class GamePvPCountDownEndState : public GamePvPCountDownState {
 public:
  int Count() const override { return 10; }
  std::string RoomTimeKey() const override { return "rgecd"; }
  std::string RoomCountDownCompleteKey() const override { return "rgecdc"; }
  std::string EventNameCount() const override { return "OnEndCountDown"; }
  std::string EventNameCountOut() const override { return "OnEndCountDownOut"; }
};
