#pragma once
// The navigation state of one world (a world slot): the mesh instances that
// queries and agents use, and the agents that move themselves each frame
// (after Update; those whose updatePosition is off are stepped by their owner).
// Instances are searched in the order they were added.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/nav/NavMeshData.h"

namespace platform {

class NavMeshAgent;
class World;

class NavMeshWorld {
 public:
  NavMeshWorld() = default;
  ~NavMeshWorld();
  NavMeshWorld(const NavMeshWorld&) = delete;
  NavMeshWorld& operator=(const NavMeshWorld&) = delete;

  static NavMeshWorld& Of(World& world);
  static NavMeshWorld& Current();
  static NavMeshWorld* Find(World& world);

  struct Instance {
    int id = 0;
    std::shared_ptr<NavMeshData> data;
  };
  int Add(std::shared_ptr<NavMeshData> data);
  bool Update(int id, std::shared_ptr<NavMeshData> data);
  void Remove(int id);
  void Clear();
  const std::vector<Instance>& instances() const { return instances_; }
  // Bumped whenever an instance comes, goes or changes: agents re-locate.
  uint64_t version() const { return version_; }

  // The nearest polygon to `point` within the box of `halfExtents`, over all
  // instances (or only `within`).
  struct Location {
    std::shared_ptr<NavMeshData> data;
    uint32_t polygon = 0;
    Vector3 point;
    float distance = 0.0f;
  };
  std::optional<Location> Nearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                                  const NavMeshData* within = nullptr) const;

  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);

 private:
  void StepAgents();

  World* world_ = nullptr;
  uint64_t hookId_ = 0;
  std::vector<Instance> instances_;
  std::vector<NavMeshAgent*> agents_;
  int lastId_ = 0;
  uint64_t version_ = 0;
};

}  // namespace platform
