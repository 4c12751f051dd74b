#pragma once
// A timer on scaled frame time, counting seconds from `curTime`; completes
// once past the duration.
#include "gamedata/timers/Timer.h"

class TimerRuntime : public Timer {
 public:
  using Timer::Timer;
  void Process() override;

  double curTime = 0;

 protected:
  double Elapsed() const override { return curTime; }
  void Restart() override { curTime = 0; }
};
