#pragma once
// How a navigation mesh is built for one kind of agent: its size, the
// steepest walkable slope, the highest step it climbs, the voxel size of the
// build (0: a third of the radius) and the smallest island kept.
namespace platform {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentSlope = 45.0f;  // degrees
  float agentClimb = 0.4f;
  float voxelSize = 0.0f;
  float minRegionArea = 2.0f;  // square units; smaller walkable islands are dropped

  template <class V>
  void VisitFields(V& v) {
    v("agentRadius", agentRadius);
    v("agentHeight", agentHeight);
    v("agentSlope", agentSlope);
    v("agentClimb", agentClimb);
    v("voxelSize", voxelSize);
    v("minRegionArea", minRegionArea);
  }
};

}  // namespace platform
