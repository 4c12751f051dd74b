#pragma once
// A path over a navigation mesh: its corner points from start to end and
// whether it reaches the asked end (complete), stops short of it (partial:
// the end is unreachable, the path leads as near as it can) or failed.
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Vector3.h"

namespace platform {

ZENUM(NavMeshPathStatus, int, PathComplete = 0, PathPartial = 1, PathInvalid = 2)

class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }
  void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = status;
  }
  // Sum of the corner-to-corner distances.
  float length() const;

 private:
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace platform
