#pragma once
// The tagged task scheduler of a world (Timing::Of(world), Timing::Current()):
// routines in two segments stepped every frame (AfterUpdate), with a text tag
// and an optional bound object; found and killed by tag, segment or object.
// Killed routines never resume. Delayed calls are routines too; one bound to
// an owner never runs once the owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OwnerBound.h"
#include "platform/core/Result.h"
#include "platform/tasks/Routine.h"

namespace platform {

class Object;
class World;

// Update: WaitSeconds counts scaled game time (stalls at time scale 0).
// RealtimeUpdate: WaitSeconds counts real time, unaffected by the time scale.
enum class Segment { Update = 0, RealtimeUpdate = 1 };

// Names one routine of one scheduler; empty when default-constructed. Valid
// while its world lives.
struct TaskHandle {
  World* world = nullptr;
  uint64_t id = 0;
  Segment segment = Segment::Update;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

// Where the two segments step (AfterUpdate, these orders; engine routines at 200).
inline constexpr int kTimingUpdateHookOrder = 100;
inline constexpr int kTimingRealtimeHookOrder = 110;

class Timing {
 public:
  static Timing& Of(World& world);
  static Timing& Current();

  // A world slot; use Of() or Current(), which attach it to its world.
  Timing();
  ~Timing();
  Timing(const Timing&) = delete;
  Timing& operator=(const Timing&) = delete;

  // Takes the routine and runs its first step at once.
  TaskHandle Run(Routine routine, Segment segment = Segment::Update, std::string tag = {});
  // Bound to `owner` (a game object, component or asset): stopped when it is
  // destroyed, and by KillBoundTo(owner). Null owner: unbound; an owner already
  // destroyed: nothing runs, empty handle.
  TaskHandle Run(Routine routine, Segment segment, Object* owner, std::string tag = {});

  bool IsRunning(const TaskHandle& handle) const;
  // The routine's tag; nullopt when it is not running.
  std::optional<std::string> TagOf(const TaskHandle& handle) const;
  std::vector<TaskHandle> FindByTag(std::string_view tag) const;
  std::vector<TaskHandle> FindBySegment(Segment segment) const;
  int CountByTag(std::string_view tag) const;

  // Each returns how many running routines it stopped.
  bool Kill(const TaskHandle& handle);
  int KillByTag(std::string_view tag);
  int KillBySegment(Segment segment);
  int KillBoundTo(const Object* owner);
  int KillAll();

  // A running routine cannot be restarted: always the not-supported error.
  Result<void> Reset(const TaskHandle& handle) const;

  // `action` after `seconds` on the segment's clock (scaled for Update, real
  // for RealtimeUpdate); <= 0 means at the next frame. Cancel with Kill.
  // An action bound to an engine object is a routine bound to it (stopped at
  // its destruction, found by KillBoundTo); one whose owner is already gone
  // starts nothing and returns an empty handle. Ownerless actions are for
  // work no object owns.
  TaskHandle CallDelayed(float seconds, OwnerBound<void()> action, Segment segment = Segment::Update,
                         std::string tag = {});
  // The same, owned: CallDelayed(1.5f, this, &T::OnTimeout) or (1.5f, this, [this] { ... }).
  template <OwnerLike O, class F>
  TaskHandle CallDelayed(float seconds, O&& owner, F&& action, Segment segment = Segment::Update,
                         std::string tag = {}) {
    return CallDelayed(seconds, OwnerBound<void()>(owner, std::forward<F>(action)), segment, std::move(tag));
  }
  // `action` `frames` frames later; <= 0 runs it at once, inside the call.
  TaskHandle CallDelayedFrames(int frames, OwnerBound<void()> action, Segment segment = Segment::Update,
                               std::string tag = {});
  template <OwnerLike O, class F>
  TaskHandle CallDelayedFrames(int frames, O&& owner, F&& action, Segment segment = Segment::Update,
                               std::string tag = {}) {
    return CallDelayedFrames(frames, OwnerBound<void()>(owner, std::forward<F>(action)), segment, std::move(tag));
  }

 private:
  struct Impl;
  void Attach(World& world);
  TaskHandle RunOwned(Routine routine, Segment segment, const Owner& owner, std::string tag);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
