#pragma once
// TimerManager: the current world's named timers, at most one per key. Handing
// out a key gives the timer stored under it (disposed first: its routine stops,
// its close callbacks run once, all its callbacks go) or a new one of the asked
// kind; either way it does not run until OnBuild. A timer that ends, or that
// StopTimer names, is removed and disposed. Handed-out timers stay valid for
// whoever holds them; a removed one is inert.
#include <map>
#include <memory>
#include <string>

#include "framework/singletons/Singleton.h"
#include "gamedata/timers/TimerRealtime.h"
#include "gamedata/timers/TimerRuntime.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

class TimerManager : public Zindle::Singleton<TimerManager>, public std::enable_shared_from_this<TimerManager> {
 public:
  // Scaled frame time counted from `curTime` seconds, checked every frame.
  std::shared_ptr<TimerRuntime> SetTimerRuntime(const std::string& key, double curTime, double duration);
  // The game clock from the instant `curTime`, with `reflashFrame` frames
  // skipped between checks.
  std::shared_ptr<TimerRealtime> SetTimerRealtime(const std::string& key, platform::DateTime curTime, double duration,
                                                  int reflashFrame);
  std::shared_ptr<TimerRealtime> SetTimerRealtime(const std::string& key, platform::DateTime curTime,
                                                  platform::TimeSpan duration, int reflashFrame);

  // Null when there is none.
  std::shared_ptr<Timer> GetTimer(const std::string& key) const;
  bool IsTimer(const std::string& key) const;
  // Kills the timer under the key, if any.
  void StopTimer(const std::string& key);

  std::map<std::string, std::shared_ptr<Timer>> TimerDict;

 private:
  template <class T, class Setup>
  std::shared_ptr<T> HandOut(const std::string& key, Setup&& setup);
  void Kill(Timer& timer);
};
