#pragma once
// BaseSubState: base of the global sub-states (room-callback states) and of
// the global popups, the twin of BaseUISubState<>.
#include "framework/states/BaseState.h"

extern template class Zindle::detail::SubNode<Zindle::GlobalTree>;

namespace Zindle {

class BaseSubState : public detail::SubNode<GlobalTree> {};

}  // namespace Zindle
