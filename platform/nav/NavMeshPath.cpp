/*
 * Adds up the distances between neighbouring corners; fewer than two give 0.
 */
#include "platform/nav/NavMeshPath.h"

namespace platform {

float NavMeshPath::length() const {
  float total = 0.0f;
  for (size_t i = 1; i < corners_.size(); ++i) total += Vector3::Distance(corners_[i - 1], corners_[i]);
  return total;
}

}  // namespace platform
