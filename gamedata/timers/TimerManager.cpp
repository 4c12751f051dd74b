/*
 * Keeps one map from key to timer. The setters all go through HandOut and differ in the timer kind
 * and the fields they fill. The timer comes back idle with onKill leading to Kill, so the caller
 * adds callbacks and then calls OnBuild. Natural completion and StopTimer both end in Kill.
 */
#include "gamedata/timers/TimerManager.h"

template <class T, class Setup>
std::shared_ptr<T> TimerManager::HandOut(const std::string& key, Setup&& setup) {
  std::shared_ptr<T> timer;
  if (auto it = TimerDict.find(key); it != TimerDict.end()) {
    // A timer of another kind cannot be reused, so it leaves the map before its disposal runs
    // close callbacks.
    timer = std::dynamic_pointer_cast<T>(it->second);
    if (!timer) {
      std::shared_ptr<Timer> other = std::move(it->second);
      TimerDict.erase(it);
      other->Dispose();
    }
  }
  const bool stored = timer != nullptr;
  if (!stored) {
    timer = std::make_shared<T>(key);
    TimerDict[key] = timer;
  }
  setup(*timer);
  if (stored) timer->Dispose();
  // The weak reference keeps a timer from holding the manager alive; once the manager is gone,
  // onKill does nothing.
  timer->onKill = [manager = weak_from_this()](Timer& t) {
    if (auto m = manager.lock()) m->Kill(t);
  };
  return timer;
}

std::shared_ptr<TimerRuntime> TimerManager::SetTimerRuntime(const std::string& key, double curTime, double duration) {
  return HandOut<TimerRuntime>(key, [&](TimerRuntime& t) {
    t.curTime = curTime;
    t.duration = duration;
    t.reflashFrame = 0;
  });
}

std::shared_ptr<TimerRealtime> TimerManager::SetTimerRealtime(const std::string& key, platform::DateTime curTime,
                                                              double duration, int reflashFrame) {
  return HandOut<TimerRealtime>(key, [&](TimerRealtime& t) {
    t.curTime = curTime;
    t.duration = duration;
    t.reflashFrame = reflashFrame;
  });
}

std::shared_ptr<TimerRealtime> TimerManager::SetTimerRealtime(const std::string& key, platform::DateTime curTime,
                                                              platform::TimeSpan duration, int reflashFrame) {
  return SetTimerRealtime(key, curTime, duration.TotalSeconds(), reflashFrame);
}

std::shared_ptr<Timer> TimerManager::GetTimer(const std::string& key) const {
  auto it = TimerDict.find(key);
  return it == TimerDict.end() ? nullptr : it->second;
}

bool TimerManager::IsTimer(const std::string& key) const { return TimerDict.count(key) != 0; }

void TimerManager::StopTimer(const std::string& key) {
  if (std::shared_ptr<Timer> timer = GetTimer(key)) Kill(*timer);
}

void TimerManager::Kill(Timer& timer) {
  // The map entry may be the last hold on the timer, so this one keeps it alive until Dispose
  // returns.
  std::shared_ptr<Timer> keep = timer.shared_from_this();
  // Only this timer's own entry: a key handed out again belongs to its new timer.
  if (auto it = TimerDict.find(timer.Key); it != TimerDict.end() && it->second.get() == &timer) TimerDict.erase(it);
  timer.Dispose();
}
