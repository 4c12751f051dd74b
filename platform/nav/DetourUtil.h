#pragma once
// Small helpers shared by the navigation sources. Internal: only .cpp files
// include it, so Detour stays out of public headers.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <type_traits>

#include "platform/core/Vector3.h"

namespace platform::navdetail {

static_assert(std::is_same_v<dtPolyRef, uint32_t>, "Detour built with 64-bit polygon refs");

inline void ToDt(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
inline Vector3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }

// Polygons carry the flag 1 << area; an area mask picks the flags.
inline dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);
  return filter;
}

// Endpoints of paths and agents are looked for within this box.
inline Vector3 EndpointExtents(float radius, float height) {
  float side = radius * 4.0f > 2.0f ? radius * 4.0f : 2.0f;
  float up = height * 2.0f > 4.0f ? height * 2.0f : 4.0f;
  return {side, up, side};
}

}  // namespace platform::navdetail
