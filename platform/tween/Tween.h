#pragma once
// Tween handles (Tween, Tweener<T>) over tweens owned by the world's
// TweenManager; a handle to a killed tween is safe and does nothing. A tween
// whose target object is destroyed dies without another call into it; an error
// in a getter or setter kills the tween, one in a callback is only logged.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace platform {

class TweenManager;
class World;

// Yoyo plays every second loop backwards, so an even loop count ends at the start.
enum class LoopType { Restart = 0, Yoyo = 1 };

namespace detail {

// One tween's settings and playback. The start value is read when it starts
// (after its delay) unless set; calls into game code go through world.Guard.
class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // --- set by the manager --------------------------------------------------
  TweenManager* manager = nullptr;  // null once the world is gone
  World* world = nullptr;
  int64_t createdFrame = 0;  // first advanced in the frame after this one

  // --- settings --------------------------------------------------------------
  const void* target = nullptr;
  Ref<Object> targetObject;  // set when the target is an engine object
  bool objectTarget = false;
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
  int loops = 1;                                // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool snapping = false;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // --- state -----------------------------------------------------------------
  bool playing = true;
  bool started = false;  // the start value is known
  bool complete = false;
  bool killed = false;
  bool nested = false;  // driven by a sequence, not by the manager
  double delayElapsed = 0;
  double elapsed = 0;  // since the start, delay excluded

  void SetTarget(const void* t);
  void SetTarget(Object* t);
  bool TargetGone() const { return objectTarget && !targetObject; }
  bool Infinite() const { return loops < 0; }
  // One loop's duration times the loop count (one loop when infinite).
  double TotalDuration() const;
  float Eased(float t) const;

  // A frame of top-level playback.
  void Advance(double dt);
  // To the end state (end value, completion callback) unless already there.
  void CompleteNow();
  void Kill(bool complete);
  void Restart(bool includeDelay);
  void Rewind();
  void Play();
  void Pause() { playing = false; }

  // Sequences drive their tweens through these.
  bool EnsureStarted();         // false when the start failed (tween killed)
  bool ApplyElapsed(double e);  // the state `e` seconds after the start; false on failure
  void FireUpdate() { Fire(onUpdate); }
  void FireComplete() { Fire(onComplete); }

  // Drops every callback and value function (after a kill, outside any call).
  virtual void Release();

 protected:
  // Reads the start value. Runs inside a guard.
  virtual void Startup() = 0;
  // Restart and Rewind go back to the very beginning.
  virtual void OnRewind() {}
  // Shows loop `loopIndex` at `local` seconds into it. Runs inside a guard.
  virtual void Apply(int64_t loopIndex, double local) = 0;
  bool Forward(int64_t loopIndex) const { return loopType != LoopType::Yoyo || loopIndex % 2 == 0; }
  // Loop-local linear fraction, mirrored on backward (yoyo) loops.
  double LoopFraction(int64_t loopIndex, double local) const;
  // Runs `f` under the world's guard; false (and the tween killed) when it threw.
  bool Try(const char* hook, const std::function<void()>& f);
  void Fire(const std::function<void()>& callback);
  bool ApplyAt(int64_t loopIndex, double local);
};

template <class T>
inline constexpr bool kTweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <class T>
T Interpolate(const T& a, const T& b, float k) {
  if (k == 0) return a;
  if (k == 1) return b;  // exactly the end, whatever the rounding of a + (b - a)
  if constexpr (std::is_same_v<T, int>) {
    return Mathf::RoundToInt(static_cast<float>(a + (static_cast<double>(b) - a) * k));
  } else if constexpr (std::is_same_v<T, float>) {
    return a + (b - a) * k;
  } else {
    return T::LerpUnclamped(a, b, k);
  }
}

template <class T>
T Snap(const T& v) {
  if constexpr (std::is_same_v<T, float>) {
    return Mathf::Round(v);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {Mathf::Round(v.x), Mathf::Round(v.y)};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
  } else {
    return v;  // ints are whole already; colours do not snap
  }
}

template <class T>
class ValueTweenCore : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;
  T start{};
  T end{};

  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }

 protected:
  void Startup() override {
    if (getter) start = getter();
  }
  void Apply(int64_t loopIndex, double local) override {
    T value = Interpolate(start, end, Eased(static_cast<float>(LoopFraction(loopIndex, local))));
    if (snapping) value = Snap(value);
    if (setter) setter(value);
  }
};

}  // namespace detail

// What every handle answers; an empty or killed handle answers false / 0.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Not killed (a completed tween kept by SetAutoKill(false) is active).
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
  bool IsComplete() const { return IsActive() && core_->complete; }
  // One loop, or all loops (-1 when infinite).
  float Duration(bool includeLoops = true) const;
  // Seconds played since the start, delay excluded.
  float Elapsed() const { return IsActive() ? static_cast<float>(core_->elapsed) : 0.0f; }
  const void* target() const { return core_ ? core_->target : nullptr; }
  // complete = true first sets the end value and fires the completion callback.
  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }

  detail::TweenCore* core() const { return core_.get(); }
  const std::shared_ptr<detail::TweenCore>& shared() const { return core_; }
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

 protected:
  // The core when it may still be changed.
  detail::TweenCore* live() const { return IsActive() ? core_.get() : nullptr; }
  std::shared_ptr<detail::TweenCore> core_;
};

