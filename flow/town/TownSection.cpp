/*
 * Supplies start and random places, with the zero vector standing for "no place" when a reference
 * or root is missing.
 */
#include "flow/town/TownSection.h"

#include "flow/roots/GameAccessManager.h"

platform::Vector3 TownSection::GetStartPosition() {
  const platform::Transform* start = offsetStart.get();
  return start ? start->position() : platform::Vector3::zero();
}

platform::Vector3 TownSection::GetRandomPlacePosition() {
  GameAccessManager* access = GameAccessManager::IsValid() ? GameAccessManager::Instance() : nullptr;
  // The root is checked first, so the box is not read before the lobby has one.
  if (!access || !access->GetRootLobby()) return platform::Vector3::zero();
  return SectionRandomPointIn(place.get());
}

platform::Vector3 TownSection::GetRandomPlacePosition(const platform::Vector3& center) {
  return SectionRandomPointNear(center, kNearTries, kNearMin, kNearMax);
}
