/*
 * Runs a timer as a coroutine that waits some frames, calls the subclass's Process and repeats.
 * Process hands over to Complete when the duration is reached, and Complete either restarts the
 * count or asks for the timer to be killed through onKill. The generation number ties these
 * together: OnBuild and Dispose raise it, and code that has just waited or run callbacks compares
 * it before going on.
 */
#include "gamedata/timers/Timer.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tasks/Timing.h"

platform::Routine Timer::Run(std::shared_ptr<Timer> self, uint64_t generation, int framesPerCheck) {
  for (;;) {
    for (int i = 0; i < framesPerCheck; ++i) co_await platform::NextFrame{};
    if (self->generation_ != generation) co_return;
    self->Process();
  }
}

Timer& Timer::SetLoop(TimerLoopType type, int32_t count) {
  loopType = type;
  loopCount = count;
  return *this;
}

Timer& Timer::AddEvent(EventCallback callback) {
  onEvent.Add(std::move(callback));
  return *this;
}
Timer& Timer::RemoveEvent(const EventCallback& callback) {
  onEvent.Remove(callback);
  return *this;
}
Timer& Timer::AddComplete(Callback callback) {
  onComplete.Add(std::move(callback));
  return *this;
}
Timer& Timer::RemoveComplete(const Callback& callback) {
  onComplete.Remove(callback);
  return *this;
}
Timer& Timer::AddClose(Callback callback) {
  onClose.Add(std::move(callback));
  return *this;
}
Timer& Timer::SetComplete(Callback callback) {
  onComplete.Set(std::move(callback));
  return *this;
}
Timer& Timer::SetClose(Callback callback) {
  onClose.Set(std::move(callback));
  return *this;
}

void Timer::Dispose() {
  // Stopping the routine may drop the last other hold on this timer.
  std::shared_ptr<Timer> keep = weak_from_this().lock();
  ++generation_;
  if (platform::World::CurrentOrNull()) platform::Timing::Current().KillByTag(Key);
  if (!onClose.empty()) {
    // The list is moved out before it runs, so a callback that disposes the timer again finds it
    // empty and no close callback runs twice.
    TimerCallbacks<> closing = std::move(onClose);
    onClose.Clear();
    closing.Invoke();
  }
  onComplete.Clear();
  onEvent.Clear();
}

void Timer::OnBuild() {
  std::shared_ptr<Timer> self = weak_from_this().lock();
  if (!self) {
    platform::Debug::LogError("Timer " + Key + ": only a timer the TimerManager handed out can start");
    return;
  }
  platform::Timing& timing = platform::Timing::Current();
  timing.KillByTag(Key);
  const uint64_t generation = ++generation_;
  // A negative frame count still waits a frame between checks.
  const int framesPerCheck = reflashFrame > 0 ? reflashFrame + 1 : 1;
  timing.Run(Run(std::move(self), generation, framesPerCheck), platform::Segment::Update, Key);
  // Listeners get the starting value at once, before the first check.
  onEvent.Invoke(Elapsed());
}

void Timer::Complete() {
  const uint64_t generation = generation_;
  onComplete.Invoke();
  if (generation_ != generation) return;
  if (!onClose.empty()) {
    TimerCallbacks<> closing = std::move(onClose);
    onClose.Clear();
    closing.Invoke();
    if (generation_ != generation) return;
  }
  if (loopType == TimerLoopType::Loop && loopCount != 0) {
    // A count of 2 gives three completions: 2 to 1, 1 to 0, then the kill. A negative count is
    // never lowered.
    if (loopCount > 0) --loopCount;
    Restart();
  } else if (onKill) {
    onKill(*this);
  }
}
