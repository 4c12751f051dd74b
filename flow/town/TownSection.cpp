#include "flow/town/TownSection.h"

#include "flow/roots/GameAccessManager.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"

platform::Vector3 TownSection::GetStartPosition() {
  const platform::Transform* start = offsetStart.get();
  return start ? start->position() : platform::Vector3::zero();
}

platform::Vector3 TownSection::GetRandomPlacePosition() {
  GameAccessManager* access = GameAccessManager::IsValid() ? GameAccessManager::Instance() : nullptr;
  if (!access || !access->GetRootLobby()) return platform::Vector3::zero();
  return SectionRandomPointIn(place.get());
}

platform::Vector3 TownSection::GetRandomPlacePosition(const platform::Vector3& center) {
  for (int i = 0; i < kNearTries; ++i) {
    const platform::Vector3 point =
        center + platform::Random::insideUnitSphere() * platform::Random::Range(kNearMin, kNearMax);
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(point, hit, kNearMax, platform::NavMesh::AllAreas)) return hit.position;
  }
  return platform::Vector3::zero();
}
