#pragma once
// The lobby contents that a level can lock.
#include <cstdint>

#include "platform/core/Enum.h"

ZENUM(LockContentsType, int32_t, None = 0, TeamMatch = 1)
