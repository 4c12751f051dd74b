/*
 * Runs tagged routines and delayed calls for one world on two RoutineRunners, one on scaled and
 * one on real time. Of builds the Impl on first use, and Attach ties both runners to the frame and
 * to object destruction. Tasks start through Run; afterwards a handle's world and segment choose
 * the runner its id is looked up in. Delayed calls are small coroutines that wait and then call
 * the action.
 */
#include "platform/tasks/Timing.h"

#include "platform/core/World.h"
#include "platform/tasks/RoutineRunner.h"

namespace platform {
namespace {

// action is taken by value so that it lives in the coroutine frame across the wait; a reference
// could dangle by the time it is called.
Routine DelayedCall(float seconds, OwnerBound<void()> action) {
  co_await WaitSeconds{seconds};
  action();
}

Routine DelayedFrames(int frames, OwnerBound<void()> action) {
  co_await WaitFrames{frames};
  action();
}

}  // namespace

struct Timing::Impl {
  explicit Impl(World& w)
      : world(w),
        update(w, RoutineClock::Scaled, "Timing", &nextId),
        realtime(w, RoutineClock::Real, "Timing", &nextId) {}
  // The hooks and the listener hold a raw Impl pointer, so they are removed before the runners are
  // destroyed.
  ~Impl() {
    world.RemoveFrameHook(updateHook);
    world.RemoveFrameHook(realtimeHook);
    world.RemoveObjectListener(listener);
  }

  RoutineRunner& Of(Segment s) { return s == Segment::Update ? update : realtime; }
  const RoutineRunner& Of(Segment s) const { return s == Segment::Update ? update : realtime; }

  World& world;
  RoutineRunner::Id nextId = 0;  // declared before the runners that share it
  RoutineRunner update;
  RoutineRunner realtime;
  World::HookId updateHook = 0;
  World::HookId realtimeHook = 0;
  World::HookId listener = 0;
};

Timing::Timing() = default;
Timing::~Timing() = default;

Timing& Timing::Of(World& world) {
  Timing& timing = world.Slot<Timing>();
  if (!timing.impl_) timing.Attach(world);
  return timing;
}

Timing& Timing::Current() { return Of(World::Current()); }

void Timing::Attach(World& world) {
  impl_ = std::make_unique<Impl>(world);
  Impl* impl = impl_.get();
  impl->updateHook = world.AddFrameHook(
      FramePhase::AfterUpdate, [impl] { impl->update.StepAll(); }, kTimingUpdateHookOrder);
  impl->realtimeHook = world.AddFrameHook(
      FramePhase::AfterUpdate, [impl] { impl->realtime.StepAll(); }, kTimingRealtimeHookOrder);
  impl->listener = world.AddObjectListener([impl](Object* object, bool destroyed) {
    if (!destroyed) return;
    impl->update.StopOwnedBy(object);
    impl->realtime.StopOwnedBy(object);
  });
}

TaskHandle Timing::Run(Routine routine, Segment segment, std::string tag) {
  return Run(std::move(routine), segment, nullptr, std::move(tag));
}

TaskHandle Timing::Run(Routine routine, Segment segment, Object* owner, std::string tag) {
  // Bound to an object that is already gone: it would never be stopped.
  if (owner && !owner->IsAlive()) return {};
  // Start runs the first step before it returns, so the world's scope has to be open by then.
  World::Scope scope(impl_->world);
  RoutineRunner::Id id = impl_->Of(segment).Start(std::move(routine), owner, std::move(tag));
  // A routine that ended in its first step still gives a nonzero id, so a true handle does not
  // mean a running task; ask IsRunning.
  return TaskHandle{&impl_->world, id, segment};
}

bool Timing::IsRunning(const TaskHandle& handle) const {
  // Ids count up from 1 in each scheduler, so two worlds can give out the same number; comparing
  // the world keeps a foreign or empty handle from matching.
  return handle.world == &impl_->world && impl_->Of(handle.segment).IsRunning(handle.id);
}

std::optional<std::string> Timing::TagOf(const TaskHandle& handle) const {
  if (handle.world != &impl_->world) return std::nullopt;
  const RoutineRunner::Entry* e = impl_->Of(handle.segment).Find(handle.id);
  if (!e) return std::nullopt;
  return e->tag;
}

std::vector<TaskHandle> Timing::FindByTag(std::string_view tag) const {
  std::vector<TaskHandle> out;
  // Results are in start order within a segment, Update first, not in overall start order.
  for (Segment s : {Segment::Update, Segment::RealtimeUpdate})
    for (auto id : impl_->Of(s).Select([tag](const RoutineRunner::Entry& e) { return e.tag == tag; }))
      out.push_back(TaskHandle{&impl_->world, id, s});
  return out;
}

std::vector<TaskHandle> Timing::FindBySegment(Segment segment) const {
  std::vector<TaskHandle> out;
  for (auto id : impl_->Of(segment).Select([](const RoutineRunner::Entry&) { return true; }))
    out.push_back(TaskHandle{&impl_->world, id, segment});
  return out;
}

int Timing::CountByTag(std::string_view tag) const { return static_cast<int>(FindByTag(tag).size()); }

bool Timing::Kill(const TaskHandle& handle) {
  if (handle.world != &impl_->world) return false;
  return impl_->Of(handle.segment).Stop(handle.id);
}

int Timing::KillByTag(std::string_view tag) {
  auto match = [tag](const RoutineRunner::Entry& e) { return e.tag == tag; };
  return impl_->update.StopIf(match) + impl_->realtime.StopIf(match);
}

int Timing::KillBySegment(Segment segment) {
  return impl_->Of(segment).StopIf([](const RoutineRunner::Entry&) { return true; });
}

int Timing::KillBoundTo(const Object* owner) {
  // A null owner gives 0 from both runners, so unbound routines are not touched.
  return impl_->update.StopOwnedBy(owner) + impl_->realtime.StopOwnedBy(owner);
}

int Timing::KillAll() { return KillBySegment(Segment::Update) + KillBySegment(Segment::RealtimeUpdate); }

Result<void> Timing::Reset(const TaskHandle&) const { return Routine::Reset(); }

TaskHandle Timing::RunOwned(Routine routine, Segment segment, const Owner& owner, std::string tag) {
  if (!owner.alive()) return {};
  // The runner keeps the owner only as an identity and a lifeline.
  return Run(std::move(routine), segment, const_cast<Object*>(owner.object()), std::move(tag));
}

TaskHandle Timing::CallDelayed(float seconds, OwnerBound<void()> action, Segment segment, std::string tag) {
  // The owner is read before action is moved from; inside one call the order of the arguments
  // would not be fixed.
  Owner owner = action.owner();
  return RunOwned(DelayedCall(seconds, std::move(action)), segment, owner, std::move(tag));
}

TaskHandle Timing::CallDelayedFrames(int frames, OwnerBound<void()> action, Segment segment, std::string tag) {
  Owner owner = action.owner();
  return RunOwned(DelayedFrames(frames, std::move(action)), segment, owner, std::move(tag));
}

}  // namespace platform
