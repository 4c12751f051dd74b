#pragma once
// UIWipe: the cover-wait-uncover sequence that UITransition and UIFade share.
// Showing activates the object and plays the out clip through its animator
// player; when that clip ends, onFadeOut runs once (callers change the scene
// under the covered screen), then the wait: a predicate checked at once and
// every 0.1 s of real time by a routine of this object, or a real-time delay;
// then FaidIn: onWait runs once, the in clip plays, and at its end the object
// is deactivated and onFadeIn runs once. Callbacks are read only when the
// clips end, so they may be set just after Show. A Show during a running wipe
// starts it over: the out clip again, and an earlier wait is dropped.
#include <functional>
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/OwnerBound.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tasks/Timing.h"

class UIWipe : public Zindle::ZindleBehaviour {
 public:
  using Callback = platform::OwnerBound<void()>;
  using WaitPredicate = std::function<bool()>;

  static constexpr float kWaitPoll = 0.1f;  // seconds of real time between predicate checks

  platform::Ref<AnimatorPlayer> animatorPlayer;

  // Whether a wipe is under way (from Show to the end of the in clip).
  bool IsShowing() const { return showing_; }

 protected:
  bool ReceivesFrameHooks() const override { return false; }

  void Begin(const std::string& outClip);
  void StoreFadeOut(Callback callback) { onFadeOut = std::move(callback); }
  void StoreFadeWait(Callback callback, WaitPredicate predicate);
  void StoreFadeWait(Callback callback, float duration);
  void StoreFadeIn(Callback callback) { onFadeIn = std::move(callback); }
  virtual const char* InClip() const = 0;

  Callback onFadeOut;
  Callback onWait;
  Callback onFadeIn;
  float waitDuration = 0;
  WaitPredicate waitFunc;

 private:
  void OnOutEnd();
  void FaidIn();
  void OnInEnd();
  void StopWait();
  static platform::Routine WaitFor(UIWipe* self, WaitPredicate predicate);

  platform::RoutineHandle waitRoutine_;
  platform::TaskHandle waitTask_;
  int generation_ = 0;  // counts Begins
  bool showing_ = false;
};
ZCLASS(UIWipe, Zindle::ZindleBehaviour, FIELDS(animatorPlayer))
