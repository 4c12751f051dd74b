#pragma once
// BaseState: base of every state of the global tree (global main states,
// global sub-states and global popups), the twin of UIState with StateOwner
// as the owner type: the same popup stack (PopupTree.h).
#include "framework/popups/PopupTree.h"

namespace Zindle {

class StateOwner;
class BaseState;
class BaseMainState;
class BaseSubState;

// The global side of the popup tree.
struct GlobalTree {
  using Owner = StateOwner;
  using Node = BaseState;
  using Main = BaseMainState;
  using Sub = BaseSubState;
  // "ClosePopup" without parameters to the global state manager.
  static void SendClosePopup();
};

}  // namespace Zindle

extern template class Zindle::detail::PopupNode<Zindle::GlobalTree>;

namespace Zindle {

class BaseState : public detail::PopupNode<GlobalTree> {};

}  // namespace Zindle
