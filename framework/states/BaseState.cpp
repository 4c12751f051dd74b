// The global side's popup tree, instantiated once with every class complete.
#include "framework/states/BaseState.h"

#include "framework/events/EventName.h"
#include "framework/popups/PopupTreeImpl.h"
#include "framework/states/BaseMainState.h"
#include "framework/states/BaseSubState.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/StateOwner.h"

namespace Zindle {

void GlobalTree::SendClosePopup() { GlobalStateManager::Send(EventName::ClosePopup); }

}  // namespace Zindle

template class Zindle::detail::PopupNode<Zindle::GlobalTree>;
template class Zindle::detail::MainNode<Zindle::GlobalTree>;
template class Zindle::detail::SubNode<Zindle::GlobalTree>;
