#pragma once
// A frame-stepped routine: a C++20 coroutine returning Routine that waits on
// the forms below (co_await or co_yield) and is resumed by its runner (engine
// routines, Timing). A Routine owns its frame until a runner takes it; an error
// thrown inside is kept for the runner, which logs it and stops the routine.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Result.h"

namespace platform {

class World;

// What WaitSeconds counts on: scaled game time (engine routines and the
// scheduler's per-frame segment) or real time (the real-time segment).
enum class RoutineClock { Scaled, Real };

// --- wait forms -----------------------------------------------------------
// Every wait but WaitFrames(<= 0) and an already-met condition lasts at least
// until the next frame; a routine is never resumed in the frame it waited in.
struct NextFrame {};
struct WaitFrames {
  int frames = 1;  // <= 0 goes on at once
};
// Seconds on the runner's clock. <= 0 waits for the next frame.
struct WaitSeconds {
  float seconds = 0;
};
// Always scaled game time: stalls while the time scale is 0.
struct WaitScaledSeconds {
  float seconds = 0;
};
// Always real time since start-up (unaffected by the time scale), tested once
// a frame.
struct WaitRealSeconds {
  float seconds = 0;
};
// Tested at once and then once a frame; an empty predicate counts as met.
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// Anything with an isDone() answer: a scene load, an unload of unused assets.
template <class T>
concept AsyncOperationLike = requires(const T& op) {
  { op.isDone() } -> std::convertible_to<bool>;
};

// Waits until the operation reports done. The reference form needs the
// operation to outlive the wait; the pointer forms treat null as done.
template <AsyncOperationLike Op>
WaitUntil WaitFor(const Op& op) {
  return WaitUntil{[&op] { return static_cast<bool>(op.isDone()); }};
}
template <AsyncOperationLike Op>
WaitUntil WaitFor(const Op* op) {
  return WaitUntil{[op] { return op == nullptr || static_cast<bool>(op->isDone()); }};
}
template <AsyncOperationLike Op>
WaitUntil WaitFor(std::shared_ptr<Op> op) {
  return WaitUntil{[op = std::move(op)] { return op == nullptr || static_cast<bool>(op->isDone()); }};
}

// Write routines as functions or capture-less lambdas taking parameters: the
// parameters are copied into the frame, a lambda's captures are not.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Where a suspended routine stands.
  struct WaitState {
    enum class Kind : uint8_t { None, Frame, ScaledSeconds, RealSeconds, Until, While, Nested };
    Kind kind = Kind::None;
    int64_t frame = 0;     // frame count when it suspended
    int64_t dueFrame = 0;  // Frame: resumes from this frame count on
    double deadline = 0;   // seconds kinds, on their clock
    std::function<bool()> predicate;
  };

  struct WaitAwaiter {
    promise_type* promise;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const;
  };

  // The child lives in the parent's promise (`nested`) from the co_await on.
  struct NestedAwaiter {
    promise_type* promise;
    bool await_ready() const noexcept;
    bool await_suspend(Handle parent);
    void await_resume() const;
  };

  struct promise_type {
    World* world = nullptr;
    RoutineClock clock = RoutineClock::Scaled;
    WaitState wait;
    Handle nested;                   // the child a Nested wait runs; owned by this promise
    std::exception_ptr error;        // escaped the body; for the runner
    std::exception_ptr resumeError;  // raised by a wait test; thrown at the co_await

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type();

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitFrames w);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitScaledSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    NestedAwaiter await_transform(Routine&& child);

    // co_yield takes the same forms; co_yield nullptr waits for the next frame.
    WaitAwaiter yield_value(std::nullptr_t) { return await_transform(NextFrame{}); }
    template <class W>
    auto yield_value(W&& w) {
      return await_transform(std::forward<W>(w));
    }

   private:
    WaitAwaiter Suspend(WaitState::Kind kind);
    double Now(RoutineClock c) const;
    int64_t FrameNow() const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return handle_ && handle_.done(); }

  // Routines cannot be restarted: always the not-supported error.
  static Result<void> Reset();

  // --- runner side --------------------------------------------------------
  // Binds the routine to a world and a clock before its first step.
  void Bind(World& world, RoutineClock clock);
  enum class Outcome { Suspended, Finished };
  // First step: runs the body up to its first wait.
  Outcome Start();
  // Later steps: resumes the routine (innermost nested child first) when its
  // wait is over. Never throws.
  Outcome Advance();
  // The error that ended the routine, once (null when none).
  std::exception_ptr TakeError();

 private:
  explicit Routine(Handle h) : handle_(h) {}
  static Outcome AdvanceChain(Handle h);
  static bool WaitOver(promise_type& p);

  Handle handle_;
};

}  // namespace platform