// The chainable settings and controls; each returns the handle itself.
template <class Self>
class TweenChain : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease ease) {
    if (auto* c = live()) {
      c->ease = ease == Ease::Unset ? kDefaultEase : ease;
      c->curve.reset();
    }
    return self();
  }
  // The curve is read over [0, its last key's time] for the tween's [0, 1].
  Self& SetEase(const AnimationCurve& curve) {
    if (auto* c = live()) c->curve = std::make_shared<const AnimationCurve>(curve);
    return self();
  }
  Self& SetDelay(float seconds) {
    if (auto* c = live()) c->delay = seconds > 0 ? seconds : 0.0f;
    return self();
  }
  // loops: how many times it plays; -1 forever; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (auto* c = live()) {
      c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c->loopType = type;
    }
    return self();
  }
  // Unscaled time: unaffected by the time scale.
  Self& SetUnscaled(bool unscaled = true) {
    if (auto* c = live()) c->unscaled = unscaled;
    return self();
  }
  // Off: the completed tween stays (paused at its end) for Restart and re-targeting.
  Self& SetAutoKill(bool autoKill) {
    if (auto* c = live()) c->autoKill = autoKill;
    return self();
  }
  // Whole numbers for float and vector values.
  Self& SetSnapping(bool snapping = true) {
    if (auto* c = live()) c->snapping = snapping;
    return self();
  }
  Self& SetTarget(const void* target) {
    if (auto* c = live()) c->SetTarget(target);
    return self();
  }
  Self& SetTarget(Object* target) {
    if (auto* c = live()) c->SetTarget(target);
    return self();
  }
  // After every frame that moved the value.
  Self& OnUpdate(std::function<void()> callback) {
    if (auto* c = live()) c->onUpdate = std::move(callback);
    return self();
  }
  Self& OnComplete(std::function<void()> callback) {
    if (auto* c = live()) c->onComplete = std::move(callback);
    return self();
  }
  Self& Pause() {
    if (auto* c = live()) c->Pause();
    return self();
  }
  // Goes on from where it is; a completed tween stays completed (use Restart).
  Self& Play() {
    if (auto* c = live()) c->Play();
    return self();
  }
  // Back to the start value and playing; the delay runs again unless told not to.
  Self& Restart(bool includeDelay = true) {
    if (auto* c = live()) c->Restart(includeDelay);
    return self();
  }
  // Back to the start value, playing or paused as it was.
  Self& Rewind() {
    if (auto* c = live()) c->Rewind();
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenChain<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenChain(std::move(core)) {}
  Tween(const TweenHandle& other) : TweenChain(other.shared()) {}
};

// A tween of one value type, which can be re-targeted.
template <class T>
class Tweener : public TweenChain<Tweener<T>> {
 public:
  Tweener() = default;
  explicit Tweener(std::shared_ptr<detail::ValueTweenCore<T>> core) : TweenChain<Tweener<T>>(std::move(core)) {}

  // New start value (and duration when > 0); rewinds, keeping play or pause.
  Tweener& ChangeStartValue(const T& value, float newDuration = -1) {
    if (auto* c = value_core()) {
      c->start = value;
      c->started = true;
      if (newDuration > 0) c->duration = newDuration;
      c->Rewind();
    }
    return *this;
  }
  // New end value; snapStartValue re-reads the start from the getter. Rewinds.
  Tweener& ChangeEndValue(const T& value, float newDuration = -1, bool snapStartValue = false) {
    if (auto* c = value_core()) {
      c->end = value;
      if (snapStartValue && c->getter) {
        c->start = c->getter();
        c->started = true;
      }
      if (newDuration > 0) c->duration = newDuration;
      c->Rewind();
    }
    return *this;
  }
  Tweener& ChangeValues(const T& startValue, const T& endValue, float newDuration = -1) {
    if (auto* c = value_core()) {
      c->start = startValue;
      c->end = endValue;
      c->started = true;
      if (newDuration > 0) c->duration = newDuration;
      c->Rewind();
    }
    return *this;
  }

  T startValue() const { return this->core_ ? static_cast<detail::ValueTweenCore<T>*>(this->core_.get())->start : T{}; }
  T endValue() const { return this->core_ ? static_cast<detail::ValueTweenCore<T>*>(this->core_.get())->end : T{}; }

 private:
  detail::ValueTweenCore<T>* value_core() const { return static_cast<detail::ValueTweenCore<T>*>(this->live()); }
};

}  // namespace platform
