#pragma once
// View-volume helpers. CalculateFrustumPlanes takes a projection * view matrix
// with OpenGL-style clip space (as Matrix4x4::Perspective gives) and writes
// six inward-facing planes: left, right, bottom, top, near, far.
#include "platform/core/Bounds.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Plane.h"

namespace platform {

void CalculateFrustumPlanes(const Matrix4x4& viewProjection, Plane planes[6]);
// True when the box is inside or crosses the volume (on the positive side of,
// or straddling, every plane).
bool TestPlanesAABB(const Plane planes[6], const Bounds& bounds);

}  // namespace platform
