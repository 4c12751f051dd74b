/*
 * Plays a single tween. Advance spends frame time on the delay first and then on elapsed, which
 * ApplyElapsed turns into a loop index and a local time for the virtual Apply. Advance,
 * CompleteNow and Restart make sure the start value is known before they apply anything, and
 * Rewind applies only if it already is. Startup and Apply run through Try, where an exception
 * kills the tween; user callbacks run through Fire, where it does not. Callbacks can change the
 * state, so flags are read again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {
namespace detail {
namespace {
// Frame durations are sums of 1/60 s steps; a 1 s tween ends on frame 60.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TweenCore::SetTarget(const void* t) {
  target = t;
  objectTarget = false;
  targetObject.Reset();
}

void TweenCore::SetTarget(Object* t) {
  target = t;
  objectTarget = t != nullptr;
  targetObject.Reset(t);
}

double TweenCore::TotalDuration() const {
  double d = std::max(0.0f, duration);
  return Infinite() ? d : d * loops;
}

float TweenCore::Eased(float t) const {
  if (curve && curve->length() > 0) {
    // The curve's last key marks the tween's end: with that key at 2, t = 0.5 reads the curve at
    // 1.
    float last = curve->keys().back().time;
    return curve->Evaluate(t * (last > 0 ? last : 1.0f));
  }
  return EaseValue(ease, t);
}

double TweenCore::LoopFraction(int64_t loopIndex, double local) const {
  // A zero duration counts as fully played, which a backward yoyo loop mirrors to 0, the start
  // value.
  double f = duration > 0 ? std::clamp(local / duration, 0.0, 1.0) : 1.0;
  return Forward(loopIndex) ? f : 1.0 - f;
}

bool TweenCore::Try(const char* hook, const std::function<void()>& f) {
  bool ok = true;
  World* w = world ? world : World::CurrentOrNull();
  if (w) {
    w->Guard(hook, targetObject.get(), [&] {
      try {
        f();
      } catch (...) {
        // Rethrown so that the world's guard still gets the exception; the flag tells this
        // function about it.
        ok = false;
        throw;
      }
    });
  } else {
    try {
      f();
    } catch (...) {
      ok = false;
    }
  }
  if (!ok) killed = true;
  return ok;
}

void TweenCore::Fire(const std::function<void()>& callback) {
  if (!callback || killed) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  // A copy: the callback may replace itself or kill this tween.
  std::function<void()> call = callback;
  World* w = world ? world : World::CurrentOrNull();
  // Without a world the callback is dropped, whereas Try would still run its function.
  if (w) w->Guard("Tween callback", targetObject.get(), call);
}

bool TweenCore::EnsureStarted() {
  if (started) return true;
  if (!Try("Tween", [this] { Startup(); })) return false;
  started = true;
  return true;
}

bool TweenCore::ApplyAt(int64_t loopIndex, double local) {
  // One captured reference keeps the call inside the function's own storage.
  struct Call {
    TweenCore* self;
    int64_t loopIndex;
    double local;
  } call{this, loopIndex, local};
  return Try("Tween", [&call] { call.self->Apply(call.loopIndex, call.local); });
}

bool TweenCore::ApplyElapsed(double e) {
  if (TargetGone()) {
    killed = true;
    return false;
  }
  const double d = std::max(0.0f, duration);
  if (d <= 0) return ApplyAt(Infinite() ? 0 : loops - 1, 0);
  // Without this case the exact end would fall into a loop that does not exist: with duration 1
  // and 2 loops, e = 2 gives index 2 at 0 instead of loop 1 at 1.
  if (!Infinite() && e >= TotalDuration()) return ApplyAt(loops - 1, d);
  auto loopIndex = static_cast<int64_t>(std::floor(std::max(0.0, e) / d));
  return ApplyAt(loopIndex, std::min(d, e - static_cast<double>(loopIndex) * d));
}

void TweenCore::Advance(double dt) {
  if (killed || nested || !playing || complete) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed + kTimeSlack < delay) return;
    // Time beyond the delay goes to the tween: with a delay of 0.5, 0.49 already waited and a step
    // of 0.02, about 0.01 is played in this same frame.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  if (!EnsureStarted()) return;
  elapsed += dt;
  const double total = TotalDuration();
  if (!Infinite() && elapsed + kTimeSlack >= total) {
    elapsed = total;
    if (!ApplyElapsed(elapsed)) return;
    Fire(onUpdate);
    if (killed || complete) return;  // the callback killed or completed it
    // Set before onComplete runs, because a Restart inside it clears complete and sets playing,
    // and later writes would undo that.
    complete = true;
    playing = false;
    Fire(onComplete);
    if (autoKill && complete) killed = true;  // unless the callback restarted it
    return;
  }
  if (!ApplyElapsed(elapsed)) return;
  Fire(onUpdate);
}

void TweenCore::CompleteNow() {
  if (killed || complete) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  // Needed even during the delay, when the start value has not been read yet.
  if (!EnsureStarted()) return;
  delayElapsed = delay;
  elapsed = Infinite() ? std::max(0.0f, duration) : TotalDuration();
  // An endless tween completes at the end of a forward loop: its end value.
  if (!ApplyAt(Infinite() ? 0 : loops - 1, std::max(0.0f, duration))) return;
  complete = true;
  playing = false;
  Fire(onComplete);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst) CompleteNow();
  // Holds even if the completion callback restarted the tween.
  killed = true;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  if (!EnsureStarted()) return;
  OnRewind();
  elapsed = 0;
  complete = false;
  delayElapsed = includeDelay ? 0 : delay;
  playing = true;
  ApplyElapsed(0);
}

void TweenCore::Rewind() {
  if (killed) return;
  OnRewind();
  elapsed = 0;
  complete = false;
  delayElapsed = 0;
  // A tween still waiting in its delay has no start value to show, so only its clocks are reset.
  if (started) ApplyElapsed(0);
}

void TweenCore::Play() {
  if (!killed && !complete) playing = true;
}

void TweenCore::Release() {
  // A callback may capture a handle to its own tween; dropping it breaks that ownership cycle.
  onUpdate = nullptr;
  onComplete = nullptr;
  curve.reset();
}

}  // namespace detail

float TweenHandle::Duration(bool includeLoops) const {
  if (!IsActive()) return 0;
  if (!includeLoops) return core_->duration;
  if (core_->Infinite()) return -1;
  return static_cast<float>(core_->TotalDuration());
}

}  // namespace platform
