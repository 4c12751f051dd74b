#pragma once
// Engine routines on a component: StartRoutine runs the first step inside the
// call, later ones once a frame (AfterUpdate, WaitSeconds in scaled time).
// They stop when the component is destroyed or its object deactivated (not when
// only the component is disabled); an inactive or null owner is refused.
#include <cstdint>

#include "platform/tasks/Routine.h"

namespace platform {

class Component;
class World;

// Names one started routine of one world; empty when nothing was started.
// Valid while its world lives.
struct RoutineHandle {
  World* world = nullptr;
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// A null, destroyed or inactive owner: an error line and an empty handle.
RoutineHandle StartRoutine(Component* owner, Routine routine);
// False when the routine was not running (finished, stopped, or empty handle).
bool StopRoutine(const RoutineHandle& handle);
// Returns how many were stopped.
int StopAllRoutines(Component* owner);
bool IsRoutineRunning(const RoutineHandle& handle);
// Running routines of the component.
int RoutineCount(const Component* owner);

// Where the engine routines of a world step (AfterUpdate, this order).
inline constexpr int kEngineRoutinesHookOrder = 200;

}  // namespace platform
