#pragma once
// Timer: a named countdown handed out by the TimerManager. It counts scaled
// frame time (TimerRuntime) or time on the game clock (TimerRealtime), runs as
// one routine of the current world's task scheduler (per-frame segment) tagged
// with its key, and checks every reflashFrame + 1 frames: onEvent with the
// elapsed seconds, then on reaching its duration onComplete, onClose (which
// then empties, so it runs once) and a restart while its loops allow, else it
// is killed.
// Setters return the timer so calls chain; OnBuild starts it, after the manager
// handed it out and the callbacks are added. Dispose stops it, runs onClose if
// still set and drops every callback. Callbacks may stop the timer or hand its
// key out again: what they started is left alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "gamedata/timers/TimerCallback.h"
#include "platform/core/Enum.h"
#include "platform/tasks/Routine.h"

ZENUM(TimerLoopType, int32_t, None = 0, Loop = 1)

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Callback = TimerCallback<>;
  using EventCallback = TimerCallback<double>;

  explicit Timer(std::string key) : Key(std::move(key)) {}
  virtual ~Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Further completions after which the timer restarts; a negative count never ends.
  Timer& SetLoop(TimerLoopType type, int32_t count);
  Timer& AddEvent(EventCallback callback);
  Timer& RemoveEvent(const EventCallback& callback);
  Timer& AddComplete(Callback callback);
  Timer& RemoveComplete(const Callback& callback);
  Timer& AddClose(Callback callback);
  // The whole list becomes this callback (none empties it).
  Timer& SetComplete(Callback callback);
  Timer& SetClose(Callback callback);

  virtual void Dispose();
  virtual void OnBuild();
  // One check.
  virtual void Process() = 0;

  std::string Key;
  double duration = 0;
  TimerLoopType loopType = TimerLoopType::None;
  int32_t loopCount = -1;
  int32_t reflashFrame = 0;  // frames skipped between two checks
  TimerCallbacks<double> onEvent;
  TimerCallbacks<> onComplete;
  TimerCallbacks<> onClose;
  std::function<void(Timer&)> onKill;  // set by the manager

 protected:
  // Seconds counted so far.
  virtual double Elapsed() const = 0;
  // Counts from the start again (a loop).
  virtual void Restart() = 0;
  // After a check found the duration reached.
  void Complete();

  // Changes whenever the timer is disposed or built: a check that finds it
  // changed after running callbacks stops there.
  uint64_t generation_ = 0;

 private:
  // Holding the timer keeps it alive while its routine runs.
  static platform::Routine Run(std::shared_ptr<Timer> self, uint64_t generation, int framesPerCheck);
};
