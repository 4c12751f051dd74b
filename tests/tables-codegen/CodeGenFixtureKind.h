#pragma once
// The enum that the generated-code fixture sheet's enum columns name.
#include <cstdint>

#include "platform/core/Enum.h"

namespace Zindle::Table {

ZENUM(CodeGenFixtureKind, int32_t, None = 0, Runner = 1, Flyer = 2)

}  // namespace Zindle::Table
