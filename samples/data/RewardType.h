#pragma once
// The sample application's reward kinds, read from the example reward sheet by
// name; distinct from the game's own RewardType.
#include <cstdint>

#include "platform/core/Enum.h"

namespace Zindle::Demo {

ZENUM(RewardType, int32_t, None = 0, Gold = 1, Gem = 2, Card = 3, CardBoxA = 4, CardBoxB = 5)

}  // namespace Zindle::Demo
