#pragma once
// UIState: base of every state of the screen tree (screens, UI sub-states,
// popups), each with a popup stack of its own (PopupTree.h). Popups are
// UIStates too, so a screen's popups form a tree rooted at the screen.
#include "framework/popups/PopupTree.h"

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
