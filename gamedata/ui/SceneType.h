#pragma once
// SceneType: which kind of scene is current. Arena has no scene and no roots.
#include <cstdint>

#include "platform/core/Enum.h"

ZENUM(SceneType, int32_t, Title = 0, Tutorial = 1, Lobby = 2, Arena = 3, PvP = 4)
