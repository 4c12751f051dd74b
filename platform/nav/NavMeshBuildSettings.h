#pragma once
// How a navigation mesh is built for one kind of agent: its size, the
// steepest walkable slope, the highest step it climbs, the voxel size of the
// build (0: a third of the radius) and the smallest island kept.
#include "platform/core/Class.h"

namespace platform {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentSlope = 45.0f;  // degrees
  float agentClimb = 0.4f;
  float voxelSize = 0.0f;
  float minRegionArea = 2.0f;  // square units; smaller walkable islands are dropped
};
ZCLASS(NavMeshBuildSettings, FIELDS(agentRadius, agentHeight, agentSlope, agentClimb, voxelSize, minRegionArea))

}  // namespace platform
