/*
 * Measures elapsed time as the difference between two clock instants, so frames skipped between
 * checks lose no time.
 */
#include "gamedata/timers/TimerRealtime.h"

#include "gamedata/settings/UtilTime.h"

double TimerRealtime::Elapsed() const { return (UtilTime::Now() - curTime).TotalSeconds(); }

void TimerRealtime::Restart() { curTime = UtilTime::Now(); }

void TimerRealtime::Process() {
  const uint64_t generation = generation_;
  // One reading serves both the event and the duration test.
  const double elapsed = Elapsed();
  onEvent.Invoke(elapsed);
  if (generation_ == generation && elapsed >= duration) Complete();
}
