/*
 * Steps coroutines and keeps the lookups in line with their frames. Start files an Entry in
 * entries_, live_ and the owners_ count and runs the first step; StepAll advances the entries once
 * a pass. Finishing and stopping both go through Drop, which clears the lookups at once but leaves
 * the Entry in entries_ until Compact runs outside a pass.
 */
#include "platform/tasks/RoutineRunner.h"

#include "platform/core/World.h"

namespace platform {

RoutineRunner::RoutineRunner(World& world, RoutineClock clock, const char* hookName, Id* nextId)
    : world_(world), clock_(clock), hookName_(hookName), nextId_(nextId ? nextId : &ownId_) {}

RoutineRunner::~RoutineRunner() {
  // Frames may run destructors that call back into us; detach them first.
  std::vector<std::unique_ptr<Entry>> entries = std::move(entries_);
  live_.clear();
  owners_.clear();
  for (auto& e : entries) e->stopped = true;
  entries.clear();
}

RoutineRunner::Id RoutineRunner::Start(Routine routine, Object* owner, std::string tag) {
  // The id is spent even when there is nothing to run, so the caller gets one that reads as not
  // running.
  Id id = ++*nextId_;
  if (!routine.valid() || routine.done()) return id;
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = id;
  e.routine = std::move(routine);
  e.owner = owner;
  e.ownerRef = owner;
  e.tag = std::move(tag);
  e.routine.Bind(world_, clock_);
  entries_.push_back(std::move(entry));
  live_.emplace(id, &e);
  if (owner) ++owners_[owner];

  // Keeps the entry alive through its own step: a nested Start or Stop may call Compact, which
  // skips running entries.
  e.running = true;
  Routine::Outcome outcome = e.routine.Start();
  e.running = false;
  if (outcome == Routine::Outcome::Finished)
    Finish(e);
  else if (e.stopped)
    Drop(e);
  if (!stepping_) Compact();
  return id;
}

void RoutineRunner::StepAll() {
  // Holds Compact back, so indices stay valid while steps start or stop routines.
  ++stepping_;
  const size_t count = entries_.size();  // routines started meanwhile wait for the next pass
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (e.owner && !e.ownerRef) {  // gone without a notice: never resume into it
      Stop(e.id);
      continue;
    }
    e.running = true;
    Routine::Outcome outcome = e.routine.Advance();
    e.running = false;
    if (outcome == Routine::Outcome::Finished)
      Finish(e);
    else if (e.stopped)
      Drop(e);
  }
  --stepping_;
  if (!stepping_) Compact();
}

void RoutineRunner::Finish(Entry& e) {
  // Error and owner are read out first, because destructors run by Drop may lead to a Compact that
  // frees e.
  std::exception_ptr error = e.routine.TakeError();
  const Object* owner = e.ownerRef.get();
  e.stopped = true;
  Drop(e);
  if (error) world_.Guard(hookName_, owner, [&] { std::rethrow_exception(error); });
}

void RoutineRunner::Drop(Entry& e) {
  e.stopped = true;
  // A routine that stops itself comes here twice, while running and after it suspends; the erase
  // result keeps its owner from being counted down twice.
  if (live_.erase(e.id) && e.owner) {
    auto it = owners_.find(e.owner);
    if (it != owners_.end() && --it->second <= 0) owners_.erase(it);
  }
  if (e.running) return;  // destroyed once it suspends
  // The frame's destructors may start or stop routines: move it out first.
  Routine dying = std::move(e.routine);
}

bool RoutineRunner::IsRunning(Id id) const { return live_.count(id) != 0; }

const RoutineRunner::Entry* RoutineRunner::Find(Id id) const {
  auto it = live_.find(id);
  return it == live_.end() ? nullptr : it->second;
}

bool RoutineRunner::Stop(Id id) {
  auto it = live_.find(id);
  if (it == live_.end()) return false;
  Drop(*it->second);
  if (!stepping_) Compact();
  return true;
}

int RoutineRunner::StopIf(const std::function<bool(const Entry&)>& match) {
  // Ids are collected before stopping, since a destroyed frame may stop others: of 3 matches, if
  // the first takes the second along, the result is 2.
  std::vector<Id> ids = Select(match);
  int stopped = 0;
  for (Id id : ids) stopped += Stop(id) ? 1 : 0;
  return stopped;
}

int RoutineRunner::StopOwnedBy(const Object* owner) {
  if (!owner || !HasOwner(owner)) return 0;
  return StopIf([owner](const Entry& e) { return e.owner == owner; });
}

std::vector<RoutineRunner::Id> RoutineRunner::Select(const std::function<bool(const Entry&)>& match) const {
  std::vector<Id> ids;
  // match must not start routines: that would grow entries_ under this loop.
  for (auto& e : entries_)
    if (!e->stopped && match(*e)) ids.push_back(e->id);
  return ids;
}

void RoutineRunner::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

}  // namespace platform
