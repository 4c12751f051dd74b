/*
 * Adds up scaled frame time at each check, publishes the total and completes only when strictly
 * past the duration.
 */
#include "gamedata/timers/TimerRuntime.h"

#include "platform/core/Time.h"

void TimerRuntime::Process() {
  const uint64_t generation = generation_;
  curTime += platform::Time::deltaTime();
  onEvent.Invoke(curTime);
  if (generation_ == generation && curTime > duration) Complete();
}
