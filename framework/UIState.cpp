// The screen side's popup tree, instantiated once with every class complete.
#include "framework/UIState.h"

#include "framework/BaseUIState.h"
#include "framework/BaseUISubState.h"
#include "framework/EventName.h"
#include "framework/PopupTreeImpl.h"
#include "framework/UIStateManager.h"

namespace Zindle {

void UITree::SendClosePopup() { UIStateManager::Send(EventName::ClosePopup); }

}  // namespace Zindle

template class Zindle::detail::PopupNode<Zindle::UITree>;
template class Zindle::detail::MainNode<Zindle::UITree>;
template class Zindle::detail::SubNode<Zindle::UITree>;
