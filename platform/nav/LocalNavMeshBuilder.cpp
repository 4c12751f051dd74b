/*
 * Bakes the colliders and extra sources in the box into mesh data and publishes it in the world's
 * NavMeshWorld under one instance id, which rebuilds reuse and disabling gives up.
 */
#include "platform/nav/LocalNavMeshBuilder.h"

#include "platform/assets/ObjectReference.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshWorld.h"

namespace platform {

Transform* LocalNavMeshBuilder::tracked() const {
  Transform* t = tracked_.get();
  return t ? t : transform();
}

Bounds LocalNavMeshBuilder::bounds() const { return Bounds(tracked()->position(), size_); }

Result<void> LocalNavMeshBuilder::UpdateNavMesh() {
  Bounds box = bounds();
  // A copy, so that collected sources do not pile up in extraSources_ from one rebuild to the
  // next.
  std::vector<NavMeshBuildSource> sources = extraSources_;
  NavMeshBuilder::CollectSources(box, layerMask_, sources);
  auto built = NavMeshBuilder::BuildNavMeshData(settings_, sources, box);
  if (!built) return built.error();
  data_ = std::move(built.value());
  if (isActiveAndEnabled()) {
    NavMeshWorld& nav = NavMeshWorld::Of(*world());
    // Update fails once the instance is gone, for example after everything was cleared; the data
    // then gets a new id.
    if (!instance_.valid() || !nav.Update(instance_.id, data_)) instance_ = {nav.Add(data_)};
  }
  return Ok();
}

void LocalNavMeshBuilder::OnEnable() {
  if (Result<void> r = UpdateNavMesh(); !r) Debug::LogError("LocalNavMeshBuilder \"" + name() + "\": " + r.message());
}

void LocalNavMeshBuilder::OnDisable() {
  if (NavMeshWorld* nav = NavMeshWorld::Find(*world()); nav && instance_.valid()) nav->Remove(instance_.id);
  instance_ = {};
}

}  // namespace platform
