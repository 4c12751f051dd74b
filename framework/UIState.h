#pragma once
// UIState: base of every state of the screen tree (screens, UI sub-states and
// popups), run by the UI state manager's machines or by a popup machine.
// Each carries a stack of popups of its own (the operations are the shared
// popup tree's, PopupTree.h); popups are UIStates too, so they nest and a
// screen's popups form a tree rooted at the screen.
#include "framework/PopupTree.h"

namespace Zindle {

class UIStateManager;
class UIState;
class BaseUIState;
template <class TModel = void, class TView = void>
class BaseUISubState;
template <>
class BaseUISubState<void, void>;

// The screen side of the popup tree.
struct UITree {
  using Owner = UIStateManager;
  using Node = UIState;
  using Main = BaseUIState;
  using Sub = BaseUISubState<void, void>;
  // "ClosePopup" without parameters to the UI state manager.
  static void SendClosePopup();
};

}  // namespace Zindle

extern template class Zindle::detail::PopupNode<Zindle::UITree>;

namespace Zindle {

class UIState : public detail::PopupNode<UITree> {};

}  // namespace Zindle
