#pragma once
// The stepping shared by engine routines and Timing: owns started routines,
// steps them once a frame, stops them and destroys their frames. A routine
// stopped while it runs ends its current step, is destroyed when it suspends
// and never resumes. Main thread only; used through EngineRoutines.h, Timing.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tasks/Routine.h"

namespace platform {

class World;

class RoutineRunner {
 public:
  using Id = uint64_t;

  struct Entry {
    Id id = 0;
    Routine routine;
    const Object* owner = nullptr;  // identity for lookups; null when unbound
    Ref<Object> ownerRef;           // reads null once the owner is gone
    std::string tag;
    bool running = false;
    bool stopped = false;
  };

  // `hookName` names the runner in logged errors ("Routine"); `nextId` is a
  // counter shared by runners whose ids must not collide.
  RoutineRunner(World& world, RoutineClock clock, const char* hookName, Id* nextId = nullptr);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Takes the routine and runs its first step now. The id stays valid (reads
  // as not running) when the routine is already over after that step.
  Id Start(Routine routine, Object* owner, std::string tag);
  // One step of every routine that was running when the pass began.
  void StepAll();

  bool IsRunning(Id id) const;
  const Entry* Find(Id id) const;
  bool Stop(Id id);
  // Stops every running routine `match` picks; returns how many.
  int StopIf(const std::function<bool(const Entry&)>& match);
  int StopOwnedBy(const Object* owner);
  bool HasOwner(const Object* owner) const { return owners_.count(owner) != 0; }
  // Ids of running routines in start order.
  std::vector<Id> Select(const std::function<bool(const Entry&)>& match) const;
  int count() const { return static_cast<int>(live_.size()); }

 private:
  void Finish(Entry& e);
  void Drop(Entry& e);
  void Compact();

  World& world_;
  RoutineClock clock_;
  const char* hookName_;
  Id ownId_ = 0;
  Id* nextId_;
  int stepping_ = 0;
  std::vector<std::unique_ptr<Entry>> entries_;  // start order; dropped ones removed by Compact
  std::unordered_map<Id, Entry*> live_;
  std::unordered_map<const Object*, int> owners_;
};

}  // namespace platform
