#pragma once
// What the physics scene's own sources share: pair keys and the instance-id
// order. Internal: only PhysicsScene*.cpp include it.
#include "platform/physics/BulletState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace platform::detail {

inline PhysicsScene::PairKey KeyOf(const Collider* a, const Collider* b) {
  int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PhysicsScene::PairKey{x, y} : PhysicsScene::PairKey{y, x};
}

// Compound children and query results keep this order, so runs repeat exactly.
inline bool ById(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }

}  // namespace platform::detail
