/*
 * Implements the waits, nesting and stepping of a routine. A co_await records its condition in the
 * promise's wait state; Advance tests that condition and resumes the body once it is met, and the
 * awaiter's await_resume clears the state. A nested routine is owned by its parent's promise and
 * stepped through it, so a runner handles just the outermost one. Errors pass from child to parent
 * at the co_await, and one that leaves the outermost body waits for TakeError.
 */
#include "platform/tasks/Routine.h"

#include "platform/core/World.h"

namespace platform {
namespace {
// Frame durations are sums of 1/60 s steps; a wait of 1 s must not miss its
// frame by a rounding error.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// --- promise ----------------------------------------------------------------

Routine::promise_type::~promise_type() {
  // Destroying a parent frame destroys its child, whose promise does the same for its own child,
  // so the whole chain goes.
  if (nested) nested.destroy();
}

int64_t Routine::promise_type::FrameNow() const {
  // A routine not yet bound falls back on the current world.
  World* w = world ? world : World::CurrentOrNull();
  return w ? w->time().frameCount : 0;
}

double Routine::promise_type::Now(RoutineClock c) const {
  World* w = world ? world : World::CurrentOrNull();
  if (!w) return 0;
  return c == RoutineClock::Scaled ? w->time().time : w->time().realtime;
}

Routine::WaitAwaiter Routine::promise_type::Suspend(WaitState::Kind kind) {
  wait.kind = kind;
  // WaitOver compares against this frame to keep a wait from ending in the frame it began.
  wait.frame = FrameNow();
  return WaitAwaiter{this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return await_transform(WaitFrames{1}); }

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitFrames w) {
  if (w.frames <= 0) return WaitAwaiter{this, true};
  WaitAwaiter a = Suspend(WaitState::Kind::Frame);
  // WaitFrames{3} awaited in frame 10 is due in frame 13; steps in frames 11 and 12 leave it
  // suspended.
  wait.dueFrame = wait.frame + w.frames;
  return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
  return clock == RoutineClock::Scaled ? await_transform(WaitScaledSeconds{w.seconds})
                                       : await_transform(WaitRealSeconds{w.seconds});
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitScaledSeconds w) {
  WaitAwaiter a = Suspend(WaitState::Kind::ScaledSeconds);
  wait.deadline = Now(RoutineClock::Scaled) + w.seconds;
  return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
  WaitAwaiter a = Suspend(WaitState::Kind::RealSeconds);
  wait.deadline = Now(RoutineClock::Real) + w.seconds;
  return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  // An error of the first test is thrown right here, inside the body.
  if (!w.predicate || w.predicate()) return WaitAwaiter{this, true};
  WaitAwaiter a = Suspend(WaitState::Kind::Until);
  wait.predicate = std::move(w.predicate);
  return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  // A missing predicate, or one that is already false, goes on without suspending.
  if (!w.predicate || !w.predicate()) return WaitAwaiter{this, true};
  WaitAwaiter a = Suspend(WaitState::Kind::While);
  wait.predicate = std::move(w.predicate);
  return a;
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& child) {
  if (nested) nested.destroy();
  // Takes over the child's frame. Clearing child.handle_ keeps the Routine's destructor from
  // destroying the same frame.
  nested = child.handle_;
  child.handle_ = nullptr;
  return NestedAwaiter{this};
}

void Routine::WaitAwaiter::await_resume() const {
  // Also releases the predicate and whatever it captured. The exchange below empties resumeError
  // before throwing, so the error is raised once.
  promise->wait = WaitState{};
  if (promise->resumeError) std::rethrow_exception(std::exchange(promise->resumeError, nullptr));
}

bool Routine::NestedAwaiter::await_ready() const noexcept { return !promise->nested || promise->nested.done(); }

bool Routine::NestedAwaiter::await_suspend(Handle) {
  promise_type& child = promise->nested.promise();
  // The child must have world and clock before its first step, because its first wait already
  // reads them.
  child.world = promise->world;
  child.clock = promise->clock;
  promise->nested.resume();  // the child's first step runs at once
  // False resumes the parent immediately, so a child that never waits costs no frame.
  if (promise->nested.done()) return false;
  promise->wait = WaitState{};
  promise->wait.kind = WaitState::Kind::Nested;
  return true;
}

void Routine::NestedAwaiter::await_resume() const {
  promise->wait = WaitState{};
  std::exception_ptr error;
  if (promise->nested) {
    // Taken out before destroy, which frees the promise holding it. An error the parent does not
    // catch then ends up in the parent's own promise.
    error = std::exchange(promise->nested.promise().error, nullptr);
    std::exchange(promise->nested, nullptr).destroy();
  }
  if (error) std::rethrow_exception(error);
}

// --- routine ----------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Result<void> Routine::Reset() { return Error{"NotSupportedException: a routine cannot be reset"}; }

void Routine::Bind(World& world, RoutineClock clock) {
  if (!handle_) return;
  handle_.promise().world = &world;
  handle_.promise().clock = clock;
}

Routine::Outcome Routine::Start() {
  // Resuming a finished coroutine is undefined behaviour, so an empty or finished routine reports
  // Finished instead.
  if (!handle_ || handle_.done()) return Outcome::Finished;
  handle_.resume();
  return handle_.done() ? Outcome::Finished : Outcome::Suspended;
}

Routine::Outcome Routine::Advance() {
  if (!handle_ || handle_.done()) return Outcome::Finished;
  return AdvanceChain(handle_);
}

// Walks down to the innermost child and tests the wait there. If that child finishes, its parent
// resumes in the same call, and so on upwards; if it suspends again, the parents stay untouched.
Routine::Outcome Routine::AdvanceChain(Handle h) {
  promise_type& p = h.promise();
  if (p.wait.kind == WaitState::Kind::Nested) {
    // A child that finishes lets its parent go on in the same step.
    if (p.nested && !p.nested.done() && AdvanceChain(p.nested) == Outcome::Suspended) return Outcome::Suspended;
  } else if (!WaitOver(p)) {
    return Outcome::Suspended;
  }
  h.resume();
  return h.done() ? Outcome::Finished : Outcome::Suspended;
}

bool Routine::WaitOver(promise_type& p) {
  using Kind = WaitState::Kind;
  const WaitState& w = p.wait;
  World* world = p.world ? p.world : World::CurrentOrNull();
  if (!world) return false;
  const TimeState& t = world->time();
  if (w.kind == Kind::None) return true;
  // WaitSeconds{0} awaited in frame 10 has already reached its deadline, yet this test holds it
  // until frame 11. It also keeps predicates from running again in the frame they were first
  // tested.
  if (t.frameCount <= w.frame) return false;
  switch (w.kind) {
    case Kind::Frame: return t.frameCount >= w.dueFrame;
    case Kind::ScaledSeconds: return t.time + kTimeSlack >= w.deadline;
    case Kind::RealSeconds: return t.realtime + kTimeSlack >= w.deadline;
    case Kind::Until:
    case Kind::While:
      try {
        bool value = p.wait.predicate();
        return w.kind == Kind::Until ? value : !value;
      } catch (...) {
        // Thrown at the co_await, where the routine may catch it.
        p.resumeError = std::current_exception();
        return true;
      }
    default: return true;
  }
}

// Moves the error out, so a second call returns null.
std::exception_ptr Routine::TakeError() {
  if (!handle_) return nullptr;
  return std::exchange(handle_.promise().error, nullptr);
}

}  // namespace platform
