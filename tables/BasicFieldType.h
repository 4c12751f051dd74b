#pragma once
// The value type of a sheet column (or of each item of a list column). The
// numbers are the stored ones and are not distinct bits (5 = 4 + 1); the four
// asset types name a resource path in their cells.
#include <cstdint>

#include "platform/core/Enum.h"

namespace Zindle::Table {

ZENUM(BasicFieldType, int32_t, Undefined = 0, Bool = 1, Int = 2, Float = 4, Double = 5, Long = 6, String = 8, ULong = 9,
      Enum = 10, Vector2 = 16, Vector3 = 32, Vector4 = 64, Color = 128, SceneObject = 256, Texture2D = 512,
      Material = 1024, AudioClip = 2048)

}  // namespace Zindle::Table
