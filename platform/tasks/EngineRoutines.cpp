/*
 * Ties routines to components by handing them to one RoutineRunner per world. The first
 * StartRoutine that passes its checks creates the runner and hooks it into the frame and into
 * object events; stopping and querying look it up without creating it. A handle carries its world
 * and an id, which is how later calls find the same runner.
 */
#include "platform/tasks/EngineRoutines.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tasks/RoutineRunner.h"

namespace platform {
namespace {

// The per-world runner, hooked into the frame on first use.
struct EngineRoutineHost {
  World* world = nullptr;
  std::optional<RoutineRunner> runner;
  World::HookId frameHook = 0;
  World::HookId listener = 0;

  ~EngineRoutineHost() {
    // A null world means the hooks were never added.
    if (!world) return;
    world->RemoveFrameHook(frameHook);
    world->RemoveObjectListener(listener);
  }
};

RoutineRunner& RunnerOf(World& world) {
  EngineRoutineHost& host = world.Slot<EngineRoutineHost>();
  // The world pointer doubles as the set-up mark, so the hooks are added once. Both lambdas keep a
  // pointer into host.runner, so the runner must stay in place until the destructor removes them.
  if (!host.world) {
    host.world = &world;
    host.runner.emplace(world, RoutineClock::Scaled, "Routine");
    RoutineRunner* runner = &*host.runner;
    host.frameHook = world.AddFrameHook(
        FramePhase::AfterUpdate, [runner] { runner->StepAll(); }, kEngineRoutinesHookOrder);
    // Components hear both their own destruction and their object's deactivation.
    host.listener = world.AddObjectListener([runner](Object* object, bool) {
      // The listener hears of objects that own no routine too, hence the ownership test first.
      if (runner->HasOwner(object)) runner->StopOwnedBy(object);
    });
  }
  return *host.runner;
}

// Returns null for an empty handle's world or a world that has started no routine; callers then
// answer false or 0.
RoutineRunner* FindRunner(World* world) {
  if (!world) return nullptr;
  EngineRoutineHost* host = world->FindSlot<EngineRoutineHost>();
  return host && host->runner ? &*host->runner : nullptr;
}

}  // namespace

RoutineHandle StartRoutine(Component* owner, Routine routine) {
  // Must come first, since the later checks read through the owner.
  if (IsNull(owner)) {
    Debug::LogError("Coroutine couldn't be started because the component is null or destroyed");
    return {};
  }
  World* world = owner->world();
  if (!world) return {};
  World::Scope scope(*world);
  if (!owner->gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive!");
    return {};
  }
  if (!routine.valid()) return {};
  return RoutineHandle{world, RunnerOf(*world).Start(std::move(routine), owner, {})};
}

bool StopRoutine(const RoutineHandle& handle) {
  RoutineRunner* runner = FindRunner(handle.world);
  return runner && runner->Stop(handle.id);
}

int StopAllRoutines(Component* owner) {
  if (!owner) return 0;
  RoutineRunner* runner = FindRunner(owner->world());
  return runner ? runner->StopOwnedBy(owner) : 0;
}

bool IsRoutineRunning(const RoutineHandle& handle) {
  RoutineRunner* runner = FindRunner(handle.world);
  return runner && runner->IsRunning(handle.id);
}

int RoutineCount(const Component* owner) {
  if (!owner) return 0;
  RoutineRunner* runner = FindRunner(owner->world());
  if (!runner) return 0;
  return static_cast<int>(runner->Select([owner](const RoutineRunner::Entry& e) { return e.owner == owner; }).size());
}

}  // namespace platform
