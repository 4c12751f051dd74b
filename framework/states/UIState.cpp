// The screen side's popup tree, instantiated once with every class complete.
#include "framework/states/UIState.h"

#include "framework/events/EventName.h"
#include "framework/popups/PopupTreeImpl.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"

namespace Zindle {

void UITree::SendClosePopup() { UIStateManager::Send(EventName::ClosePopup); }

}  // namespace Zindle

template class Zindle::detail::PopupNode<Zindle::UITree>;
template class Zindle::detail::MainNode<Zindle::UITree>;
template class Zindle::detail::SubNode<Zindle::UITree>;
