#pragma once
// A timer on the game clock (UtilTime::Now), counting from the instant
// `curTime`; completes once the elapsed seconds reach the duration.
#include "gamedata/timers/Timer.h"
#include "platform/core/DateTime.h"

class TimerRealtime : public Timer {
 public:
  using Timer::Timer;
  void Process() override;

  platform::DateTime curTime;

 protected:
  double Elapsed() const override;
  void Restart() override;
};
