#pragma once
// StateOwner: the owner of the global state machines and of every global
// popup machine; a member-less component on the global manager's child
// object "Owner".
#include "platform/core/Component.h"

namespace Zindle {

class StateOwner : public platform::Component {};

}  // namespace Zindle
