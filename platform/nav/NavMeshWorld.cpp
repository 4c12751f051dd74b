/*
 * Keeps a world's mesh instances and moving agents in a slot of that world. The first call to Of
 * ties the slot to its world and hooks StepAgents into the frame, and the destructor removes that
 * hook. Changes to the instances raise the version, by which users of a mesh can tell that theirs
 * may be out of date.
 */
#include "platform/nav/NavMeshWorld.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/nav/DetourUtil.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform {

NavMeshWorld::~NavMeshWorld() {
  if (world_ && hookId_) world_->RemoveFrameHook(hookId_);
}

NavMeshWorld& NavMeshWorld::Of(World& world) {
  NavMeshWorld& nav = world.Slot<NavMeshWorld>();
  if (!nav.world_) {
    nav.world_ = &world;
    // The hook refers to this slot, so it must not outlive it.
    nav.hookId_ = world.AddFrameHook(FramePhase::AfterUpdate, [&nav] { nav.StepAgents(); });
  }
  return nav;
}

NavMeshWorld& NavMeshWorld::Current() { return Of(World::Current()); }

NavMeshWorld* NavMeshWorld::Find(World& world) {
  NavMeshWorld* nav = world.FindSlot<NavMeshWorld>();
  return nav && nav->world_ ? nav : nullptr;
}

int NavMeshWorld::Add(std::shared_ptr<NavMeshData> data) {
  // Ids start at 1, which leaves 0 to mean that nothing was added.
  if (!data) return 0;
  instances_.push_back({++lastId_, std::move(data)});
  ++version_;
  return lastId_;
}

bool NavMeshWorld::Update(int id, std::shared_ptr<NavMeshData> data) {
  // Swaps the data under the same id; an unknown id or null data changes nothing.
  for (auto& i : instances_)
    if (i.id == id && data) {
      i.data = std::move(data);
      ++version_;
      return true;
    }
  return false;
}

void NavMeshWorld::Remove(int id) {
  if (std::erase_if(instances_, [id](const Instance& i) { return i.id == id; })) ++version_;
}

void NavMeshWorld::Clear() {
  if (instances_.empty()) return;
  instances_.clear();
  ++version_;
}

std::optional<NavMeshWorld::Location> NavMeshWorld::Nearest(const Vector3& point, const Vector3& halfExtents,
                                                            int areaMask, const NavMeshData* within) const {
  std::optional<Location> best;
  dtQueryFilter filter = navdetail::FilterFor(areaMask);
  float center[3], extents[3], nearest[3];
  navdetail::ToDt(point, center);
  navdetail::ToDt(halfExtents, extents);
  for (const Instance& i : instances_) {
    if (within && i.data.get() != within) continue;
    if (i.data->empty()) continue;
    dtPolyRef ref = 0;
    // Detour reports success with a zero reference when the box holds no matching polygon, so both
    // are tested.
    if (dtStatusFailed(i.data->query()->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref) continue;
    Vector3 p = navdetail::FromDt(nearest);
    float d = Vector3::Distance(point, p);
    // Strictly nearer wins, so on a tie the instance added first is kept.
    if (!best || d < best->distance) best = Location{i.data, ref, p, d};
  }
  return best;
}

void NavMeshWorld::Register(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMeshWorld::Unregister(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavMeshWorld::StepAgents() {
  // Agents may come and go while others move; step those present now (kept
  // on a stack shared with nested calls, so no frame allocates).
  static thread_local std::vector<Ref<NavMeshAgent>> agents;
  // An outer call with three agents uses places 0 to 2, and a nested one starts at base 3. Places
  // are read by index because a nested call may move the storage.
  const size_t base = agents.size();
  agents.insert(agents.end(), agents_.begin(), agents_.end());
  const size_t end = agents.size();
  const float dt = Time::deltaTime();
  for (size_t i = base; i < end; ++i) {
    NavMeshAgent* agent = agents[i].get();
    if (!agent || !agent->updatePosition() || !agent->isActiveAndEnabled()) continue;
    world_->Guard("NavMeshAgent", agent, [&] { agent->MovementUpdate(dt); });
  }
  agents.resize(base);
}

}  // namespace platform
