/*
 * Runs callbacks after a wait of frames, seconds or a condition by suspending a coroutine until it
 * is due. The starters move their arguments into a routine and hand it to the current scheduler,
 * whose task handle goes back to the caller. Beside them stand elapsed-time checks on three clocks
 * and a time scale with an addition kept per world.
 */
#include <utility>

#include "framework/utilities/Util.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace Zindle {

using platform::Routine;
using platform::Segment;
using platform::TaskHandle;
using platform::Timing;

namespace {

struct TimeScaleSlot {
  float addTimeScale = 0.0f;
};

}  // namespace

Routine Util::WaitFrameRoutine(std::function<void()> action, int frame) {
  // With frame at zero or below nothing is awaited, and the action runs as soon as the routine
  // does.
  for (int i = 0; i < frame; ++i) co_await platform::NextFrame{};
  if (action) action();
}

Routine Util::WaitSecondRoutine(std::function<void()> action, float second) {
  co_await platform::WaitSeconds{second};
  if (action) action();
}

Routine Util::WaitFuncRoutine(std::function<bool()> func, std::function<void()> complete) {
  // An absent condition counts as met, as the scheduler's own WaitUntil does.
  while (func && !func()) co_await platform::NextFrame{};
  // Frees what the condition captured before complete runs, not when the routine ends.
  func = nullptr;
  if (complete) complete();
}

Routine Util::WaitCount(float source, float destination, float duration, std::function<void(float)> callback,
                        std::function<void(float)> complete) {
  // A zero (or negative, or NaN) duration has no rate: finish with the final value at once.
  if (duration > 0.0f) {
    // Change per second: from 0 to 100 in 2 s is 50, so a 0.02 s frame adds 1.
    const float rate = (destination - source) / duration;
    const platform::DateTime start = platform::Device::Now();
    // The device clock ends the loop while frame deltas move the value, so the last step may miss
    // the destination; the call after the loop delivers it exactly.
    while ((platform::Device::Now() - start).TotalSeconds() <= duration) {
      source += rate * platform::Time::unscaledDeltaTime();
      if (callback) callback(source);
      co_await platform::NextFrame{};
    }
  }
  // When complete is given, callback does not receive the final value.
  if (complete) {
    complete(destination);
  } else if (callback) {
    callback(destination);
  }
}

TaskHandle Util::WaitFrame(std::function<void()> action, int frame, Segment segment) {
  return Timing::Current().Run(WaitFrameRoutine(std::move(action), frame), segment);
}

TaskHandle Util::WaitSecond(std::function<void()> action, float second, Segment segment, std::string tag) {
  return Timing::Current().Run(WaitSecondRoutine(std::move(action), second), segment, std::move(tag));
}

TaskHandle Util::WaitFunc(std::function<bool()> func, std::function<void()> complete, Segment segment) {
  return Timing::Current().Run(WaitFuncRoutine(std::move(func), std::move(complete)), segment);
}

bool Util::IsPassTime(float startTime, float duration) { return platform::Time::time() - startTime > duration; }

bool Util::IsPassUnscaledTime(float startTime, float duration) {
  return platform::Time::unscaledTime() - startTime > duration;
}

bool Util::IsPassTime(const platform::DateTime& time, float duration) {
  return (platform::Device::Now() - time).TotalSeconds() > duration;
}

float Util::AddTimeScale() { return platform::World::Current().Slot<TimeScaleSlot>().addTimeScale; }

void Util::SetAddTimeScale(float add) { platform::World::Current().Slot<TimeScaleSlot>().addTimeScale = add; }

float Util::timeScale() { return platform::Time::timeScale(); }

// A value of 1 with an addition of 0.5 sets 1.5, which is also what timeScale() reads back.
void Util::SetTimeScale(float value) { platform::Time::SetTimeScale(value + AddTimeScale()); }

}  // namespace Zindle
