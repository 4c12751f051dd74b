#pragma once
// The lobby buttons that can carry a notice mark, and the marks (bit flags).
#include <cstdint>

#include "platform/core/Enum.h"

ZENUM(NoticeIconType, int32_t, None = 0, Attendance = 1, Booster = 2)
ZENUM(NoticeMarkType, int32_t, None = 0, Notice = 1, New = 2, Count = 4)
