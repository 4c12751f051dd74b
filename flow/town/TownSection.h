#pragma once
// The lobby town's course root: where the avatar starts and the box that
// random places are drawn from. Places need the lobby's game root (none
// before the lobby has one).
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Transform.h"
#include "racers/course/Section.h"

class TownSection : public BaseSection {
 public:
  static constexpr int kNearTries = 30;
  static constexpr float kNearMin = 5.0f;
  static constexpr float kNearMax = 20.0f;

  platform::Ref<platform::Transform> offsetStart;
  platform::Ref<platform::Transform> place;

  void Initialize() override {}
  platform::Vector3 GetStartPosition() override;
  // Evenly within the place box (its local x and z scale); zero without a lobby root.
  platform::Vector3 GetRandomPlacePosition() override;
  // The first of up to 30 points 5 to 20 away from `center` that lies within
  // 20 of the navigation mesh, snapped onto it; zero when none does.
  platform::Vector3 GetRandomPlacePosition(const platform::Vector3& center);
};
ZCLASS(TownSection, BaseSection, FIELDS(offsetStart, place))
