#pragma once
// Which user context a localisation or sound request names: the game's
// client context or the framework's own.
#include "platform/core/Enum.h"

namespace Zindle {

ZENUM(ZindleUser, int, User = 1, Core = 2)

}  // namespace Zindle
